/*
 * Exercises platform::pictures::load and saveBitmap against real files written under a per-test
 * temporary folder by the fixture's put helper. Test images come from the pattern generator, are
 * encoded in memory by Qt's own writers through encode, and are compared pixel by pixel with
 * expectSamePixels, which allows a per-channel tolerance for lossy JPEG. load reports every
 * refusal as a null QImage, so most checks reduce to isNull. Hand-built or patched headers probe
 * the size limits, and saved bitmaps are read back byte by byte to check the BMP header layout.
 */
#include "picture_pattern.h"
#include "platform/pictures.h"
#include "support/file_size_limit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::pictures::load;
using platform::pictures::saveBitmap;

namespace {

// A 3 x 2 GIF made by Pillow: red, green, blue / white, red, green.
const unsigned char gif3x2[] = {
    0x47, 0x49, 0x46, 0x38, 0x37, 0x61, 0x03, 0x00, 0x02, 0x00, 0x81, 0x00, 0x00, 0xff, 0x00, 0x00,
    0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00,
    0x02, 0x00, 0x00, 0x08, 0x08, 0x00, 0x01, 0x04, 0x10, 0x30, 0x40, 0x60, 0x40, 0x00, 0x3b};

// The QByteArray constructor taking a pointer and size deep-copies, so each call returns a fresh
// array that tests may chop or patch without touching the table.
QByteArray gifBytes() {
    return QByteArray(reinterpret_cast<const char*>(gif3x2), sizeof gif3x2);
}

using picturestest::pattern;

// A quality of -1 lets Qt choose its default. A failed save records a non-fatal failure and still
// returns whatever was written, possibly nothing.
QByteArray encode(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, quality));
    return bytes;
}

