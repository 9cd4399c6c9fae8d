/*
 * Checks platform::writeFileAtomically once for each Durability value, through the parameterized
 * fixture. A target is either written whole or left as it was, a failed write leaves no extra
 * entry in the folder, impossible targets fail without touching anything, and a new file gets the
 * mode the umask allows. Failures are forced with a file-size limit from the test support code or
 * with a read-only folder. Each case gets its own QTemporaryDir, so a folder listing shows only
 * what that case wrote.
 */
#include "platform/atomic_file.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Durability;

namespace {

using testsupport::fileBytes;
using testsupport::folderEntries;

// Every case holds for both ways of writing: a batch's unsynced new files are just as whole.
class AtomicFile : public testing::TestWithParam<Durability> {
protected:
    // Made fresh for each case, so folderEntries sees only that case's files, including any
    // leftover temporary file.
    QTemporaryDir dir;
    // Passes the Durability the case was instantiated with, so every case body runs under both
    // values.
    bool writeFileAtomically(const QString& target, const QByteArray& bytes) const {
        return platform::writeFileAtomically(target, bytes, GetParam());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes the old content with a plain QFile rather than the code under test. A failing ASSERT
    // here only returns from this helper, not from the calling test.
    void writeOld(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
};

} // namespace

TEST_P(AtomicFile, WritesANewFileAndReplacesAnOldOne) {
    ASSERT_TRUE(writeFileAtomically(path("a.bin"), QByteArray("first")));
    EXPECT_EQ(fileBytes(path("a.bin")), QByteArray("first"));
    ASSERT_TRUE(writeFileAtomically(path("a.bin"), QByteArray("2nd")));
    EXPECT_EQ(fileBytes(path("a.bin")), QByteArray("2nd")); // shorter content, no old tail
    // An empty payload must still leave the file, truncated to zero bytes, rather than remove it.
    ASSERT_TRUE(writeFileAtomically(path("a.bin"), QByteArray()));
    EXPECT_TRUE(QFile::exists(path("a.bin")));
    EXPECT_EQ(QFile(path("a.bin")).size(), 0);
    // Only the target remains: none of the three writes left a temporary file behind.
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"a.bin"});
}

TEST_P(AtomicFile, BinaryAndChineseNamesSurvive) {
    QByteArray bytes;
    // All 256 byte values, four times over, so any stop at a zero byte or any newline translation
    // would show.
    for (int i = 0; i < 256 * 4; ++i)
        bytes.append(char(i));
    const QString name = QStringLiteral("图标 1.ico");
    ASSERT_TRUE(writeFileAtomically(path(name), bytes));
    EXPECT_EQ(fileBytes(path(name)), bytes);
}

// A null QString is an empty path. Every case must return false and leave both the existing file
// and the folder listing unchanged.
TEST_P(AtomicFile, ImpossiblePathsFailWithoutSideEffects) {
    writeOld("plain", "I am a file");
    const QString cases[] = {
        QString(),
        path("plain/child.bin"),   // parent is a regular file
        path("missing/child.bin"), // parent folder does not exist
        dir.path(),                // the target is a folder
    };
    for (const QString& target : cases) {
        EXPECT_FALSE(writeFileAtomically(target, QByteArray("new"))) << target.toStdString();
    }
    EXPECT_EQ(fileBytes(path("plain")), QByteArray("I am a file"));
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"plain"});
}

TEST_P(AtomicFile, AFailedWriteLeavesTheOldFileWhole) {
    // Root ignores permission bits, so the failure comes from the file-size limit: the kernel
    // refuses the bytes beyond it (EFBIG) the way a full disk would.
    const QByteArray old(1000, 'o');
    writeOld("doc.ico", old);

    // Starts true, so EXPECT_FALSE passes only if the write inside the block really returned
    // false.
    bool written = true;
    {
        // The limit is scoped to this block, so the checks below run outside it. A 64 KiB write
        // against a 4096-byte cap fails partway.
        const testsupport::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        written = writeFileAtomically(path("doc.ico"), QByteArray(64 * 1024, 'n'));
    }

    EXPECT_FALSE(written);
    // The old 1000 bytes are intact, and the listing shows the partial temporary is gone.
    EXPECT_EQ(fileBytes(path("doc.ico")), old);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"doc.ico"});
}

TEST_P(AtomicFile, ANewFileFailingMidwayLeavesNothingUnderItsName) {
    bool written = true;
    {
        const testsupport::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        written = writeFileAtomically(path("new.ico"), QByteArray(64 * 1024, 'n'));
    }
    EXPECT_FALSE(written);
    // Nothing at all is left: neither a partial new.ico nor a temporary file.
    EXPECT_EQ(folderEntries(dir.path()), QStringList());
}

TEST_P(AtomicFile, AReadOnlyFolderRefusesTheWrite) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    writeOld("keep.txt", "old");
    // Read and search only, so no entry can be created or renamed there. Write permission is
    // restored before the checks, so QTemporaryDir can still remove the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool written = writeFileAtomically(path("keep.txt"), "new");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_EQ(fileBytes(path("keep.txt")), QByteArray("old"));
}

TEST_P(AtomicFile, ANewFileGetsTheUsualPermissions) {
    // With umask 027, a file created with mode 0666 ends up 0640, as expected below. A file
    // created with a fixed 0600 would stay 0600 and fail. The old mask is put back before the
    // ASSERT, so a failure can't leak it.
    const mode_t old = umask(027);
    const bool written = writeFileAtomically(path("new.bin"), "x");
    umask(old);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path("new.bin")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// Each TEST_P runs twice, once per Durability value.
INSTANTIATE_TEST_SUITE_P(BothWays, AtomicFile,
                         testing::Values(Durability::Synced, Durability::NewFilesUnsynced));
