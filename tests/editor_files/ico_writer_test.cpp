// The byte layouts of the .ico, .cur and .bmp files the editor writes: every field, both size
// tables, palettes, padding and bottom-up rows.

#include "editor/files/ico_writer.h"
#include "files_fixture.h"

#include <map>

using namespace filetest;
using lumisk::icofile::EncodeBitmap;
using lumisk::icofile::EncodeCursor;
using lumisk::icofile::EncodeIcon;

namespace {

// Gives each test a fresh ModPalette already filled with the standard palettes, in one
// declaration, so no test can see palette changes left by another.
struct Palettes {
    lumisk::ModPalette p;
    Palettes() { lumisk::FillStandardPalettes(p); }
};

// Bytes in resource of a single icon by size and class, as the format's table gives them.
const std::map<std::pair<int, int>, int> IconResourceBytes{
    {{16, 2}, 176}, {{16, 16}, 296},  {{16, 256}, 1384}, {{16, -1}, 872},
    {{32, 2}, 304}, {{32, 16}, 744},  {{32, 256}, 2216}, {{32, -1}, 3240},
    {{48, 2}, 816}, {{48, 16}, 1640}, {{48, 256}, 3752}, {{48, -1}, 7336},
};
// Whole .bmp sizes: a 14-byte file header, a 40-byte bitmap header, the palette and the colour
// rows, with no mask plane; for example 32 x 32 at 16 colours is 54 + 64 + 32 * 16 = 630.
const std::map<std::pair<int, int>, int> BitmapFileBytes{
    {{16, 2}, 126}, {{16, 16}, 246},  {{16, 256}, 1334}, {{16, -1}, 822},
    {{32, 2}, 190}, {{32, 16}, 630},  {{32, 256}, 2102}, {{32, -1}, 3126},
    {{48, 2}, 446}, {{48, 16}, 1270}, {{48, 256}, 3382}, {{48, -1}, 6966},
};
// The editor's colour classes mapped to stored bits per pixel; class -1 is true colour, written as
// 24 bits.
const std::map<int, int> BitsOfClass{{2, 1}, {16, 4}, {256, 8}, {-1, 24}};
// Four bytes per palette entry, one entry per possible index: 2, 16 or 256 entries, and none at 24
// bits.
const std::map<int, int> PaletteBytesOfClass{{2, 8}, {16, 64}, {256, 1024}, {-1, 0}};
const std::map<int, int> ColourRowBytes{{1, 4}, {4, 8}, {8, 16}, {24, 48}}; // S = 16, per bits

// Each stored row is padded up to a whole number of 32-bit words; for 48 pixels at 1 bit, (48 +
// 31) / 32 = 2 words, so 8 bytes, 6 of data and 2 of padding.
int rowBytes(int size, int bits) {
    return ((size * bits + 31) / 32) * 4;
}

// The stored value of pixel (x, y) of a plane that starts at `plane`, bottom row first.
int storedIndex(const QByteArray& file, qsizetype plane, int size, int bits, int x, int y) {
    // Rows are stored bottom-up, so y = 0 reads the last stored row, at size - 1 rows past the
    // plane start.
    const qsizetype row = plane + qsizetype(size - 1 - y) * rowBytes(size, bits);
    const auto byte = [&](qsizetype at) { return std::uint8_t(file[at]); };
    switch (bits) {
    case 1:
        // The most significant bit is the leftmost pixel, so x = 0 is bit 7 of the row's first
        // byte.
        return (byte(row + x / 8) >> (7 - x % 8)) & 1;
    case 4:
        // Two pixels per byte: even x is the high nibble and odd x the low nibble.
        return x % 2 ? byte(row + x / 2) & 0xF : byte(row + x / 2) >> 4;
    case 8:
        return byte(row + x);
    default:
        // The three stored bytes are packed with the third as the low byte and the first as the
        // high byte; storedColour uses this value as a Colour directly, so comparisons hold only
        // if Colour keeps its channels in that order.
        return byte(row + 3 * x + 2) | byte(row + 3 * x + 1) << 8 | byte(row + 3 * x) << 16;
    }
}

// Reads the four-byte entry at palette + 4 * index and, as a side effect, fails the running test
// if its fourth byte is not zero.
Colour paletteColour(const QByteArray& file, qsizetype palette, int index) {
    const auto byte = [&](qsizetype at) { return std::uint8_t(file[at]); };
    EXPECT_EQ(byte(palette + 4 * index + 3), 0) << "reserved byte of entry " << index;
    return platform::rgb(byte(palette + 4 * index + 2), byte(palette + 4 * index + 1),
                         byte(palette + 4 * index));
}

// Decodes the colour plane through the file's own palette.
Colour storedColour(const QByteArray& file, qsizetype palette, qsizetype plane, int size, int bits,
                    int x, int y) {
    const int v = storedIndex(file, plane, size, bits, x, y);
    // 24-bit planes have no palette, so the packed value is the colour itself; every other depth
    // looks the index up in the file's palette.
    return bits == 24 ? Colour(v) : paletteColour(file, palette, v);
}

} // namespace

