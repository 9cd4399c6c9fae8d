// lumisk-cli wmf2bmp writes what the converter saves; refusals and usage errors say why.

#include "editor/cli/cli.h"
#include "editor/wmf2bmp/wmf2bmp_engine.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Adjacent literals join at compile time, so the build must define VANTOREL_TEST_DATA as a string
// literal; every input below is read from its metafiles folder.
const QString DataDir = QStringLiteral(VANTOREL_TEST_DATA "/metafiles/");

struct Result {
    int status;
    QString out, err;
};

// Runs the command in process with both streams written into strings; the flushes come first
// because QTextStream buffers its writes, and without them out and err could still be empty when
// copied into the result.
Result run(const QStringList& arguments) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = lumisk::cli::Run(arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// Checks the content is BMP whatever the file is named, then converts to RGB32 so images compare
// pixel by pixel regardless of the depth the reader picks; a wrong format is recorded as a failure
// but the image is still returned.
QImage readBitmap(const QString& path) {
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("bmp")) << path.toStdString();
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

TEST(Wmf2BmpCommand, WritesWhatTheConverterSaves) {
    QTemporaryDir dir;
    for (const char* name : {"wmf_all.wmf", "emf_all.emf", "wmf_text.wmf"}) {
        const QString input = DataDir + QString::fromUtf8(name);
        const QString output = dir.filePath(QString::fromUtf8(name) + QStringLiteral(".bmp"));
        const Result r = run({QStringLiteral("wmf2bmp"), input, output});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        const QImage expected = lumisk::wmf2bmp::LoadPicture(input);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(readBitmap(output), expected.convertToFormat(QImage::Format_RGB32)) << name;
    }
    // A bitmap goes through as it is; an existing output is replaced.
    const QString first = dir.filePath(QStringLiteral("wmf_all.wmf.bmp"));
    const QString copy = dir.filePath(QStringLiteral("emf_all.emf.bmp"));
    // The first output is itself a bitmap and this second name already exists, so one call checks
    // both rules of the comment above.
    EXPECT_EQ(run({QStringLiteral("wmf2bmp"), first, copy}).status, 0);
    EXPECT_EQ(readBitmap(copy), readBitmap(first));
}

TEST(Wmf2BmpCommand, RefusalsAndUsage) {
    QTemporaryDir dir;
    QFile text(dir.filePath(QStringLiteral("notes.wmf")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    const QString output = dir.filePath(QStringLiteral("out.bmp"));

    const Result refused = run({QStringLiteral("wmf2bmp"), text.fileName(), output});
    EXPECT_EQ(refused.status, lumisk::cli::ExitRefused);
    EXPECT_TRUE(refused.err.contains(text.fileName()));
    const Result missing =
        run({QStringLiteral("wmf2bmp"), dir.filePath(QStringLiteral("none.wmf")), output});
    EXPECT_EQ(missing.status, lumisk::cli::ExitRefused);
    // The output folder does not exist, so the input loads but nothing can be written.
    const Result unwritable =
        run({QStringLiteral("wmf2bmp"), DataDir + QStringLiteral("wmf_shapes.wmf"),
             dir.filePath(QStringLiteral("no/such/folder/out.bmp"))});
    EXPECT_EQ(unwritable.status, lumisk::cli::ExitRefused);
    // Neither refusal that named out.bmp as its output may have left a file there.
    EXPECT_FALSE(QFile::exists(output));

    // A single argument is a usage error, which has its own exit status, distinct from a refusal.
    EXPECT_EQ(run({QStringLiteral("wmf2bmp"), output}).status, lumisk::cli::ExitUsage);
    const Result help = run({QStringLiteral("wmf2bmp"), QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("wmf2bmp INPUT OUTPUT.bmp")));
    EXPECT_TRUE(run({QStringLiteral("--help")}).out.contains(QStringLiteral("wmf2bmp")));
}

} // namespace
