// Pillow, an independent reader and writer, checks the bitmaps we write and supplies pictures
// for the loader.

#include "picture_pattern.h"
#include "platform/pictures.h"
#include "support/pillow.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::pictures::load;
using platform::pictures::saveBitmap;

namespace {

// Runs a Python script with the given arguments; returns its standard output.
QByteArray runPython(const QString& script, const QStringList& arguments) {
    // A non-zero exit is recorded as a test failure and gives empty output, so the callers'
    // line-count asserts stop the test.
    const testsupport::Ran ran = testsupport::runPython(script, arguments);
    if (ran.status != 0) {
        ADD_FAILURE() << "python failed: " << ran.err.toStdString();
        return {};
    }
    return ran.out;
}

using picturestest::pattern;

} // namespace

// With 3 bytes per pixel, widths 1, 2, 3, 5 and 33 give rows of 3, 6, 9, 15 and 99 bytes. None is
// a multiple of four, so every file needs row padding.
TEST(PicturesOracle, PillowReadsOurBitmapsPixelForPixel) {
    QTemporaryDir dir;
    // Prints two lines per file. The first holds Pillow's format and mode, the size, and the
    // 16-bit field at byte 28, which is the bits-per-pixel field of a BMP info header. The second
    // holds every pixel as r,g,b in row order.
    const char* script = R"(
import sys
from PIL import Image
for path in sys.argv[1:]:
    im = Image.open(path)
    im.load()
    head = open(path, 'rb').read(30)
    bits = int.from_bytes(head[28:30], 'little')
    print(im.format, im.mode, im.size[0], im.size[1], bits)
    print(' '.join('%d,%d,%d' % p for p in im.getdata()))
)";
    QStringList paths;
    QList<QImage> images;
    for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(3, 2), QSize(5, 4), QSize(33, 7)}) {
        const QString path =
            dir.filePath(QString("p%1x%2.bmp").arg(size.width()).arg(size.height()));
        images.append(pattern(size.width(), size.height()));
        ASSERT_TRUE(saveBitmap(images.last(), path));
        paths.append(path);
    }
    // trimmed drops the final newline, so split yields exactly two lines per file.
    const QList<QByteArray> lines = runPython(script, paths).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage& image = images[i];
        EXPECT_EQ(lines[2 * i],
                  QString("BMP RGB %1 %2 24").arg(image.width()).arg(image.height()).toUtf8());
        QStringList expected;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                expected.append(QString("%1,%2,%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)));
            }
        EXPECT_EQ(QString::fromUtf8(lines[2 * i + 1]), expected.join(' '))
            << paths[i].toStdString();
    }
}

// Pillow builds the same pattern as picture_pattern.h at 13 by 6, saves it in several formats and
// prints what it reads back from each file. That readback is the reference our loader must match.
TEST(PicturesOracle, WeLoadWhatPillowWrites) {
    QTemporaryDir dir;
    // Each file with its expected pixels, written as "name w h r,g,b r,g,b ...".
    const char* script = R"(
import sys, os
from PIL import Image
out = sys.argv[1]
w, h = 13, 6
rgb = Image.new('RGB', (w, h))
rgb.putdata([((x * 37 + y * 11) % 256, (x * 5 + y * 61) % 256, (x * 101 + y * 7 + 3) % 256)
             for y in range(h) for x in range(w)])
pal = rgb.quantize(16)
grey = rgb.convert('L')
mono = grey.point(lambda v: 255 if v > 100 else 0).convert('1')
smooth = Image.new('RGB', (16, 8))
smooth.putdata([(x * 16, y * 32, 200) for y in range(8) for x in range(16)])
files = [
    ('rgb.bmp', rgb, {}), ('pal.bmp', pal, {}), ('grey.bmp', grey, {}), ('mono.bmp', mono, {}),
    ('rgb.png', rgb, {}), ('pal.png', pal, {}), ('grey.png', grey, {}),
    ('interlaced.png', rgb, {'interlace': 1}),
    ('pal.gif', pal, {}), ('smooth.jpg', smooth, {'quality': 100, 'subsampling': 0}),
    ('progressive.jpg', smooth, {'quality': 100, 'subsampling': 0, 'progressive': True}),
]
for name, im, options in files:
    im.save(os.path.join(out, name), **options)
    back = Image.open(os.path.join(out, name)).convert('RGB')
    print(name, back.size[0], back.size[1], ' '.join('%d,%d,%d' % p for p in back.getdata()))
)";
    const QList<QByteArray> lines = runPython(script, {dir.path()}).trimmed().split('\n');
    // One line for each of the eleven entries in the script's files list.
    ASSERT_EQ(lines.size(), 11);
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        // Name, width and height come first; pixel fields start at index 3, hence i = 3 below.
        ASSERT_GE(fields.size(), 3);
        const QString name = QString::fromUtf8(fields[0]);
        SCOPED_TRACE(name.toStdString());
        const QImage image = load(dir.filePath(name));
        ASSERT_EQ(image.size(), QSize(fields[1].toInt(), fields[2].toInt()));
        // Pillow's own reading is the reference; JPEG decoders may differ by rounding.
        const int tolerance = name.endsWith(".jpg") ? 3 : 0;
        int i = 3;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x, ++i) {
                // i walks the pixel fields in the same row-major order in which Pillow's getdata
                // printed them.
                const QList<QByteArray> c = fields[i].split(',');
                const QRgb p = image.pixel(x, y);
                ASSERT_LE(std::abs(qRed(p) - c[0].toInt()), tolerance) << x << "," << y;
                ASSERT_LE(std::abs(qGreen(p) - c[1].toInt()), tolerance) << x << "," << y;
                ASSERT_LE(std::abs(qBlue(p) - c[2].toInt()), tolerance) << x << "," << y;
            }
    }
}
