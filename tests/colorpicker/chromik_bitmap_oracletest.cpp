// The tint square file read by an independent reader (Pillow): every pixel must match the model.

#include "colorpicker/bitmap_writer.h"
#include "colorpicker/colour_model.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace chromik;

namespace {

TEST(TintSquareOracle, PillowReadsEveryPixel) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tint.bmp");
    const Colour c = platform::rgb(49, 58, 74);
    QByteArray image = TintSquareImage(c, 1);
    ASSERT_TRUE(WriteBitmapFile(256, 256, image, path));

    QProcess python;
    // Debian's interpreter, where python3-pil installs Pillow.
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys\n"
                  "from PIL import Image\n"
                  "im = Image.open(sys.argv[1])\n"
                  "sys.stdout.write('%s %s %dx%d\\n' % (im.format, im.mode, *im.size))\n"
                  "sys.stdout.flush()\n"
                  "sys.stdout.buffer.write(im.convert('RGB').tobytes())\n",
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QByteArray out = python.readAllStandardOutput();
    const int newline = int(out.indexOf('\n'));
    ASSERT_GT(newline, 0);
    EXPECT_EQ(out.left(newline), "BMP RGB 256x256");
    const QByteArray pixels = out.mid(newline + 1);
    ASSERT_EQ(pixels.size(), 256 * 256 * 3);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int o = (y * 256 + x) * 3; // Pillow: top row first, red first
            const Colour p =
                platform::rgb(quint8(pixels[o]), quint8(pixels[o + 1]), quint8(pixels[o + 2]));
            ASSERT_EQ(p, TintSquarePixel(c, x, y, 1)) << x << "," << y;
        }
}

} // namespace
