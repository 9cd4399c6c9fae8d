// The tint square as a bitmap file: the exact header, bottom-up rows with blue first, and the
// round trip through a private temporary file into the picture of the palette area.

#include "colorpicker/bitmap_writer.h"
#include "colorpicker/colour_model.h"
#include "support/file_size_limit.h"
#include "tint_reference.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace chromik;

namespace {

// Reads a little-endian field by taking bytes from the highest offset down. The bytes 36 00 03 00
// at offset 2 give 0x00030036 = 196662.
quint32 field(const QByteArray& bytes, int offset, int size) {
    quint32 v = 0;
    for (int k = size - 1; k >= 0; --k)
        v = (v << 8) | quint8(bytes[offset + k]);
    return v;
}

using chromiktest::exactTint;

// The B, G, R bytes of pixel (x, y) of a 256 x 256 bottom-up 24-bit file.
Colour filePixel(const QByteArray& file, int x, int y) {
    // Rows are stored bottom-up after the 54-byte header, 768 bytes each with no padding, so (0,
    // 255) sits at offset 54. Bytes run blue, green, red, so red is read from offset + 2.
    const int offset = 54 + ((255 - y) * 256 + x) * 3;
    return platform::rgb(quint8(file[offset + 2]), quint8(file[offset + 1]), quint8(file[offset]));
}

// The checks here use EXPECT, so the file is still read and returned when writing fails, and the
// caller's size ASSERT stops the test.
QByteArray writtenSquare(Colour c, int step, const QString& path) {
    QByteArray image = TintSquareImage(c, step);
    EXPECT_TRUE(WriteBitmapFile(256, 256, image, path));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// 196662 = 54 + 256 × 256 × 3. 19778 is 0x4D42, the 42 4D bytes read little-endian. Offset 14
// holds the 40-byte info header size, 18 and 22 the width and height, 26 and 28 one plane at 24
// bits, and 34 the 196608 pixel bytes. Offsets 38 and 42 are the two resolution fields.
TEST(TintSquareFile, HeaderIsExact) {
    QTemporaryDir dir;
    const QByteArray file = writtenSquare(platform::rgb(200, 100, 50), 1, dir.filePath("sq.bmp"));
    ASSERT_EQ(file.size(), 196662);
    EXPECT_EQ(file.left(6), QByteArray::fromHex("424D36000300"));
    EXPECT_EQ(field(file, 0, 2), 19778u);
    EXPECT_EQ(field(file, 2, 4), 196662u);
    EXPECT_EQ(field(file, 6, 4), 0u);
    EXPECT_EQ(field(file, 10, 4), 54u);
    EXPECT_EQ(field(file, 14, 4), 40u);
    EXPECT_EQ(field(file, 18, 4), 256u);
    EXPECT_EQ(field(file, 22, 4), 256u);
    EXPECT_EQ(field(file, 26, 2), 1u);
    EXPECT_EQ(field(file, 28, 2), 24u);
    EXPECT_EQ(field(file, 30, 4), 0u);
    EXPECT_EQ(field(file, 34, 4), 196608u);
    EXPECT_EQ(field(file, 38, 4), 3780u);
    EXPECT_EQ(field(file, 42, 4), 3780u);
    EXPECT_EQ(field(file, 46, 4), 0u);
    EXPECT_EQ(field(file, 50, 4), 0u);
}

// The loop covers a 3 × 3 block at each corner, taking x and y from 0–2 and 253–255.
TEST(TintSquareFile, CornersFollowTheFormula) {
    QTemporaryDir dir;
    const Colour c = platform::rgb(200, 100, 50);
    const QByteArray file = writtenSquare(c, 1, dir.filePath("sq.bmp"));
    ASSERT_EQ(file.size(), 196662);
    // The first pixel bytes are the bottom-left pixel (white), the last the top-right (c).
    EXPECT_EQ(file.mid(54, 3), QByteArray::fromHex("FFFFFF"));
    EXPECT_EQ(file.right(3), QByteArray::fromHex("3264C8"));             // blue, green, red of c
    EXPECT_EQ(file.mid(54 + 255 * 3, 3), QByteArray::fromHex("000000")); // bottom right
    // Three pixels deep into each corner.
    for (int cx : {0, 253})
        for (int cy : {0, 253})
            for (int dx = 0; dx < 3; ++dx)
                for (int dy = 0; dy < 3; ++dy) {
                    const int x = cx + dx, y = cy + dy;
                    const Colour p = filePixel(file, x, y);
                    EXPECT_EQ(platform::red(p), exactTint(200, x, y)) << x << "," << y;
                    EXPECT_EQ(platform::green(p), exactTint(100, x, y)) << x << "," << y;
                    EXPECT_EQ(platform::blue(p), exactTint(50, x, y)) << x << "," << y;
                }
}

// With step 51 the top-right pixel is c quantised: 200 → 153, 100 → 51, 50 → 0. The sampled pixels
// fall every 15 columns and 17 rows, and each channel there must be a multiple of 51.
TEST(TintSquareFile, QuantisedWithTheStep) {
    QTemporaryDir dir;
    const QByteArray file = writtenSquare(platform::rgb(200, 100, 50), 51, dir.filePath("q.bmp"));
    ASSERT_EQ(file.size(), 196662);
    EXPECT_EQ(filePixel(file, 255, 0), platform::rgb(153, 51, 0));
    for (int y = 0; y < 256; y += 17)
        for (int x = 0; x < 256; x += 15) {
            const Colour p = filePixel(file, x, y);
            for (int v : {platform::red(p), platform::green(p), platform::blue(p)})
                EXPECT_EQ(v % 51, 0) << x << "," << y;
        }
}

// The old 300000-byte file must come out at exactly the new size, with no old bytes left past the
// end.
TEST(WriteBitmapFile, ReplacesAnOldFileAndRefusesMismatchedImages) {
    QTemporaryDir dir;
    const QString path = dir.filePath("old.bmp");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(300000, 'x'));
    }
    QByteArray image = TintSquareImage(platform::White, 1);
    ASSERT_TRUE(WriteBitmapFile(256, 256, image, path));
    EXPECT_EQ(QFileInfo(path).size(), 196662);

