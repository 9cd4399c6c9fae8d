// Fixed palettes, colour classes, the 256-entry palettes and their lookups.

#include "editor/document/palette.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace lumisk;
using platform::Black;
using platform::Colour;
using platform::Surface;
using platform::White;

// Checks the palette module against fixed expectations: the byte layout of the mono and
// sixteen-colour palettes, and ClassifyDepth's choice at every boundary with and without black and
// white reserved. It also covers the two ways of filling a 256-entry palette from a surface, and
// their matching index lookups. surfaceOf builds the test surfaces from explicit colour lists,
// padded with the last colour so the distinct count is exactly the list's. oddColours supplies any
// number of distinct colours that never match a standard one, and each palette entry is four
// bytes: blue, green, red and a zero.
constexpr Colour Red = 0x0000FF;

// A surface holding the colours in scanning order, the rest of it filled with the last one
// (so the count of distinct colours stays as given).
Surface surfaceOf(const std::vector<Colour>& colours, int width = 48, int height = 48) {
    // An empty list gives a black surface. The default 48 x 48 holds 2304 pixels, enough for every
    // list used here, including 1000.
    Surface s(width, height, colours.empty() ? Black : colours.back());
    s.Cls();
    for (std::size_t k = 0; k < colours.size(); ++k)
        s.SetPixelV(int(k) % width, int(k) / width, colours[k]);
    return s;
}

// n colours that are neither black, white nor one of the sixteen.
std::vector<Colour> oddColours(int n) {
    std::vector<Colour> out;
    for (int k = 0; k < n; ++k)
        out.push_back(platform::rgb(k % 256, 7, 1 + k / 256));
    return out;
}

