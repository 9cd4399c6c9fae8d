// The bitmaps charvo writes, read by an independent reader (Pillow): the stereogram in its
// colours and the exported grid, pixel for pixel.

#include "charpicture/grid_bitmap.h"
#include "charpicture/stereo_render.h"
#include "charpicture/stereo_text.h"
#include "charvo_test_support.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace charvo;
using namespace charvotest;

namespace {

// Pillow's view of a bitmap: "format mode WxH" and its RGB bytes, top row first.
QImage readWithPillow(const QString& path, QByteArray& description) {
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys\n"
                  "from PIL import Image\n"
                  "im = Image.open(sys.argv[1])\n"
                  "sys.stdout.write('%s %s %dx%d\\n' % (im.format, im.mode, *im.size))\n"
                  "sys.stdout.flush()\n"
                  "sys.stdout.buffer.write(im.convert('RGB').tobytes())\n",
                  path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    const QByteArray out = python.readAllStandardOutput();
    const qsizetype newline = out.indexOf('\n');
    description = out.left(newline);
    const QList<QByteArray> size = description.split(' ').last().split('x');
    QImage image(size[0].toInt(), size[1].toInt(), QImage::Format_RGB32);
    const QByteArray pixels = out.mid(newline + 1);
    if (pixels.size() != image.width() * image.height() * 3) return {};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const qsizetype o = (qsizetype(y) * image.width() + x) * 3;
            image.setPixel(x, y,
                           qRgb(uchar(pixels[o]), uchar(pixels[o + 1]), uchar(pixels[o + 2])));
        }
    return image;
}

TEST(CharvoPicturesOracle, PillowReadsTheStereogramAndTheGrid) {
    QTemporaryDir dir;
    DepthGrid grid = randomGrid(8);
    SeededRandom random(9);
    const QString text = BuildStereoText(grid, random);
    StereoStyle style;
    style.ColourMode = RandomColours;
    style.BackColour = platform::rgb(250, 240, 230);

    const QString stereo = dir.filePath("stereo.bmp");
    SeededRandom first(10), second(10);
    ASSERT_TRUE(RenderStereoBitmap(stereo, text, grid, style, first));
    const QImage expected = RenderStereoImage(text, grid, style, second);
    QByteArray description;
    const QImage read = readWithPillow(stereo, description);
    EXPECT_EQ(description, "BMP RGB 581x244");
    ASSERT_EQ(read.size(), expected.size());
    for (int y = 0; y < read.height(); ++y)
        for (int x = 0; x < read.width(); ++x)
            ASSERT_EQ(read.pixel(x, y), expected.pixel(x, y)) << x << "," << y;

    const QString exported = dir.filePath("grid.bmp");
    ASSERT_TRUE(ExportGridBitmap(grid, exported));
    const QImage cells = readWithPillow(exported, description);
    EXPECT_EQ(description, "BMP RGB 80x30");
    ASSERT_EQ(cells.size(), QSize(80, 30));
    for (int i = 0; i < CellCount; ++i)
        ASSERT_EQ(platform::fromQRgb(cells.pixel(i % 80, i / 80)), grid.colour(i)) << i;
}

} // namespace
