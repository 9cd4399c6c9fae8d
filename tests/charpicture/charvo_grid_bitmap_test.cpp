// The grid as a picture: export one pixel a cell, import from the top-left corner of pictures of
// every size and kind, and refusal of what is not a picture or not a regular file.

#include "charpicture/grid_bitmap.h"
#include "charvo_test_support.h"
#include "platform/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <sys/stat.h>

using namespace charvo;
using namespace charvotest;

namespace {

// Opaque grey: the colour that imports as depth 1, between white (0) and black (2).
constexpr QRgb Grey = 0xFF999999;

// Exports a random grid and checks that pixel (c, r) holds the colour of cell c + 80·r, then
// imports the file back into an equal grid.
TEST(GridBitmap, ExportWritesOnePixelACell) {
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.bmp");
    const DepthGrid grid = randomGrid(4);
    ASSERT_TRUE(ExportGridBitmap(grid, path));
    const QImage back = platform::pictures::load(path);
    ASSERT_EQ(back.size(), QSize(80, 30));
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 80; ++c)
            ASSERT_EQ(platform::fromQRgb(back.pixel(c, r)), grid.colour(c + 80 * r))
                << c << "," << r;
    // And the same picture comes back in.
    DepthGrid imported;
    EXPECT_EQ(ImportPicture(imported, path), ImportOutcome::Imported);
    EXPECT_EQ(imported, grid);
}

// Writes the image in the format its name's extension chooses. It uses EXPECT rather than ASSERT
// because gtest's ASSERT macros need a function returning void.
QString saved(const QTemporaryDir& dir, const QString& name, const QImage& image) {
    const QString path = dir.filePath(name);
    QImageWriter writer(path);
    EXPECT_TRUE(writer.write(image)) << name.toStdString() << writer.errorString().toStdString();
    return path;
}

// Pictures smaller than, equal to, and larger than the 80×30 grid, in several formats. Only the
// top-left 80×30 corner is read, and only exact colours change a cell.
TEST(GridBitmap, ImportTakesExactColoursFromTheTopLeftCorner) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QSize size;
    } const cases[] = {{"1x1.png", {1, 1}},         {"80x30.bmp", {80, 30}},
                       {"81x31.png", {81, 31}},     {"5x40.png", {5, 40}},
                       {"300x200.bmp", {300, 200}}, {"2000x1500.png", {2000, 1500}}};
    for (const Case& c : cases) {
        // Black on the diagonal, grey on column 2, near-grey and colour elsewhere.
        QImage image(c.size, QImage::Format_RGB32);
        // The background is one step of red away from Grey, so it matches no depth and must leave
        // cells as they were.
        image.fill(qRgb(0x98, 0x99, 0x99));
        for (int y = 0; y < c.size.height(); ++y) {
            if (c.size.width() > 2) image.setPixel(2, y, Grey);
            if (c.size.width() > 3) image.setPixel(3, y, qRgb(255, 255, 255));
            // The diagonal is painted last, so a cell such as (3, 3) ends black (depth 2). The
            // expected value is also assigned last for the same reason.
            if (y < c.size.width()) image.setPixel(y, y, qRgb(0, 0, 0));
        }
        const QString path = saved(dir, c.name, image);
        DepthGrid grid;
        for (int i = 0; i < CellCount; ++i)
            grid.setDepth(i, 1 + i % 2); // no white before the import
        const DepthGrid before = grid;
        ASSERT_EQ(ImportPicture(grid, path), ImportOutcome::Imported) << c.name;
        for (int r = 0; r < 30; ++r)
            for (int col = 0; col < 80; ++col) {
                int expected = before.depth(col, r);
                // Only cells inside the picture change. A 5×40 picture, for example, touches
                // columns 0–4 of all 30 rows.
                if (col < c.size.width() && r < c.size.height()) {
                    if (col == 3) expected = 0;
                    if (col == 2) expected = 1;
                    if (col == r) expected = 2;
                }
                ASSERT_EQ(grid.depth(col, r), expected) << c.name << " " << col << "," << r;
            }
    }
}

TEST(GridBitmap, ImportReadsGifAndJpeg) {
    DepthGrid grid;
    draw(grid, 0, 0, {"....", "...."});
    // corner.gif is a file from the test data folder.
    ASSERT_EQ(ImportPicture(grid, QStringLiteral(CHARVO_TEST_DATA "/corner.gif")),
              ImportOutcome::Imported);
    DepthGrid expected;
    draw(expected, 0, 0, {"# ..", "...#"}); // red keeps the cell's grey
    EXPECT_EQ(grid, expected);

    // A photograph: only the corner is decoded; solid black survives the compression.
    QTemporaryDir dir;
    // An all-black 1200×900 JPEG at quality 100 must turn all 2400 cells black.
    QImage photo(1200, 900, QImage::Format_RGB32);
    photo.fill(qRgb(0, 0, 0));
    const QString path = dir.filePath("photo.jpg");
    QImageWriter writer(path);
    writer.setQuality(100);
    ASSERT_TRUE(writer.write(photo));
    DepthGrid white;
    ASSERT_EQ(ImportPicture(white, path), ImportOutcome::Imported);
    EXPECT_EQ(countDepth(white, 2), CellCount);
}

