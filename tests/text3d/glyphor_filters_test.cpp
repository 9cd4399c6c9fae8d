// The three filters: against their plain transcriptions on random pictures, and the behaviours
// a user sees.

#include "filter_reference.h"
#include "glyphor_fixture.h"

#include <random>

using namespace glyphortest;
using glyphor::PixelBuffer;

namespace {

// The same seed always gives the same buffer; random cells get an opaque fourth byte, and with
// fewValues each cell is one of the five palette entries.
PixelBuffer randomBuffer(int w, int h, unsigned seed, bool fewValues) {
    std::mt19937 rng(seed);
    PixelBuffer b{w, h, std::vector<std::uint32_t>(std::size_t(w) * h)};
    // Few distinct values make DePixel's equalities and common bits happen often.
    const std::uint32_t palette[] = {0xFF000000, 0xFFFFFFFF, 0xFF80FF01, 0xFF8181FF, 0xFF010203};
    for (auto& cell : b.cells)
        cell = fewValues ? palette[rng() % 5] : (rng() | 0xFF000000u);
    return b;
}

struct FilterCase {
    const char* name;
    void (*fast)(PixelBuffer&);
    void (*reference)(PixelBuffer&);
};

class FilterAgainstReference : public testing::TestWithParam<FilterCase> {};

// Sizes 1 and 3 fall below the filtered range, 4 x 4 filters only pixel (2, 2), and the rest mix
// odd and even sizes; each size runs once with random and once with palette cells, each on a fresh
// seed.
TEST_P(FilterAgainstReference, MatchesOnEverySize) {
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {3, 3}, {4, 4}, {4, 9}, {5, 7}, {37, 23}, {64, 64}};
    unsigned seed = 1;
    for (const auto& size : sizes)
        for (const bool few : {false, true}) {
            PixelBuffer fast = randomBuffer(size.w, size.h, seed++, few);
            // Both filters start from identical copies, so any differing cell comes from the
            // filters themselves.
            PixelBuffer slow = fast;
            GetParam().fast(fast);
            GetParam().reference(slow);
            ASSERT_EQ(fast.cells, slow.cells) << size.w << "x" << size.h << " few " << few;
        }
}

// The lambda names each instance after its filter, so a failure reads as .../Blur rather than as
// an index.
INSTANTIATE_TEST_SUITE_P(Filters, FilterAgainstReference,
                         testing::Values(FilterCase{"Monochrome", glyphor::Monochrome,
                                                    referenceMonochrome},
                                         FilterCase{"Blur", glyphor::Blur, referenceBlur},
                                         FilterCase{"DePixel", glyphor::DePixel, referenceDePixel}),
                         [](const auto& info) { return std::string(info.param.name); });

PixelBuffer uniform(int w, int h, std::uint32_t value) {
    return {w, h, std::vector<std::uint32_t>(std::size_t(w) * h, value)};
}

TEST(Monochrome, GreyIsLeftAsItIsAndColourGoesByLuminance) {
    PixelBuffer greys{256, 1, {}};
    // Every grey level from 0 to 255: with weights summing to one, rounding returns the same
    // value.
    for (std::uint32_t v = 0; v < 256; ++v)
        greys.cells.push_back(0xFF000000u | v << 16 | v << 8 | v);
    const PixelBuffer before = greys;
    glyphor::Monochrome(greys);
    EXPECT_EQ(greys.cells, before.cells);

    // Pure red, green and blue: 0.3, 0.59 and 0.11 of 255, rounded.
    PixelBuffer colours{3, 1, {0x00FF0000u, 0x0000FF00u, 0x000000FFu}};
    // Red: 0.3 x 255 = 76.5, rounded to even 76 = 0x4C; green 150.45 gives 150 = 0x96; blue 28.05
    // gives 28 = 0x1C. The zero fourth byte is kept.
    glyphor::Monochrome(colours);
    EXPECT_EQ(colours.cells, (std::vector<std::uint32_t>{0x004C4C4Cu, 0x00969696u, 0x001C1C1Cu}));
}

TEST(Blur, UniformPictureIsUnchanged) {
    for (std::uint32_t value : {0xFF000000u, 0xFF123456u, 0xFFFFFFFFu}) {
        // The mean of eight equal neighbours is the value itself, so nothing moves.
        PixelBuffer b = uniform(30, 20, value);
        glyphor::Blur(b);
        EXPECT_EQ(b.cells, uniform(30, 20, value).cells);
    }
}