// An unopenable file gives an empty array, so a lost file simply compares unequal to the expected
// content instead of aborting the test.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets its own QTemporaryDir, deleted with the fixture, so file names can repeat across
// tests.
class Pictures : public testing::Test {
protected:
    QTemporaryDir dir;
    // The QFile closes when it leaves scope, so the bytes are on disk before the returned path
    // reaches load. An empty array still creates a zero-length file.
    QString put(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
};

// The size is asserted first so pixel() never reads outside either image. Only red, green and blue
// are compared, and the first channel outside the tolerance stops the check and reports its x,y.
void expectSamePixels(const QImage& actual, const QImage& expected, int tolerance = 0) {
    ASSERT_EQ(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            ASSERT_LE(std::abs(qRed(a) - qRed(e)), tolerance) << x << "," << y;
            ASSERT_LE(std::abs(qGreen(a) - qGreen(e)), tolerance) << x << "," << y;
            ASSERT_LE(std::abs(qBlue(a) - qBlue(e)), tolerance) << x << "," << y;
        }
}

// Bitwise CRC-32 as PNG chunks carry it: start from all ones, fold each byte in low bit first,
// invert at the end. 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so
// the polynomial is XORed in only then, without a branch.
quint32 crc32Of(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG of any claimed size: a real header with a correct checksum and a tiny image stream.
QByteArray pngClaiming(quint32 width, quint32 height) {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // A chunk is a big-endian length of the data alone, the four-letter type, the data, then a CRC
    // over type plus data, which is why body joins those two before crc32Of.
    auto chunk = [&](const char* type, const QByteArray& data) {
        char len[4];
        qToBigEndian(quint32(data.size()), len);
        png.append(len, 4);
        const QByteArray body = QByteArray(type, 4) + data;
        png.append(body);
        char crc[4];
        qToBigEndian(crc32Of(body), crc);
        png.append(crc, 4);
    };
    // Bytes 10 to 12 of the 13-byte header (compression, filter, interlace) stay zero.
    QByteArray ihdr(13, '\0');
    qToBigEndian(width, ihdr.data());
    qToBigEndian(height, ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 2; // truecolour
    chunk("IHDR", ihdr);
    chunk("IDAT", qCompress(QByteArray(4, '\0')).mid(4)); // one row's worth; a zlib stream
    // IEND has no data, so it is just a zero length, the type and its CRC.
    chunk("IEND", {});
    return png;
}

} // namespace

TEST_F(Pictures, LoadsEveryKindByItsContent) {
    const QImage image = pattern(7, 5);
    expectSamePixels(load(put("a.bmp", encode(image, "BMP"))), image);
    expectSamePixels(load(put("a.png", encode(image, "PNG"))), image);
    // JPEG keeps smooth pictures close; a gradient shows any channel or row mix-up.
    QImage smooth(16, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            smooth.setPixel(x, y, qRgb(x * 16, y * 32, 200));
    // Quality 100 with a tolerance of 16 per channel: close enough for a smooth gradient, far too
    // tight to pass if channels or rows were swapped.
    expectSamePixels(load(put("a.jpg", encode(smooth, "JPG", 100))), smooth, 16);
    // The name may lie: a PNG called .bmp and a BMP without extension load the same.
    expectSamePixels(load(put("png.bmp", encode(image, "PNG"))), image);
    expectSamePixels(load(put("noextension", encode(image, "BMP"))), image);

    // No GIF writer is used here; the fixed table is checked row by row against the colours its
    // comment lists.
    const QImage gif = load(put("a.gif", gifBytes()));
    ASSERT_EQ(gif.size(), QSize(3, 2));
    const QRgb expected[2][3] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
                                 {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(gif.pixel(x, y), expected[y][x]) << x << "," << y;
}

// A missing path, a folder, an empty path, an empty file, plain text and a bare BM signature must
// all come back null rather than as a partial picture.
TEST_F(Pictures, UnreadableFilesGiveANullPicture) {
    EXPECT_TRUE(load(dir.filePath("missing.bmp")).isNull());
    EXPECT_TRUE(load(dir.path()).isNull());
    EXPECT_TRUE(load(QString()).isNull());
    EXPECT_TRUE(load(put("empty.bmp", {})).isNull());
    EXPECT_TRUE(load(put("text.bmp", "this is not a picture at all")).isNull());
    EXPECT_TRUE(load(put("bm.bmp", "BM")).isNull());
    QByteArray noise(4096, '\0');
    // A fixed, repeatable byte sequence, so any failure on it reproduces exactly.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) >> 3);
    EXPECT_TRUE(load(put("noise.jpg", noise)).isNull());
}

TEST_F(Pictures, TruncatedFilesAreRejected) {
    const QImage image = pattern(40, 30);
    const struct {
        const char* name;
        QByteArray bytes;
    } kinds[] = {
        {"bmp", encode(image, "BMP")},
        {"png", encode(image, "PNG")},
        {"jpg", encode(image, "JPG", 90)},
        {"gif", gifBytes()},
    };
    for (const auto& kind : kinds) {
        // Each kind must first load whole, so a null result for a cut copy can only come from the
        // cut.
        ASSERT_FALSE(load(put(QString("whole.") + kind.name, kind.bytes)).isNull()) << kind.name;
        const qsizetype size = kind.bytes.size();
        // Cut points are not in order: for the 47-byte GIF they are 20, 15, 23, 42, 44 and 45
        // bytes. size - 2 loses the last two bytes, one more than the trailer the next test allows
        // to be missing.
        for (qsizetype keep :
             {qsizetype(20), size / 3, size / 2, size * 9 / 10, size - 3, size - 2}) {
            // keep is part of the name, so every cut gets its own file.
            const QString name = QString("cut%1.%2").arg(keep).arg(kind.name);
            EXPECT_TRUE(load(put(name, kind.bytes.left(keep))).isNull())
                << kind.name << " cut to " << keep << " of " << size << " bytes";
        }
    }
}

TEST_F(Pictures, AGifWithoutItsTrailerStillLoads) {
    // Many writers leave the final byte out; the image itself is complete.
    EXPECT_EQ(load(put("notrailer.gif", gifBytes().chopped(1))).size(), QSize(3, 2));
    // The length matches the whole file but the last byte differs, so the loader must tell a
    // missing trailer from an unknown block.
    QByteArray junk = gifBytes().chopped(1) + "\x99";
    EXPECT_TRUE(load(put("junk.gif", junk)).isNull()) << "an unknown block is damage";
}

TEST_F(Pictures, HugeDimensionsAreRefusedBeforeDecoding) {
    // The cap is 16384 on each side: the edge loads, one more does not.
    const QImage edge =
        load(put("edge.png", encode(QImage(16384, 1, QImage::Format_RGB32), "PNG")));
    EXPECT_EQ(edge.size(), QSize(16384, 1));
    EXPECT_TRUE(
        load(put("wide.png", encode(QImage(16385, 1, QImage::Format_RGB32), "PNG"))).isNull());
    EXPECT_TRUE(
        load(put("tall.png", encode(QImage(1, 16385, QImage::Format_RGB32), "PNG"))).isNull());

    // Headers that claim far more than the file holds.
    EXPECT_TRUE(load(put("claim.png", pngClaiming(100000, 100000))).isNull());
    // The largest width PNG permits, with a height of 1: the width alone is over the cap.
    EXPECT_TRUE(load(put("claim2.png", pngClaiming(0x7FFFFFFF, 1))).isNull());

    QByteArray bmp = encode(pattern(4, 4), "BMP");
    // Offsets 18 and 22 are the info header's width and height, the same fields the save test
    // reads back.
    qToLittleEndian(qint32(30000), bmp.data() + 18);
    qToLittleEndian(qint32(30000), bmp.data() + 22);
    EXPECT_TRUE(load(put("claim.bmp", bmp)).isNull());
    // The same buffer is patched again, so the 30000 values are replaced by a negative width.
    qToLittleEndian(qint32(-4), bmp.data() + 18);
    qToLittleEndian(qint32(4), bmp.data() + 22);
    EXPECT_TRUE(load(put("negative.bmp", bmp)).isNull());

    QByteArray gif = gifBytes();
    qToLittleEndian(quint16(65535), gif.data() + 6); // logical screen
    qToLittleEndian(quint16(65535), gif.data() + 8);
    EXPECT_TRUE(load(put("claim.gif", gif)).isNull());

    // A JPEG whose frame header claims 60000 x 60000.
    QByteArray jpg = encode(pattern(8, 8), "JPG", 90);
    // After the C0 frame marker come two length bytes and one precision byte, so +5 is the height
    // and +7 the width. The file opens with its start marker at offset 0, so a found frame header
    // always lies past it.
    const qsizetype sof = jpg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    qToBigEndian(quint16(60000), jpg.data() + sof + 5);
    qToBigEndian(quint16(60000), jpg.data() + sof + 7);
    EXPECT_TRUE(load(put("claim.jpg", jpg)).isNull());
}

TEST_F(Pictures, SavesA24BitBottomUpBitmap) {
    // Widths 1 to 5 make each row 3, 6, 9, 12 and 15 bytes, which covers every amount of padding
    // to a four-byte boundary.
    for (int width = 1; width <= 5; ++width) {
        const QImage image = pattern(width, 3);
        const QString path = dir.filePath(QString("w%1.bmp").arg(width));
        ASSERT_TRUE(saveBitmap(image, path));
        const QByteArray bmp = readAll(path);
        const auto* p = reinterpret_cast<const uchar*>(bmp.constData());
        // Rounds each row up to four bytes: width 1 gives 4, width 5 gives 16.
        const int stride = (width * 3 + 3) / 4 * 4;
        // 54 is the 14-byte file header plus the 40-byte info header, with no palette between them
        // and the pixels.
        ASSERT_EQ(bmp.size(), 54 + stride * 3);
        EXPECT_EQ(bmp.left(2), QByteArray("BM"));
        EXPECT_EQ(qFromLittleEndian<quint32>(p + 2), quint32(bmp.size()));
        EXPECT_EQ(qFromLittleEndian<quint32>(p + 10), 54u);
        EXPECT_EQ(qFromLittleEndian<quint32>(p + 14), 40u);
        EXPECT_EQ(qFromLittleEndian<qint32>(p + 18), width);
        EXPECT_EQ(qFromLittleEndian<qint32>(p + 22), 3) << "positive height: bottom-up rows";
        EXPECT_EQ(qFromLittleEndian<quint16>(p + 26), 1);
        EXPECT_EQ(qFromLittleEndian<quint16>(p + 28), 24);
        // Compression 0 means uncompressed rows.
        EXPECT_EQ(qFromLittleEndian<quint32>(p + 30), 0u);
        EXPECT_EQ(qFromLittleEndian<quint32>(p + 34), quint32(stride * 3));
        // First stored row is the bottom one, blue first; padding bytes are zero.
        const QRgb bottomLeft = image.pixel(0, 2);
        EXPECT_EQ(p[54], qBlue(bottomLeft));
        EXPECT_EQ(p[55], qGreen(bottomLeft));
        EXPECT_EQ(p[56], qRed(bottomLeft));
        // Only widths whose 3 * width is not a multiple of 4 have padding to check; width 4 skips
        // this loop.
        for (int pad = width * 3; pad < stride; ++pad)
            EXPECT_EQ(p[54 + pad], 0) << pad;
        expectSamePixels(load(path), image);
    }
}

TEST_F(Pictures, SavingFlattensAlphaAndRefusesNothingToSave) {
    QImage alpha(2, 1, QImage::Format_ARGB32);
    alpha.setPixel(0, 0, qRgba(10, 20, 30, 0));
    alpha.setPixel(1, 0, qRgba(200, 100, 50, 255));
    ASSERT_TRUE(saveBitmap(alpha, dir.filePath("alpha.bmp")));
    const QImage back = load(dir.filePath("alpha.bmp"));
    ASSERT_EQ(back.size(), QSize(2, 1));
    EXPECT_EQ(back.pixel(1, 0), qRgb(200, 100, 50));
    // Only the alpha of the transparent pixel is checked, since the colour it flattens to is not
    // asserted.
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 255);

    QImage indexed(2, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(250, 251, 252)});
    indexed.fill(1);
    ASSERT_TRUE(saveBitmap(indexed, dir.filePath("indexed.bmp")));
    // Even an 8-bit indexed source must be written at 24 bits per pixel (offset 28), with the
    // palette colour expanded into each pixel.
    EXPECT_EQ(qFromLittleEndian<quint16>(readAll(dir.filePath("indexed.bmp")).constData() + 28),
              24);
    EXPECT_EQ(load(dir.filePath("indexed.bmp")).pixel(1, 1), qRgb(250, 251, 252));

    // A null image fails the save and must not leave an empty file behind.
    EXPECT_FALSE(saveBitmap(QImage(), dir.filePath("null.bmp")));
    EXPECT_FALSE(QFile::exists(dir.filePath("null.bmp")));
}

TEST_F(Pictures, AFailedSaveKeepsTheOldFile) {
    const QString old = put("old.bmp", "old content");
    // A path under a regular file cannot be created, so the save fails before anything is written.
    EXPECT_FALSE(saveBitmap(pattern(2, 2), old + "/inside.bmp")); // parent is a file
    EXPECT_FALSE(saveBitmap(pattern(2, 2), dir.filePath("no/such/folder.bmp")));
    EXPECT_EQ(readAll(old), QByteArray("old content"));
}

// The disk filling up halfway through the new bitmap: the old, larger one stays as it was.
TEST_F(Pictures, AWriteFailingMidwayKeepsTheOldFileWhole) {
    const QByteArray old(8192, 'o');
    const QString path = put("old.bmp", old);
    bool saved = true;
    {
        // The limit is scoped: it is lifted at the end of this block, before the file is read
        // back.
        const testsupport::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        // With a stride of 300 bytes, 54 + 300 * 100 is 30054 bytes, well past the 4096-byte
        // limit.
        saved = saveBitmap(pattern(100, 100), path); // 30,054 bytes
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readAll(path), old);
    // Hidden entries are listed too, so no temporary left by the failed save can pass unnoticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"old.bmp"});
}

// A JPEG carrying a whole thumbnail in its EXIF segment holds the thumbnail's scan and end
// markers early on; a main image cut off mid-scan must still be refused.
TEST_F(Pictures, AnEmbeddedThumbnailDoesNotPassForACutOffImage) {
    const QByteArray thumbnail = encode(pattern(8, 8), "JPG", 90);
    const QByteArray main = encode(pattern(64, 48), "JPG", 90);
    QByteArray exif("Exif\0\0", 6);
    exif += thumbnail;
    QByteArray app1("\xFF\xE1", 2);
    // The big-endian segment length counts its own two bytes plus the payload, hence the + 2.
    app1.append(char((exif.size() + 2) >> 8)).append(char((exif.size() + 2) & 0xFF));
    app1 += exif;
    // The APP1 segment goes straight after the two-byte start marker, ahead of the main image's
    // own segments.
    const QByteArray whole = main.left(2) + app1 + main.mid(2);
    EXPECT_EQ(load(put("thumb.jpg", whole)).size(), QSize(64, 48));
    // Removing a third of the main image's length from the end cuts into its scan while the
    // thumbnail's complete markers stay earlier in the file.
    EXPECT_TRUE(load(put("cut.jpg", whole.left(whole.size() - main.size() / 3))).isNull());
}

// Only the four kinds the programs offer are read, whatever other readers are installed.
TEST_F(Pictures, OtherKindsAreNotRead) {
    const QImage image = pattern(16, 16);
    for (const char* format : {"PPM", "XPM", "ICO", "TIFF", "WEBP"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, format)) continue; // no writer for it here
        EXPECT_TRUE(load(put(QString("p.") + format, bytes)).isNull()) << format;
        // The same bytes named .bmp check that the extension cannot make load accept them.
        EXPECT_TRUE(load(put("disguised.bmp", bytes)).isNull()) << format;
    }
}

TEST_F(Pictures, SpecialFilesAreNotOpened) {
    const QString fifo = dir.filePath("pipe.png");
    // Opening a FIFO for reading blocks until a writer appears, so this test would hang if load
    // opened it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_TRUE(load(fifo).isNull());
    // /dev/zero never ends, so reading it whole would not finish.
    EXPECT_TRUE(load(QStringLiteral("/dev/zero")).isNull());
}
