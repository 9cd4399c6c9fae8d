// Reading outside files: regular files only, never past the cap, and nothing that can block or
// run on forever is opened.

#include "platform/bounded_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using platform::FileRefusal;
using platform::readFileStart;
using platform::readWholeFile;

namespace {

QString put(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

} // namespace

TEST(BoundedFile, WholeReadsStopAtTheCap) {
    QTemporaryDir dir;
    const QString ten = put(dir, "ten", "0123456789");
    EXPECT_EQ(readWholeFile(ten, 10).bytes, QByteArray("0123456789"));
    EXPECT_EQ(readWholeFile(ten, 9).refusal, FileRefusal::TooLarge);
    EXPECT_TRUE(readWholeFile(ten, 9).bytes.isEmpty());
    EXPECT_EQ(readFileStart(ten, 4).bytes, QByteArray("0123"));
    const QString empty = put(dir, "empty", {});
    EXPECT_TRUE(readWholeFile(empty, 10).ok());
    EXPECT_TRUE(readWholeFile(empty, 10).bytes.isEmpty());
    EXPECT_EQ(readWholeFile(dir.filePath("absent"), 10).refusal, FileRefusal::Missing);
    EXPECT_EQ(readWholeFile(QString(), 10).refusal, FileRefusal::Missing);
}

// /dev/zero never ends and reports size 0; a FIFO with no writer would block an open; a
// folder and a socket are not files. None of them is opened for reading.
TEST(BoundedFile, SpecialFilesAreRefusedWithoutBlocking) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.ico");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socketPath = dir.filePath("s");
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(name.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    for (const QString& path :
         {QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"), fifo, socketPath, dir.path()}) {
        EXPECT_EQ(readWholeFile(path, 1 << 20).refusal, FileRefusal::NotRegular)
            << path.toStdString();
        EXPECT_EQ(readFileStart(path, 1 << 20).refusal, FileRefusal::NotRegular)
            << path.toStdString();
        EXPECT_FALSE(platform::isRegularFile(path)) << path.toStdString();
    }
    ::close(s);
}

// A link to a regular file is read through; a link to a device is refused like the device.
TEST(BoundedFile, LinksAreJudgedByWhatTheyNameToo) {
    QTemporaryDir dir;
    const QString target = put(dir, "t", "abc");
    ASSERT_TRUE(QFile::link(target, dir.filePath("ok")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("zero.ico")));
    EXPECT_EQ(readWholeFile(dir.filePath("ok"), 10).bytes, QByteArray("abc"));
    EXPECT_EQ(readWholeFile(dir.filePath("zero.ico"), 10).refusal, FileRefusal::NotRegular);
}