TEST(Blur, SingleBlackPixelSpreadsOnlyToWhatComesBeforeIt) {
    PixelBuffer b = uniform(9, 9, 0xFFFFFFFFu);
    b.at(4, 4) = 0xFF000000u;
    glyphor::Blur(b);
    auto grey = [&](int x, int y) { return int(b.at(x, y) & 0xFF); };
    // Visited before the black pixel, with it still black: 7 x 255 / 8.
    EXPECT_EQ(grey(3, 3), 223);
    // Sum 6 x 255 + 223 + 0 = 1753, and 1753 / 8 rounds to 219.
    EXPECT_EQ(grey(3, 4), 219); // also sees (3, 3) already darkened
    // Sum 255 + 223 + 219 + 251 + 0 + 3 x 255 = 1713, rounding to 214; (4, 2) had already become
    // 251 from seeing (3, 3) at 223.
    EXPECT_EQ(grey(4, 3), 214); // (4, 2) before it was darkened by (3, 3)
    // The pixel itself turns light grey, and what follows sees only lightened values.
    EXPECT_GT(grey(4, 4), 200);
    EXPECT_LT(grey(4, 4), 255);
    EXPECT_GT(grey(5, 5), grey(3, 3));
    EXPECT_GT(grey(5, 3), grey(3, 5));
    // Channels stay equal, and the untouched border is white.
    EXPECT_EQ(b.at(4, 4) & 0xFFFFFF, 0x010101u * grey(4, 4));
    // The loops cover only 2 to 7 on a 9 x 9 picture, so columns and rows 0, 1 and 8 stay white.
    for (int i = 0; i < 9; ++i)
        for (const auto& [x, y] : {std::pair{0, i}, {1, i}, {8, i}, {i, 0}, {i, 1}, {i, 8}})
            EXPECT_EQ(b.at(x, y), 0xFFFFFFFFu);
}

TEST(DePixel, BlackStaysAndAStrayPixelOnWhiteGoes) {
    PixelBuffer black = uniform(12, 10, 0xFF000000u);
    // Every channel is 0, so a is 0 and no pixel is replaced.
    glyphor::DePixel(black);
    EXPECT_EQ(black.cells, uniform(12, 10, 0xFF000000u).cells);

    PixelBuffer stray = uniform(12, 10, 0xFFFFFFFFu);
    stray.at(5, 4) = 0xFF102030u;
    // At (5, 4) all seven neighbours are 255 and the diagonals are equal, so each channel takes
    // the white of (4, 3); any pixel near the stray that is replaced takes a white diagonal too.
    glyphor::DePixel(stray);
    EXPECT_EQ(stray.cells, uniform(12, 10, 0xFFFFFFFFu).cells);
}

TEST(Filters, PicturesBelowFourPixelsAreUnchanged) {
    for (auto filter : {glyphor::Blur, glyphor::DePixel})
        for (const auto& [w, h] : {std::pair{3, 50}, {50, 3}, {1, 1}, {3, 3}}) {
            PixelBuffer b = randomBuffer(w, h, 99, false);
            const PixelBuffer before = b;
            filter(b);
            EXPECT_EQ(b.cells, before.cells) << w << "x" << h;
        }
}

TEST(PixelBuffer, RowZeroIsTheBottomAndTheFourthByteIsKept) {
    const QImage image = picture(3, 2, [](int x, int y) {
        return y == 0 ? platform::rgb(255, 0, 0) : platform::rgb(0, 0, 10 * x);
    });
    // readBuffer flips rows: image row 1, the bottom, becomes buffer row 0, so (2, 0) holds blue
    // 10 x 2 = 20 = 0x14.
    PixelBuffer b = glyphor::readBuffer(image);
    ASSERT_EQ(b.W, 3);
    ASSERT_EQ(b.H, 2);
    EXPECT_EQ(b.at(0, 1) & 0xFFFFFF, 0xFF0000u); // the top row, red
    EXPECT_EQ(b.at(2, 0) & 0xFFFFFF, 0x000014u); // the bottom row, blue 20
    // writeBuffer reverses the flip and gives back the original image.
    EXPECT_EQ(firstDifference(glyphor::writeBuffer(b), image), "");
}

TEST(ApplyFilter, ChangesThePersistentPictureOnlyForAChosenEntry) {
    platform::Surface surface;
    surface.setImage(
        picture(20, 20, [](int x, int y) { return platform::rgb(x * 12, y * 12, 77); }));
    const QImage before = surface.image().copy();
    // NoFilter must leave the image as it was; the monochrome entry must match the reference run
    // through the same read and write conversion.
    glyphor::ApplyFilter(surface, glyphor::NoFilter);
    EXPECT_EQ(firstDifference(surface.image(), before), "");
    glyphor::ApplyFilter(surface, glyphor::FilterMonochrome);
    PixelBuffer expected = glyphor::readBuffer(before);
    referenceMonochrome(expected);
    EXPECT_EQ(firstDifference(surface.image(), glyphor::writeBuffer(expected)), "");
}

} // namespace