std::vector<Colour> concat(std::vector<Colour> a, const std::vector<Colour>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(StandardPalettes, HoldTheFileBytes) {
    ModPalette p;
    FillStandardPalettes(p);
    // Two entries of four bytes: black, then white with its trailing zero.
    const std::array<std::uint8_t, 8> mono{0, 0, 0, 0, 255, 255, 255, 0};
    EXPECT_EQ(p.MonoPalette, mono);
    // blue, green, red, 0 for: black, dark red, dark green, olive, dark blue, purple, teal,
    // silver, grey, red, green, yellow, blue, magenta, cyan, white.
    const std::array<std::uint8_t, 64> sixteen{
        0,   0,   0,   0, 0,   0, 128, 0, 0,   128, 0, 0, 0,   128, 128, 0,
        128, 0,   0,   0, 128, 0, 128, 0, 128, 128, 0, 0, 192, 192, 192, 0,
        128, 128, 128, 0, 0,   0, 255, 0, 0,   255, 0, 0, 0,   255, 255, 0,
        255, 0,   0,   0, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 0};
    EXPECT_EQ(p.Palette16, sixteen);
}

struct DepthCase {
    const char* name;
    std::vector<Colour> colours;
    // The expected ClassifyDepth result with black and white reserved, then without; -1 means no
    // class fits.
    int withReserve;
    int withoutReserve;
};

TEST(ClassifyDepth, FindsTheSmallestClassAtEveryBoundary) {
    const std::vector<Colour> bw{Black, White};
    // With the reserve, 254 slots are left for colours other than black and white, whether or not
    // those two appear. So 255 odd colours fail with the reserve even with no black or white,
    // while without it up to 256 distinct colours of any kind fit.
    const std::vector<DepthCase> cases{
        {"all black", {Black}, 2, 2},
        {"all white", {White}, 2, 2},
        {"black and white", bw, 2, 2},
        {"red added", {Black, White, Red}, 16, 16},
        {"all sixteen", std::vector<Colour>(StandardColors16.begin(), StandardColors16.end()), 16,
         16},
        {"0x0000FE added", {Black, White, Red, 0x0000FE}, 256, 256},
        {"silver and one off it", {0xC0C0C0, 0xC0C0C1}, 256, 256},
        // With reserve only the colours besides black and white count: 254 fit, 255 do not.
        {"254 besides black and white", concat(bw, oddColours(254)), 256, 256},
        {"255 besides black and white", concat(bw, oddColours(255)), -1, -1},
        {"255 without black or white", oddColours(255), -1, 256},
        {"256 without black or white", oddColours(256), -1, 256},
        {"257 without black or white", oddColours(257), -1, -1},
        {"254 odd plus black: 255 in all", concat({Black}, oddColours(254)), 256, 256},
        {"255 odd plus black: 256 in all", concat({Black}, oddColours(255)), -1, 256},
        {"255 odd plus black and white: 257", concat(bw, oddColours(255)), -1, -1},
        {"far too many", oddColours(1000), -1, -1},
    };
    // Each case is laid out on a fresh 48 x 48 surface and classified both ways.
    for (const DepthCase& c : cases) {
        const Surface s = surfaceOf(c.colours);
        EXPECT_EQ(ClassifyDepth(s, true), c.withReserve) << c.name;
        EXPECT_EQ(ClassifyDepth(s, false), c.withoutReserve) << c.name;
    }
}

// 37 is odd, so k * 37 mod 256 runs through all 256 indices, and each colour fills 9 of the 2304
// pixels. Overwriting one pixel with a new colour therefore removes no old colour and makes
// exactly 257.
TEST(ClassifyDepth, CountsEachColourOnceWhereverItRepeats) {
    // 256 colours, each repeated across the surface in a scattered order.
    const std::vector<Colour> colours = oddColours(256);
    Surface s(48, 48, Black);
    for (int k = 0; k < 48 * 48; ++k)
        s.SetPixelV(k % 48, k / 48, colours[(k * 37) % 256]);
    EXPECT_EQ(ClassifyDepth(s, false), 256);
    EXPECT_EQ(ClassifyDepth(s, true), -1);
    s.SetPixelV(47, 47, 0x010203); // a 257th, in the very last pixel
    EXPECT_EQ(ClassifyDepth(s, false), -1);
}

// Reads entry i of the raw palette bytes as a Colour.
Colour entry(const ModPalette& p, int i) {
    return PaletteEntry(p.Palette256.data(), i);
}

// Black goes to entry 0 and white to entry 255 whatever the surface holds. Other colours fill from
// 1 in scanning order, each once, and every unused entry is black with a zero fourth byte. The 4 x
// 2 surface pads its last three pixels with the already listed 0x00FF00.
TEST(Palette256, IconPaletteReservesBlackAndWhite) {
    ModPalette p;
    p.Palette256.fill(0xAB); // stale content must go
    BuildIconPalette(p, surfaceOf({White, Red, Black, Red, 0x00FF00}, 4, 2));
    EXPECT_EQ(entry(p, 0), Black);
    EXPECT_EQ(entry(p, 255), White);
    EXPECT_EQ(entry(p, 1), Red);
    EXPECT_EQ(entry(p, 2), 0x00FF00);
    for (int i = 3; i < 255; ++i)
        ASSERT_EQ(entry(p, i), Black) << i;
    for (int i = 0; i < 1024; i += 4)
        ASSERT_EQ(p.Palette256[i + 3], 0) << i;
    EXPECT_EQ(p.Palette256[1020], 255);
    EXPECT_EQ(p.Palette256[1021], 255);
    EXPECT_EQ(p.Palette256[1022], 255);

    EXPECT_EQ(IndexInIconPalette256(p, Black, 9), 0);
    EXPECT_EQ(IndexInIconPalette256(p, White, 9), 255);
    EXPECT_EQ(IndexInIconPalette256(p, Red, 9), 1);
    EXPECT_EQ(IndexInIconPalette256(p, 0x00FF00, 9), 2);
    EXPECT_EQ(IndexInIconPalette256(p, 0x123456, 9), 9); // no entry: the previous index
}

// Unlike the icon palette, black and white get no fixed slots: every distinct colour, those two
// included, takes the next entry in scanning order.
TEST(Palette256, BitmapPaletteListsEveryColourInScanningOrder) {
    ModPalette p;
    p.Palette256.fill(0xAB);
    BuildBitmapPalette(p, surfaceOf({White, Red, Black, Red, 0x00FF00}, 4, 2));
    EXPECT_EQ(entry(p, 0), White);
    EXPECT_EQ(entry(p, 1), Red);
    EXPECT_EQ(entry(p, 2), Black);
    EXPECT_EQ(entry(p, 3), 0x00FF00);
    for (int i = 4; i < 256; ++i)
        ASSERT_EQ(entry(p, i), Black) << i;
    for (int i = 0; i < 1024; i += 4)
        ASSERT_EQ(p.Palette256[i + 3], 0) << i;

    EXPECT_EQ(IndexInBitmapPalette256(p, White, 7), 0);
    EXPECT_EQ(IndexInBitmapPalette256(p, Red, 7), 1);
    EXPECT_EQ(IndexInBitmapPalette256(p, Black, 7), 2); // its own entry, not an unused one
    EXPECT_EQ(IndexInBitmapPalette256(p, 0x00FF00, 7), 3);
}

// 302 distinct colours, black and white first. The icon palette takes colours[2] to colours[255]
// into entries 1 to 254, so colours[255] sits at 254 and colours[256] is absent, giving the
// fallback 3. The bitmap palette takes colours[0] to colours[255] and drops the rest without
// error.
TEST(Palette256, BuildsStopSilentlyWhenFull) {
    const std::vector<Colour> colours = concat({Black, White}, oddColours(300));
    const Surface s = surfaceOf(colours);

    ModPalette icon;
    BuildIconPalette(icon, s);
    for (int i = 1; i <= 254; ++i)
        ASSERT_EQ(entry(icon, i), colours[std::size_t(i) + 1]) << i;
    EXPECT_EQ(entry(icon, 255), White);
    EXPECT_EQ(IndexInIconPalette256(icon, colours[255], 3), 254);
    EXPECT_EQ(IndexInIconPalette256(icon, colours[256], 3), 3);

    ModPalette bitmap;
    BuildBitmapPalette(bitmap, s);
    for (int i = 0; i <= 255; ++i)
        ASSERT_EQ(entry(bitmap, i), colours[std::size_t(i)]) << i;
    for (int i = 0; i <= 255; ++i)
        ASSERT_EQ(IndexInBitmapPalette256(bitmap, colours[std::size_t(i)], -5), i) << i;
}

// The sixteen-colour index follows the order of the file bytes, 0 for black through 15 for white.
TEST(Palette16, IndexIsTheFilePaletteOrder) {
    ModPalette p;
    FillStandardPalettes(p);
    const Colour inOrder[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(IndexInPalette16(p, inOrder[i], 99), i) << i;
    EXPECT_EQ(IndexInPalette16(p, 0x0000FE, 11), 11); // no match keeps the previous index
}

} // namespace
