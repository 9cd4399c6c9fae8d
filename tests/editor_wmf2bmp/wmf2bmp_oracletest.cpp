// The converter's bitmaps read by Pillow: a 24-bit BMP of the metafile's natural size holding
// exactly the played picture.

#include "editor/cli/cli.h"
#include "platform/metafile/metafile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString DataDir = QStringLiteral(VANTOREL_TEST_DATA "/metafiles/");

TEST(Wmf2BmpOracle, PillowReadsThePlayedPicture) {
    QTemporaryDir dir;
    for (const char* name : {"wmf_all.wmf", "emf_all.emf"}) {
        const QString input = DataDir + QString::fromUtf8(name);
        const QString output = dir.filePath(QStringLiteral("out.bmp"));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        ASSERT_EQ(
            lumisk::cli::Run({QStringLiteral("wmf2bmp"), input, output}, outStream, errStream), 0);
        const QImage played = platform::renderMetafile(input);
        ASSERT_FALSE(played.isNull());

        QProcess python;
        // Debian's interpreter, where python3-pil installs Pillow.
        python.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys\n"
                            "from PIL import Image\n"
                            "im = Image.open(sys.argv[1])\n"
                            "sys.stdout.write('%s %s %dx%d\\n' % (im.format, im.mode, *im.size))\n"
                            "sys.stdout.flush()\n"
                            "sys.stdout.buffer.write(im.convert('RGB').tobytes())\n"),
             output});
        ASSERT_TRUE(python.waitForFinished(60000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        const QByteArray answer = python.readAllStandardOutput();
        const int newline = int(answer.indexOf('\n'));
        ASSERT_GT(newline, 0);
        EXPECT_EQ(
            answer.left(newline),
            QStringLiteral("BMP RGB %1x%2").arg(played.width()).arg(played.height()).toLatin1());
        const QByteArray pixels = answer.mid(newline + 1);
        ASSERT_EQ(pixels.size(), qsizetype(played.width()) * played.height() * 3);
        int differing = 0;
        for (int y = 0; y < played.height(); ++y)
            for (int x = 0; x < played.width(); ++x) {
                const qsizetype o = (qsizetype(y) * played.width() + x) * 3;
                differing += qRgb(quint8(pixels[o]), quint8(pixels[o + 1]),
                                  quint8(pixels[o + 2])) != (played.pixel(x, y) | 0xFF000000u);
            }
        EXPECT_EQ(differing, 0) << name;
    }
}

} // namespace
