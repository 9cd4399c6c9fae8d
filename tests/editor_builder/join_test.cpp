// lumisk-cli join: the builder's rules per input, its messages on standard error, its exit
// status, and nothing written with fewer than two images.

#include "builder_data.h"
#include "editor/cli/cli.h"

#include <QFile>
#include <QTemporaryDir>

using buildertest::dataFile;
using buildertest::readData;

namespace {

struct JoinRun {
    int status;
    QString out, err;
};

// Prepends the join subcommand and flushes both streams before returning, so the captured strings
// hold all written text.
JoinRun join(const QStringList& arguments) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = lumisk::cli::Run(QStringList{"join"} + arguments, o, e);
    o.flush();
    e.flush();
    return {status, out, err};
}

// A file that cannot be opened reads as empty, so a missing output compares unequal to any real
// icon.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Join, LaterInputsReplaceEarlierOnesOfTheirSlot) {
    QTemporaryDir dir;
    const QString output = dir.filePath("out.ico");
    // The second s16-b1 replaces the first in slot 0 with the same bytes, so the file still holds
    // three images.
    const JoinRun run = join({output, dataFile("s16-b1.ico"), dataFile("s48-b24.ico"),
                              dataFile("s32-b4.ico"), dataFile("s16-b1.ico")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    const QByteArray file = readAll(output);
    ASSERT_EQ(file.size(), 6 + 3 * 16 + 7336 + 744 + 176);
    // Bytes 18, 34 and 50 are the offset fields of entries 0, 1 and 2 (6 + 16 * i + 12).
    EXPECT_EQ(buildertest::u32(file, 18), 54u);
    EXPECT_EQ(buildertest::u32(file, 34), 7390u);
    EXPECT_EQ(buildertest::u32(file, 50), 8134u);
    EXPECT_EQ(file.mid(8134), readData("s16-b1.ico").mid(22));
}

TEST(Join, RefusedInputsAreSkippedWithTheirMessageAndExitOne) {
    QTemporaryDir dir;
    const QString output = dir.filePath("out.ico");
    const JoinRun run =
        join({output, dataFile("horse.ico"), dataFile("s32-b8.ico"), dataFile("s24-b4.ico"),
              dataFile("s16-hot.cur"), dataFile("s16-b24.ico"), dir.filePath("missing.ico")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(dataFile("horse.ico") + ": horse.ico 是一个媒体图标."));
    EXPECT_TRUE(run.err.contains(dataFile("s24-b4.ico") + ": 无法读取图标资源."));
    EXPECT_TRUE(run.err.contains(dataFile("s16-hot.cur") + ": s16-hot.cur 不是规范的图标文件."));
    EXPECT_TRUE(run.err.contains("missing.ico 不是规范的图标文件."));
    // The two good ones are still joined.
    const QByteArray file = readAll(output);
    // Only s32-b8 and s16-b24 are loaded, so the file is the header, two entries and their 2216-
    // and 872-byte blocks.
    ASSERT_EQ(file.size(), 6 + 2 * 16 + 2216 + 872);
    EXPECT_EQ(buildertest::u16(file, 4), 2);
}

TEST(Join, FewerThanTwoImagesWriteNothing) {
    QTemporaryDir dir;
    const QString output = dir.filePath("out.ico");
    // The first input list has one image, the second fills the same slot twice, and the third has
    // one image refused; each leaves fewer than two, so nothing is created.
    for (const QStringList& inputs : {QStringList{dataFile("s16-b1.ico")},
                                      QStringList{dataFile("s16-b1.ico"), dataFile("s16-b1.ico")},
                                      QStringList{dataFile("s16-b1.ico"), dataFile("horse.ico")}}) {
        const JoinRun run = join(QStringList{output} + inputs);
        EXPECT_EQ(run.status, 1);
        EXPECT_FALSE(QFile::exists(output));
    }
    // An existing output stays as it was.
    QFile keep(output);
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("kept");
    keep.close();
    // s24-b4 is refused, leaving one image, so the existing output is not overwritten.
    EXPECT_EQ(join({output, dataFile("s24-b4.ico"), dataFile("s32-b4.ico")}).status, 1);
    EXPECT_EQ(readAll(output), QByteArray("kept"));
}

TEST(Join, WrongUsageExitsTwo) {
    // Exit status 2 is for usage errors: no arguments, an output with no inputs, or an output not
    // ending in .ico; --help exits 0 and writes the usage to standard output.
    EXPECT_EQ(join({}).status, 2);
    EXPECT_EQ(join({"out.ico"}).status, 2);
    EXPECT_EQ(join({"out.bmp", dataFile("s16-b1.ico"), dataFile("s32-b1.ico")}).status, 2);
    const JoinRun help = join({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: lumisk-cli join"));
}

TEST(Join, AnUnwritableOutputIsReported) {
    QTemporaryDir dir;
    const QString output = dir.filePath("no-folder/out.ico");
    const JoinRun run = join({output, dataFile("s16-b1.ico"), dataFile("s32-b1.ico")});
    // A failed create gives exit status 1 and puts the path in the message on standard error.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("无法创建文件 " + output));
}