    QByteArray wrong(100, '\0');
    EXPECT_FALSE(WriteBitmapFile(256, 256, wrong, path));
    EXPECT_EQ(QFileInfo(path).size(), 196662); // the good file stays
    // A 3-pixel row is 9 bytes, which would need padding to 12, and the writer refuses it without
    // creating the file.
    QByteArray padded(54 + 3 * 3, '\0');       // 3-pixel rows would need padding
    EXPECT_FALSE(WriteBitmapFile(3, 1, padded, dir.filePath("pad.bmp")));
    EXPECT_FALSE(QFile::exists(dir.filePath("pad.bmp")));
}

// The disk filling up halfway through: the named file keeps its old bytes, the private
// temporary file of the palette picture goes, and neither passes for written.
TEST(WriteBitmapFile, AWriteFailingMidwayKeepsTheOldFileWhole) {
    QTemporaryDir dir, scratch;
    const QString path = dir.filePath("old.bmp");
    const QByteArray old(8192, 'o');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QByteArray image = TintSquareImage(platform::White, 1); // 196,662 bytes
    bool written = true;
    QImage picture;
    {
        // Both writes happen while limit is alive. The reads and folder listings after the block
        // run once it has been destroyed.
        const testsupport::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        written = WriteBitmapFile(256, 256, image, path);
        picture = MakeTintSquarePicture(platform::White, 1, scratch.path());
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(picture.isNull());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    // Listing hidden entries as well shows that neither folder keeps any temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(everything), QStringList{"old.bmp"});
    EXPECT_TRUE(QDir(scratch.path()).entryList(everything).isEmpty());
}

TEST(MakeTintSquarePicture, LoadsThePixelsAndLeavesNoFileBehind) {
    QTemporaryDir dir;
    const Colour c = platform::rgb(12, 240, 99);
    // Step 8 is checked on every third column and every fifth row, and the folder must hold no
    // file afterwards, hidden or not.
    const QImage picture = MakeTintSquarePicture(c, 8, dir.path());
    ASSERT_EQ(picture.size(), QSize(256, 256));
    for (int y = 0; y < 256; y += 5)
        for (int x = 0; x < 256; x += 3)
            ASSERT_EQ(platform::fromQRgb(picture.pixel(x, y)), TintSquarePixel(c, x, y, 8))
                << x << "," << y;
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A missing nested folder, an empty path, and a path that is a regular file all give a null
// picture.
TEST(MakeTintSquarePicture, UnwritableFolderGivesNoPicture) {
    QTemporaryDir dir;
    EXPECT_TRUE(MakeTintSquarePicture(platform::White, 1, dir.filePath("missing/deeper")).isNull());
    EXPECT_TRUE(MakeTintSquarePicture(platform::White, 1, QString()).isNull());
    // A file where the folder should be.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_TRUE(MakeTintSquarePicture(platform::White, 1, dir.filePath("file")).isNull());
}

} // namespace

// Positions and widths from callers are not trusted: nothing lands outside the buffer.
TEST(AppendBytes, WritesOnlyInsideTheImage) {
    // Each case writes up to count bytes of "abc" into "----" starting at position. Bytes that
    // fall outside the image are dropped, and position still advances by count. Starting at −1
    // with a count of 3 drops 'a', puts "bc" at 0 and 1, and leaves position at 2. A negative
    // count writes nothing and leaves position as it was.
    struct Case {
        const char* name;
        int position, count;
        QByteArray expected;
        int positionAfter;
    };
    const Case cases[] = {
        {"inside", 1, 2, QByteArray("-ab-"), 3},
        {"past the end", 3, 2, QByteArray("---a"), 5},
        {"before the start", -1, 3, QByteArray("bc--"), 2},
        {"wholly before", -9, 3, QByteArray("----"), -6},
        {"nothing", 2, -5, QByteArray("----"), 2},
    };
    for (const Case& c : cases) {
        QByteArray image(4, '-');
        int position = c.position;
        AppendBytes(image, "abc", c.count, position);
        EXPECT_EQ(image, c.expected) << c.name;
        EXPECT_EQ(position, c.positionAfter) << c.name;
    }
}

TEST(FillBitmapHeader, HugeWidthsAreRefusedWithoutOverflow) {
    QByteArray image(54, '\0');
    // 0x55555556 × 3 = 0x100000002, which wraps to 2 in 32 bits, so a check done after multiplying
    // would pass.
    EXPECT_FALSE(FillBitmapHeader(1, 0x55555556, image)); // width * 3 wraps in 32 bits
    EXPECT_FALSE(FillBitmapHeader(1, INT_MAX, image));
}