// Checks the 6-byte icon header, the 16-byte directory entry and the 40-byte bitmap header at 22,
// then every pixel; the colour count byte stays 0 even when a palette is present.
TEST(IconWriter, EveryFieldOfEverySizeAndClass) {
    for (int size : {16, 32, 48}) {
        for (int depth : {2, 16, 256, -1}) {
            SCOPED_TRACE(testing::Message() << size << " x " << size << " class " << depth);
            Palettes pal;
            Planes p = planesOfClass(size, depth);
            // Guards the fixture: the picture must classify to the class under test, or a
            // mismatched depth would go unnoticed.
            ASSERT_EQ(lumisk::ClassifyDepth(p.colour, true), depth);
            const QByteArray f = EncodeIcon(p.mask, p.colour, depth, pal.p);
            const int bits = BitsOfClass.at(depth);
            const int resource = IconResourceBytes.at({size, depth});
            // The resource size counts everything after the 22-byte header and directory entry:
            // for 32 x 32 at 16 colours, 40 + 64 + 512 + 128 = 744.
            ASSERT_EQ(f.size(), resource + 22);

            EXPECT_EQ(le16(f, 0), 0);
            EXPECT_EQ(le16(f, 2), 1);
            EXPECT_EQ(le16(f, 4), 1);
            EXPECT_EQ(std::uint8_t(f[6]), size);
            EXPECT_EQ(std::uint8_t(f[7]), size);
            EXPECT_EQ(std::uint8_t(f[8]), 0);
            EXPECT_EQ(std::uint8_t(f[9]), 0);
            EXPECT_EQ(le16(f, 10), 1);
            EXPECT_EQ(le16(f, 12), bits);
            EXPECT_EQ(le32(f, 14), std::uint32_t(resource));
            EXPECT_EQ(le32(f, 18), 22u);
            EXPECT_EQ(le32(f, 22), 40u);
            EXPECT_EQ(le32(f, 26), std::uint32_t(size));
            // The header height is twice the width because the colour plane and the mask plane are
            // stacked in one bitmap.
            EXPECT_EQ(le32(f, 30), std::uint32_t(2 * size));
            EXPECT_EQ(le16(f, 34), 1);
            EXPECT_EQ(le16(f, 36), bits);
            EXPECT_EQ(f.mid(38, 24), QByteArray(24, '\0'));

            // Every pixel back through the file's palette, and the mask bit by bit.
            const qsizetype palette = 62;
            const qsizetype colours = palette + PaletteBytesOfClass.at(depth);
            // The mask plane follows the colour rows directly and always has 1 bit per pixel,
            // whatever the colour depth.
            const qsizetype mask = colours + qsizetype(size) * rowBytes(size, bits);
            // The file must end exactly at the end of the mask plane, with nothing after it.
            ASSERT_EQ(mask + qsizetype(size) * rowBytes(size, 1), f.size());
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    ASSERT_EQ(storedColour(f, palette, colours, size, bits, x, y),
                              p.colour.GetPixel(x, y))
                        << x << "," << y;
                    // A white mask pixel is written as mask bit 1 and any other mask pixel as 0.
                    ASSERT_EQ(storedIndex(f, mask, size, 1, x, y),
                              p.mask.GetPixel(x, y) == platform::White ? 1 : 0);
                }
            }
        }
    }
}