// A side of 16384 is accepted and 16385 is refused. 4200×4200 is refused even though both sides
// are within the limit.
TEST(GridBitmap, PicturesAtAndBeyondTheSideLimit) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QSize size;
        ImportOutcome outcome;
    } const cases[] = {
        {"16384x1.png", {16384, 1}, ImportOutcome::Imported},
        {"1x16384.bmp", {1, 16384}, ImportOutcome::Imported},
        {"16385x1.png", {16385, 1}, ImportOutcome::Unreadable},
        {"1x16385.png", {1, 16385}, ImportOutcome::Unreadable},
        // Decoding all of it would take 70 MB: more than the import may spend.
        {"4200x4200.bmp", {4200, 4200}, ImportOutcome::Unreadable},
    };
    for (const Case& c : cases) {
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 0));
        const QString path = saved(dir, c.name, image);
        DepthGrid grid;
        EXPECT_EQ(ImportPicture(grid, path), c.outcome) << c.name;
        // A fresh grid is all depth 0, so a refused picture leaves cell 0 white.
        EXPECT_EQ(grid.depth(0), c.outcome == ImportOutcome::Imported ? 2 : 0) << c.name;
        // The number of black cells is the corner the picture covers: 16384×1 gives 80 × 1 = 80,
        // and 1×16384 gives 1 × 30 = 30.
        const int corner = std::min(c.size.width(), 80) * std::min(c.size.height(), 30);
        EXPECT_EQ(countDepth(grid, 2), c.outcome == ImportOutcome::Imported ? corner : 0) << c.name;
        QFile::remove(path);
    }
}

// Transparent pixels leave their cells alone even though their colour channels are black. Only the
// two opaque pixels change the grid.
TEST(GridBitmap, SeeThroughPixelsOfAnIconChangeNothing) {
    QTemporaryDir dir;
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(qRgba(0, 0, 0, 0)); // transparent, black underneath
    icon.setPixel(1, 1, qRgba(0, 0, 0, 255));
    icon.setPixel(2, 1, qRgba(0x99, 0x99, 0x99, 255));
    const QString path = saved(dir, "icon.ico", icon);
    DepthGrid grid;
    ASSERT_EQ(ImportPicture(grid, path), ImportOutcome::Imported);
    EXPECT_EQ(grid.depth(1, 1), 2);
    EXPECT_EQ(grid.depth(2, 1), 1);
    EXPECT_EQ(countDepth(grid, 0), CellCount - 2);
}

// A bitmap header claiming a size, followed by nothing like the pixels it promises.
QByteArray bitmapHeader(qint32 width, qint32 height) {
    // A 14-byte BMP file header plus a 40-byte BITMAPINFOHEADER: the signature, the file size (54
    // + 64), the pixel offset 54, the info header size 40, width and height at 18 and 22, one
    // plane, and 24 bits per pixel. Only 64 zero bytes follow, far fewer than the claimed sizes
    // need.
    QByteArray bytes(54, '\0');
    auto* p = reinterpret_cast<uchar*>(bytes.data());
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian<quint32>(54 + 64, p + 2);
    qToLittleEndian<quint32>(54, p + 10);
    qToLittleEndian<quint32>(40, p + 14);
    qToLittleEndian<qint32>(width, p + 18);
    qToLittleEndian<qint32>(height, p + 22);
    qToLittleEndian<quint16>(1, p + 26);
    qToLittleEndian<quint16>(24, p + 28);
    return bytes + QByteArray(64, '\0');
}

// Anything that is not a regular file gives Missing, including a FIFO, a folder and /dev/zero.
// Regular files that do not decode, or whose header claims an empty, negative or oversized
// picture, give Unreadable. Neither case may touch the grid.
TEST(GridBitmap, WhatDoesNotLoadChangesNothing) {
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const QString fifo = dir.filePath("pipe.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkdir(dir.filePath("folder.bmp"));
    struct Case {
        QString path;
        ImportOutcome outcome;
    } const cases[] = {
        {dir.filePath("missing.bmp"), ImportOutcome::Missing},
        {fifo, ImportOutcome::Missing},
        {dir.filePath("folder.bmp"), ImportOutcome::Missing},
        {"/dev/zero", ImportOutcome::Missing},
        {write("text.bmp", "not a picture at all"), ImportOutcome::Unreadable},
        {write("empty.gif", ""), ImportOutcome::Unreadable},
        {write("wide.bmp", bitmapHeader(16385, 1)), ImportOutcome::Unreadable},
        {write("huge.bmp", bitmapHeader(16384, 16384)), ImportOutcome::Unreadable},
        {write("negative.bmp", bitmapHeader(-5, 10)), ImportOutcome::Unreadable},
        {write("zero.bmp", bitmapHeader(0, 0)), ImportOutcome::Unreadable},
    };
    for (const Case& c : cases) {
        // Each case starts from the same random grid and must leave it equal.
        const DepthGrid before = randomGrid(5);
        DepthGrid grid = before;
        EXPECT_EQ(ImportPicture(grid, c.path), c.outcome) << c.path.toStdString();
        EXPECT_EQ(grid, before) << c.path.toStdString();
    }
}

} // namespace
