// The per-user texture folder: where it is, its first filling, and what the lists offer.

#include "support/file_size_limit.h"
#include "support/scoped_env.h"
#include "text3d/texture_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates or truncates the file and writes the given bytes; the default single byte keeps each
// file non-empty. If the open fails, the ASSERT records a fatal failure and returns from this
// helper only, so the calling test goes on.
void touch(const QString& path, const QByteArray& bytes = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// When XDG_DATA_HOME is set, the folder sits under it. Once it is unset, the folder falls back to
// HOME plus .local/share. Both results end with a slash, so callers can append a file name
// directly.
TEST(PicFolder, FollowsXdgDataHomeOrTheHomeFolder) {
    testsupport::ScopedEnv data("XDG_DATA_HOME", "/tmp/glyphor-data");
    EXPECT_EQ(glyphor::picFolderPath(), "/tmp/glyphor-data/Vantorel/glyphor/pic/");
    qunsetenv("XDG_DATA_HOME");
    testsupport::ScopedEnv home("HOME", "/tmp/glyphor-home");
    EXPECT_EQ(glyphor::picFolderPath(), "/tmp/glyphor-home/.local/share/Vantorel/glyphor/pic/");
}

// The first call creates the nested deep/pic/ folder and copies in the seed pictures but not
// notes.txt. The second call finds b.gif and Mine.JPG still there, so it does not seed again and
// a.bmp stays gone. The order b.gif before Mine.JPG shows that the sort ignores case.
TEST(PicFolder, IsSeededOnlyWhileItHoldsNoPicture) {
    QTemporaryDir seeds, user;
    touch(seeds.filePath("b.gif"));
    touch(seeds.filePath("a.bmp"));
    touch(seeds.filePath("notes.txt"));
    const QString folder = user.filePath("deep/pic/");
    ASSERT_TRUE(glyphor::preparePicFolder(folder, seeds.path()));
    EXPECT_EQ(glyphor::textureFiles(folder), (QStringList{"a.bmp", "b.gif"}));

    QFile::remove(folder + "a.bmp");
    touch(folder + "Mine.JPG");
    ASSERT_TRUE(glyphor::preparePicFolder(folder, seeds.path()));
    EXPECT_EQ(glyphor::textureFiles(folder), (QStringList{"b.gif", "Mine.JPG"}));
}

// Only bmp, jpg and gif files are listed. The png file and the directory named folder.bmp are left
// out. Alpha before beta again shows a case-blind sort. A folder that does not exist gives an
// empty list rather than an error.
TEST(PicFolder, ListsOnlyPictureFilesSortedByName) {
    QTemporaryDir dir;
    touch(dir.filePath("zeta.bmp"));
    touch(dir.filePath("Alpha.jpg"));
    touch(dir.filePath("beta.gif"));
    touch(dir.filePath("gamma.png"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    EXPECT_EQ(glyphor::textureFiles(dir.path()),
              (QStringList{"Alpha.jpg", "beta.gif", "zeta.bmp"}));
    EXPECT_TRUE(glyphor::textureFiles(dir.filePath("missing")).isEmpty());
}

TEST(PicFolder, MissingSeedsLeaveAnEmptyFolderAndAnUnwritablePlaceFails) {
    QTemporaryDir user;
    // A missing seed folder is not an error: the folder is still created, just left empty.
    EXPECT_TRUE(glyphor::preparePicFolder(user.filePath("pic/"), user.filePath("none")));
    EXPECT_TRUE(glyphor::textureFiles(user.filePath("pic/")).isEmpty());
    touch(user.filePath("file"));
    // A plain file where a parent folder should be makes the folder impossible to create, so
    // preparation reports failure.
    EXPECT_FALSE(glyphor::preparePicFolder(user.filePath("file/pic/"), user.filePath("none")));
}

// The copy keeps the source's file name and bytes. It is refused when the source already is the
// target, when the source does not exist, and when the source path is empty.
TEST(CopyIntoFolder, CopiesByFileNameAndRefusesItself) {
    QTemporaryDir from, folder;
    touch(from.filePath("stone.bmp"), "stone");
    EXPECT_TRUE(glyphor::copyIntoFolder(from.filePath("stone.bmp"), folder.path()));
    QFile copy(folder.filePath("stone.bmp"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "stone");
    EXPECT_FALSE(glyphor::copyIntoFolder(folder.filePath("stone.bmp"), folder.path()));
    EXPECT_FALSE(glyphor::copyIntoFolder(from.filePath("gone.bmp"), folder.path()));
    EXPECT_FALSE(glyphor::copyIntoFolder(QString(), folder.path()));
}

// The disk filling up halfway through the copy: no cut-short picture joins the lists, and a
// picture of that name already there keeps its bytes.
TEST(CopyIntoFolder, ACopyFailingMidwayLeavesNoPartOfIt) {
    QTemporaryDir from, folder;
    touch(from.filePath("stone.bmp"), QByteArray(8192, 's'));
    touch(from.filePath("wood.bmp"), QByteArray(8192, 'w'));
    touch(folder.filePath("wood.bmp"), QByteArray(6000, 'o'));
    bool copiedNew = true, copiedOver = true;
    {
        // The 4096-byte cap is below the 8192 bytes of each source, so both copies are cut short.
        // The cap is scoped so that it is lifted before the checks below read the folder.
        const testsupport::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        copiedNew = glyphor::copyIntoFolder(from.filePath("stone.bmp"), folder.path());
        copiedOver = glyphor::copyIntoFolder(from.filePath("wood.bmp"), folder.path());
    }
    EXPECT_FALSE(copiedNew);
    EXPECT_FALSE(copiedOver);
    // Listing hidden entries as well proves that no partial or temporary file was left behind. The
    // only file left is the original wood.bmp.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"wood.bmp"});
    QFile kept(folder.filePath("wood.bmp"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The 6000 'o' bytes show that the failed copy over wood.bmp did not overwrite or truncate it.
    EXPECT_EQ(kept.readAll(), QByteArray(6000, 'o'));
}

} // namespace