TEST(IconWriter, RowsPadWithZerosAndRunBottomUp) {
    // 48 pixels: six data bytes and two zero bytes per 1-bit row, in both planes.
    Palettes pal;
    Planes p(48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            p.opaque(x, y, platform::White);
    // Only the mask changes here, so the colour plane stays all white while a single mask bit is
    // set.
    p.mask.SetPixelV(0, 0, platform::White); // top-left transparent (and white: bit 1)
    const QByteArray f = EncodeIcon(p.mask, p.colour, 2, pal.p);
    ASSERT_EQ(f.size(), 816 + 22);
    const qsizetype colours = 62 + 8;
    // The mask starts after 48 colour rows of 8 bytes: 70 + 384 = 454.
    const qsizetype mask = colours + 48 * 8;
    for (int row = 0; row < 48; ++row) {
        // Every colour pixel is white, so the six data bytes of each row are all ones and only the
        // two padding bytes differ.
        EXPECT_EQ(f.mid(colours + 8 * row, 6), QByteArray(6, char(0xFF)));
        EXPECT_EQ(f.mid(colours + 8 * row + 6, 2), QByteArray(2, '\0'));
        EXPECT_EQ(f.mid(mask + 8 * row + 6, 2), QByteArray(2, '\0'));
        // The transparent top-left pixel is the first bit of the last stored row.
        EXPECT_EQ(std::uint8_t(f[mask + 8 * row]), row == 47 ? 0x80 : 0x00) << row;
    }
    // Sixteen pixels: two data bytes and two zero bytes; thirty-two: four bytes, no padding.
    Planes small(16);
    const QByteArray g = EncodeIcon(small.mask, small.colour, 2, pal.p);
    // Mask rows start at 70 + 16 rows * 4 bytes = 134; each row holds 2 data bytes and 2 padding
    // bytes.
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(g.mid(70 + 16 * 4 + 4 * row, 4), QByteArray("\xFF\xFF\0\0", 4));
}

TEST(IconWriter, BlankIconIsOneBitWithAllTransparentMask) {
    Palettes pal;
    Planes p(32);
    const int depth = lumisk::ClassifyDepth(p.colour, true);
    ASSERT_EQ(depth, 2);
    const QByteArray f = EncodeIcon(p.mask, p.colour, depth, pal.p);
    // 22 header bytes plus the 304-byte 32 x 32 monochrome resource.
    ASSERT_EQ(f.size(), 326);
    EXPECT_EQ(f.mid(62, 8), QByteArray("\0\0\0\0\xFF\xFF\xFF\0", 8)); // MonoPalette
    // The colour plane is 32 rows of 4 bytes, 128 bytes in all, every one of them zero.
    EXPECT_EQ(f.mid(70, 128), QByteArray(128, '\0'));
    // Every mask bit is set: the blank icon is fully transparent.
    EXPECT_EQ(f.mid(198, 128), QByteArray(128, char(0xFF)));
}

TEST(IconWriter, SixteenColoursUseTheStandardPalette) {
    Palettes pal;
    Planes p(16);
    p.opaque(3, 0, 0x0000FF); // red
    ASSERT_EQ(lumisk::ClassifyDepth(p.colour, true), 16);
    const QByteArray f = EncodeIcon(p.mask, p.colour, 16, pal.p);
    EXPECT_EQ(le16(f, 12), 4);
    EXPECT_EQ(le32(f, 14), 296u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(paletteColour(f, 62, i), lumisk::StandardColors16[size_t(i)]) << i;
    // The top row is stored last; pixel 3 is the low nibble of its second byte.
    const qsizetype topRow = 62 + 64 + 15 * 8;
    // topRow is 62 + 64 + 15 * 8 = 246, the last stored row; byte 1 holds pixels 2 and 3, with
    // pixel 2 at index 0 and pixel 3 at index 9.
    EXPECT_EQ(std::uint8_t(f[topRow + 1]), 0x09);
    EXPECT_EQ(f.mid(topRow + 2, 6), QByteArray(6, '\0'));
}

TEST(IconWriter, TwoHundredFiftySixColoursReserveBlackAndWhite) {
    Palettes pal;
    Planes p(16);
    p.opaque(0, 0, platform::White);
    p.opaque(1, 0, 0x0000FE);
    for (int i = 0; i < 10; ++i)
        p.opaque(i, 1, platform::rgb(10 * i + 5, 3, 9));
    p.opaque(0, 2, platform::Black);
    ASSERT_EQ(lumisk::ClassifyDepth(p.colour, true), 256);
    const QByteArray f = EncodeIcon(p.mask, p.colour, 256, pal.p);
    EXPECT_EQ(le16(f, 36), 8);
    EXPECT_EQ(paletteColour(f, 62, 0), platform::Black);
    EXPECT_EQ(paletteColour(f, 62, 255), platform::White);
    // Index 0 is reserved for black and 255 for white, so the first other colour met in scan
    // order, at (1, 0), takes index 1.
    EXPECT_EQ(paletteColour(f, 62, 1), 0x0000FE); // scanning order from the top
    // Row 1 holds ten colours, which take indexes 2 to 11, leaving index 12 as the first unused
    // entry.
    EXPECT_EQ(paletteColour(f, 62, 2), platform::rgb(5, 3, 9));
    EXPECT_EQ(paletteColour(f, 62, 12), platform::Black); // unused entries stay zero
    const qsizetype colours = 62 + 1024;
    EXPECT_EQ(storedIndex(f, colours, 16, 8, 0, 0), 255);
    EXPECT_EQ(storedIndex(f, colours, 16, 8, 1, 0), 1);
    EXPECT_EQ(storedIndex(f, colours, 16, 8, 0, 2), 0);
    // A pixel that the mask left transparent is stored as index 0, the reserved black.
    EXPECT_EQ(storedIndex(f, colours, 16, 8, 5, 5), 0); // transparent: black
}

TEST(IconWriter, CursorKeepsItsHotSpotInTheEntry) {
    for (int size : {16, 32, 48}) {
        Palettes pal;
        Planes p = planesOfClass(size, 16);
        const QByteArray icon = EncodeIcon(p.mask, p.colour, 16, pal.p);
        const QByteArray cursor = EncodeCursor(p.mask, p.colour, 16, pal.p, 5, 7);
        ASSERT_EQ(cursor.size(), icon.size());
        EXPECT_EQ(le16(cursor, 2), 2);
        // In a cursor, the entry's planes and bits fields hold the hot spot x and y; the bitmap
        // header still gives the real depth.
        EXPECT_EQ(le16(cursor, 10), 5);
        EXPECT_EQ(le16(cursor, 12), 7);
        EXPECT_EQ(le16(cursor, 34), 1); // the bitmap header keeps planes and bits
        EXPECT_EQ(le16(cursor, 36), 4);
        // Everything else is the icon's.
        QByteArray same = cursor;
        // Restoring the type and the four entry bytes must give back the icon byte for byte.
        same[2] = 1;
        same.replace(10, 4, icon.mid(10, 4));
        EXPECT_EQ(same, icon);
    }
}

TEST(BitmapWriter, EveryFieldOfEverySizeAndClass) {
    for (int size : {16, 32, 48}) {
        for (int depth : {2, 16, 256, -1}) {
            SCOPED_TRACE(testing::Message() << size << " x " << size << " class " << depth);
            Palettes pal;
            Planes p = planesOfClass(size, depth);
            // A bitmap holds the composite; opaque colours as they are.
            platform::Surface composite = p.colour;
            // 256 pixels cannot hold the 257 colours of a true-colour bitmap; the writer
            // still writes what it is asked.
            if (size > 16 || depth != -1) {
                ASSERT_EQ(lumisk::ClassifyDepth(composite, false), depth);
            }
            const QByteArray f = EncodeBitmap(composite, depth, pal.p);
            const int bits = BitsOfClass.at(depth);
            ASSERT_EQ(f.size(), BitmapFileBytes.at({size, depth}));
            EXPECT_EQ(f.left(2), QByteArray("BM"));
            // The "BM" signature read as a little-endian 16-bit value.
            EXPECT_EQ(le16(f, 0), 19778);
            EXPECT_EQ(le32(f, 2), std::uint32_t(f.size()));
            EXPECT_EQ(le32(f, 6), 0u);
            // Pixel data starts after 54 header bytes plus the palette: 54 + 8, 54 + 64, 54 +
            // 1024, or 54 with no palette.
            const std::map<int, int> offsets{{1, 62}, {4, 118}, {8, 1078}, {24, 54}};
            EXPECT_EQ(le32(f, 10), std::uint32_t(offsets.at(bits)));
            EXPECT_EQ(le32(f, 14), 40u);
            EXPECT_EQ(le32(f, 18), std::uint32_t(size));
            // A bitmap has no mask plane, so its height is the plain size and not twice it.
            EXPECT_EQ(le32(f, 22), std::uint32_t(size));
            EXPECT_EQ(le16(f, 26), 1);
            EXPECT_EQ(le16(f, 28), bits);
            EXPECT_EQ(le32(f, 30), 0u);
            // The image size field counts the padded colour rows only.
            EXPECT_EQ(le32(f, 34), std::uint32_t(size * rowBytes(size, bits)));
            EXPECT_EQ(f.mid(38, 16), QByteArray(16, '\0'));
            // The palette of a .bmp starts at 54, right after the two headers.
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    ASSERT_EQ(storedColour(f, 54, offsets.at(bits), size, bits, x, y),
                              composite.GetPixel(x, y))
                        << x << "," << y;
        }
    }
}

// Unlike icons, a .bmp palette reserves no entries, so colours take indexes in the order they are
// first met, from index 0.
TEST(BitmapWriter, PaletteHasNoReservedEntries) {
    // First pixel white, second red: the bitmap palette has white at 0 and red at 1.
    Palettes pal;
    platform::Surface composite(16, 16, platform::Black);
    composite.SetPixelV(0, 0, platform::White);
    composite.SetPixelV(1, 0, 0x0000FE);
    ASSERT_EQ(lumisk::ClassifyDepth(composite, false), 256);
    const QByteArray f = EncodeBitmap(composite, 256, pal.p);
    EXPECT_EQ(paletteColour(f, 54, 0), platform::White);
    EXPECT_EQ(paletteColour(f, 54, 1), 0x0000FE);
    // Black fills the rest of the image and is met third, at (2, 0).
    EXPECT_EQ(paletteColour(f, 54, 2), platform::Black);
    EXPECT_EQ(storedIndex(f, 1078, 16, 8, 0, 0), 0);
    EXPECT_EQ(storedIndex(f, 1078, 16, 8, 1, 0), 1);
    EXPECT_EQ(storedIndex(f, 1078, 16, 8, 2, 0), 2);
}

TEST(Writers, RefuseWhatIsNotASquareDocument) {
    Palettes pal;
    platform::Surface mask(16, 16), colour(32, 32);
    // Planes of different sizes produce no bytes at all.
    EXPECT_TRUE(EncodeIcon(mask, colour, 2, pal.p).isEmpty());
    platform::Surface wide(32, 16);
    // A non-square surface produces no bitmap.
    EXPECT_TRUE(EncodeBitmap(wide, 2, pal.p).isEmpty());
    Planes p(16);
    // A class outside 2, 16, 256 and -1 yields an empty result instead of a file.
    EXPECT_TRUE(EncodeIcon(p.mask, p.colour, 3, pal.p).isEmpty()); // no such class
}
