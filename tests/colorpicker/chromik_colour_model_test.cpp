// The colour model: byte split, precision steps, text forms, parsers with their overflow rule,
// the named colours and the system grid, and the gradient.

#include "colorpicker/colour_model.h"
#include "colorpicker/colour_tables.h"
#include "support/param_names.h"
#include "tint_reference.h"

#include <QSet>
#include <gtest/gtest.h>
#include <optional>

using namespace chromik;

namespace {

// A Colour keeps red in its low byte and blue in its third, so 0x000080FF is red 255, green 128,
// blue 0.
constexpr Colour orange = 0x000080FF; // RGB 255,128,0

struct QuantizeCase {
    int step;
    int in;
    int out;
};

void PrintTo(const QuantizeCase& c, std::ostream* os) {
    *os << "step " << c.step << ": " << c.in << " -> " << c.out;
}

class QuantizeChannelTest : public testing::TestWithParam<QuantizeCase> {};

TEST_P(QuantizeChannelTest, MapsToTheStepGrid) {
    const auto& c = GetParam();
    EXPECT_EQ(QuantizeChannel(c.in, c.step), c.out) << "step " << c.step << " value " << c.in;
}

// Step 8 rounds down to a multiple of 8, except that 255 stays 255. Step 51 rounds down to a
// multiple of 51, so 100 → 51 and 203 → 153, but 254 and 255 both give 255.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, QuantizeChannelTest,
    testing::Values(QuantizeCase{1, 0, 0}, QuantizeCase{1, 254, 254}, QuantizeCase{1, 255, 255},
                    QuantizeCase{8, 7, 0}, QuantizeCase{8, 8, 8}, QuantizeCase{8, 247, 240},
                    QuantizeCase{8, 248, 248}, QuantizeCase{8, 254, 248}, QuantizeCase{8, 255, 255},
                    QuantizeCase{51, 50, 0}, QuantizeCase{51, 51, 51}, QuantizeCase{51, 100, 51},
                    QuantizeCase{51, 101, 51}, QuantizeCase{51, 102, 102},
                    QuantizeCase{51, 203, 153}, QuantizeCase{51, 204, 204},
                    QuantizeCase{51, 205, 204}, QuantizeCase{51, 253, 204},
                    QuantizeCase{51, 254, 255}, QuantizeCase{51, 255, 255}),
    [](const testing::TestParamInfo<QuantizeCase>& info) {
        // Joining step and input, for example "step51_in254", gives each case a distinct name.
        return "step" + std::to_string(info.param.step) + "_in" + std::to_string(info.param.in);
    });

TEST(QuantizeChannel, EveryValueLandsOnTheModeLevels) {
    const QSet<int> webLevels = {0, 51, 102, 153, 204, 255};
    for (int x = 0; x <= 255; ++x) {
        EXPECT_EQ(QuantizeChannel(x, 1), x);
        const int high = QuantizeChannel(x, 8);
        EXPECT_TRUE(high % 8 == 0 || high == 255) << x;
        EXPECT_LE(high, x) << x; // 16-bit never rounds up except to reach 255
        EXPECT_TRUE(webLevels.contains(QuantizeChannel(x, 51))) << x;
    }
}

// Only the low 24 bits survive. 16777216 is 0x01000000, so it becomes 0, and the 0x7F of
// 0x7F123456 is dropped.
TEST(QuantizeColor, QuantisesEachChannelAndDropsHighBits) {
    EXPECT_EQ(QuantizeColor(platform::rgb(254, 100, 253), 51), platform::rgb(255, 51, 204));
    EXPECT_EQ(QuantizeColor(platform::rgb(255, 254, 9), 8), platform::rgb(255, 248, 8));
    EXPECT_EQ(QuantizeColor(0x7F123456, 1), 0x00123456);
    EXPECT_EQ(QuantizeColor(16777216, 1), 0); // blue 256 is not a colour: the carry goes
}

TEST(ColourBytes, SplitAndInvert) {
    const Bytes b = SplitBytes(0x00FF8000);
    EXPECT_EQ(b.R, 0x00);
    EXPECT_EQ(b.G, 0x80);
    EXPECT_EQ(b.B, 0xFF);
    // Inverting flips all 24 colour bits: 0x00FF8000 becomes 0x00007FFF, and inverting twice gives
    // the input back.
    EXPECT_EQ(InvertColor(0x00FF8000), 0x00007FFF);
    EXPECT_EQ(InvertColor(platform::White), platform::Black);
    EXPECT_EQ(InvertColor(InvertColor(0x00123456)), 0x00123456);
}

// FormatHex and FormatTriplet both write red first, so 0x000A0B0C prints as "#0C0B0A", and
// Condense removes every space.
TEST(ColourText, Formats) {
    EXPECT_EQ(FormatLong(platform::White), "16777215");
    EXPECT_EQ(FormatLong(0), "0");
    EXPECT_EQ(FormatHex(orange), "#FF8000");
    EXPECT_EQ(FormatHex(0x000A0B0C), "#0C0B0A");
    EXPECT_EQ(FormatTriplet(orange), "255,128,0");
    EXPECT_EQ(FormatTriplet(0x00FF8000), "0,128,255");
    EXPECT_EQ(Condense(" 12 3 "), "123");
}

struct ParseCase {
    const char* text;
    std::optional<Colour> expected; // nullopt: does not fit 32 bits
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

std::string parseCaseName(const testing::TestParamInfo<ParseCase>& info) {
    return testsupport::caseName(info.index, info.param.text);
}

class ParseLongTest : public testing::TestWithParam<ParseCase> {};
class ParseHexTest : public testing::TestWithParam<ParseCase> {};
class ParseTripletTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseLongTest, Parses) {
    EXPECT_EQ(ParseLong(QString::fromUtf8(GetParam().text)), GetParam().expected);
}
TEST_P(ParseHexTest, Parses) {
    EXPECT_EQ(ParseHex(QString::fromUtf8(GetParam().text)), GetParam().expected);
}
TEST_P(ParseTripletTest, Parses) {
    EXPECT_EQ(ParseTriplet(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// Spaces are removed before parsing, and reading stops at the first character that is not a digit.
// Halves round to even, so 2.5 → 2 and 3.5 → 4. That rounding is why 2147483647.5 overflows, while
// −2147483648 still fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseLongTest,
    testing::Values(ParseCase{"16711680", 0x00FF0000}, ParseCase{"", 0}, ParseCase{"abc", 0},
                    ParseCase{" 1 6 ", 16}, ParseCase{"12abc", 12}, ParseCase{"2.5", 2},
                    ParseCase{"3.5", 4}, ParseCase{"-5", -5}, ParseCase{"2147483647", 2147483647},
                    ParseCase{"2147483647.4", 2147483647}, ParseCase{"2147483647.5", std::nullopt},
                    ParseCase{"2147483648", std::nullopt},
                    ParseCase{"99999999999999999999999", std::nullopt},
                    ParseCase{"-2147483648", -2147483647 - 1},
                    ParseCase{"-2147483649", std::nullopt}),
    parseCaseName);

// After one '#' is dropped, the text is read in two-digit pairs from the left, with pair k
// becoming byte k, red first, and a pair that is not hex counting as 0. "#FF8" gives red FF and
// green 08. A fourth pair of 80 or more overflows a signed 32-bit value, as does any nonzero fifth
// pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseHexTest,
    testing::Values(ParseCase{"#ff8000", orange}, ParseCase{"FF8000", orange},
                    ParseCase{"# FF 80 00", orange}, ParseCase{"#F", 15}, ParseCase{"#GG0000", 0},
                    ParseCase{"#GG8000", 0x00008000}, ParseCase{"#FF8", 0x000008FF},
                    ParseCase{"#", 0}, ParseCase{"", 0},
                    ParseCase{"##FF", 0x00000F00}, // only one "#" is dropped
                    ParseCase{"#FFFFFF7F", 0x7FFFFFFF}, ParseCase{"#FFFFFF80", std::nullopt},
                    ParseCase{"#00000000000000", 0}, ParseCase{"#0000000001", std::nullopt}),
    parseCaseName);

// Comma-separated fields are weighted by 1, 256, 65536 and so on, with a field that is not a
// number counting as 0. "x,1," gives 0 + 1 × 256 = 256. A fourth field of 128 or more overflows,
// and so does a 1 in the ninth field, while any number of empty fields stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTripletTest,
    testing::Values(ParseCase{"255,128,0", orange}, ParseCase{"255, 128 ,0", orange},
                    ParseCase{"", 0}, ParseCase{",,,", 0}, ParseCase{"256,0,0", 256},
                    ParseCase{"0,0,255", 0x00FF0000}, ParseCase{"x,1,", 256},
                    ParseCase{"255,255,255,127", 0x7FFFFFFF}, ParseCase{"0,0,0,128", std::nullopt},
                    ParseCase{"1e300", std::nullopt},
                    ParseCase{
                        ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"
                        ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"
                        ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
                        0},
                    ParseCase{",,,,,,,,1", std::nullopt}),
    parseCaseName);

// Entry 0 is the placeholder with value −1, followed by 140 distinct names in strictly increasing
// byte order.
TEST(NamedColors, TableShapeAndSpelling) {
    const auto names = NamedColors();
    ASSERT_EQ(names.size(), 141u);
    EXPECT_STREQ(names[0].name, "[not in the list]");
    EXPECT_EQ(names[0].value, -1);
    EXPECT_STREQ(names[1].name, "aliceblue");
    EXPECT_EQ(names[1].value, platform::rgb(0xF0, 0xF8, 0xFF));
    EXPECT_STREQ(names[140].name, "yellowgreen");
    EXPECT_EQ(names[140].value, platform::rgb(0x9A, 0xCD, 0x32));
    // The spellings the list keeps.
    QSet<QString> all;
    for (size_t k = 1; k < names.size(); ++k)
        all.insert(QString::fromLatin1(names[k].name));
    EXPECT_EQ(all.size(), 140);
    for (const char* kept : {"cornflower", "fuchia", "lightgrey", "magenta", "cyan"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(kept))) << kept;
    for (const char* absent : {"cornflowerblue", "fuchsia", "lightgray", "grey", "darkgrey"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(absent))) << absent;
    for (size_t k = 2; k < names.size(); ++k)
        EXPECT_LT(qstrcmp(names[k - 1].name, names[k].name), 0) << names[k].name;
}

// FindColorName returns the lowest index whose value matches, or 0 when nothing does. So
// 0x00FFFF00 finds "aqua" at index 3, and a value shared with a later entry always finds the
// earlier name.
TEST(NamedColors, FirstMatchWins) {
    const auto names = NamedColors();
    EXPECT_EQ(FindColorName(0x00FFFF00), 3);
    EXPECT_STREQ(names[3].name, "aqua");
    const int fuchsia = FindColorName(platform::rgb(255, 0, 255));
    EXPECT_STREQ(names[fuchsia].name, "fuchia");
    EXPECT_EQ(FindColorName(0x00010203), 0);
    EXPECT_EQ(FindColorName(-1), 0); // the placeholder is never a match
    EXPECT_STREQ(names[FindColorName(0x00FF0000)].name, "blue");
    EXPECT_STREQ(names[FindColorName(platform::rgb(0xD3, 0xD3, 0xD3))].name, "lightgrey");
    // Every name is found at its own index unless an earlier name has the same value.
    for (int k = 1; k <= NamedColorCount; ++k) {
        const int found = FindColorName(names[k].value);
        EXPECT_LE(found, k);
        EXPECT_EQ(names[found].value, names[k].value);
    }
}

// Indices 0 and 225 lie outside the grid. Every channel is a multiple of 51, which allows at most
// 6 × 6 × 6 = 216 colours, and all 216 must appear, with white counted nine times.
TEST(SystemColorGrid, HoldsTheWebSafeColoursInItsOrder) {
    EXPECT_EQ(SystemColorGrid(0), platform::NoColour);
    EXPECT_EQ(SystemColorGrid(225), platform::NoColour);
    EXPECT_EQ(SystemColorGrid(1), platform::White);
    EXPECT_EQ(SystemColorGrid(2), platform::rgb(0xCC, 0x66, 0x00));
    EXPECT_EQ(SystemColorGrid(112), platform::Black);
    EXPECT_EQ(SystemColorGrid(170), platform::rgb(0xFF, 0, 0));
    EXPECT_EQ(SystemColorGrid(223), platform::rgb(0x99, 0x99, 0x66));
    EXPECT_EQ(SystemColorGrid(224), platform::White);
    QSet<Colour> distinct;
    int whites = 0;
    for (int j = 1; j <= SystemColorGridSize; ++j) {
        const Colour c = SystemColorGrid(j);
        distinct.insert(c);
        if (c == platform::White) ++whites;
        for (int channel : {platform::red(c), platform::green(c), platform::blue(c)})
            EXPECT_EQ(channel % 51, 0) << j;
    }
    EXPECT_EQ(distinct.size(), 216);
    EXPECT_EQ(whites, 9);
}

TEST(GradientColor, EndsAndMidpoints) {
    const Colour c1 = platform::rgb(10, 200, 30);
    const Colour c2 = platform::rgb(250, 0, 31);
    EXPECT_EQ(GradientColor(c1, c2, 0, 1), c1);
    EXPECT_EQ(GradientColor(c1, c2, 255, 1), c2);
    EXPECT_EQ(GradientColor(platform::Black, platform::White, 128, 1),
              platform::rgb(128, 128, 128));
    EXPECT_EQ(GradientColor(platform::Black, platform::White, 127, 1),
              platform::rgb(127, 127, 127));
    // (127 x 255 + 128 x 0) / 255 = 127 exactly; 1 over 255 steps stays 0 until the middle.
    EXPECT_EQ(GradientColor(platform::White, platform::Black, 128, 1),
              platform::rgb(127, 127, 127));
    // The blend rounds to the nearest value: moving from 0 to 1, position 127 gives 127/255 ≈
    // 0.498 → 0, and 128 gives ≈ 0.502 → 1.
    EXPECT_EQ(GradientColor(platform::Black, platform::rgb(1, 0, 0), 127, 1), platform::Black);
    EXPECT_EQ(GradientColor(platform::Black, platform::rgb(1, 0, 0), 128, 1),
              platform::rgb(1, 0, 0));
    // The quantiser applies to every step.
    EXPECT_EQ(GradientColor(platform::Black, platform::White, 128, 51),
              platform::rgb(102, 102, 102));
    EXPECT_EQ(GradientColor(platform::Black, platform::White, 254, 8),
              platform::rgb(248, 248, 248));
}

// The tint square against the exact integer form of its formula.
using chromiktest::exactTint;

// ASSERT stops at the first mismatching pixel instead of reporting up to 65536 failures for each
// colour.
TEST(TintSquarePixel, MatchesTheExactFormulaEverywhere) {
    for (Colour c : {platform::rgb(49, 58, 74), platform::rgb(76, 82, 255), platform::White}) {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const Colour p = TintSquarePixel(c, x, y, 1);
                ASSERT_EQ(platform::red(p), exactTint(platform::red(c), x, y)) << x << "," << y;
                ASSERT_EQ(platform::green(p), exactTint(platform::green(c), x, y));
                ASSERT_EQ(platform::blue(p), exactTint(platform::blue(c), x, y));
            }
    }
}

TEST(TintSquarePixel, Corners) {
    const Colour c = platform::rgb(200, 100, 50);
    EXPECT_EQ(TintSquarePixel(c, 0, 0, 1), platform::White);     // left column white
    EXPECT_EQ(TintSquarePixel(c, 0, 255, 1), platform::White);   // bottom row starts white
    EXPECT_EQ(TintSquarePixel(c, 255, 255, 1), platform::Black); // and ends black
    EXPECT_EQ(TintSquarePixel(c, 255, 0, 1), c);                 // top right is the colour
    EXPECT_EQ(TintSquarePixel(c, 255, 0, 51), platform::rgb(153, 51, 0));
    // Along the bottom row the square runs from white to black, so x = 128 gives 127 in every
    // channel.
    EXPECT_EQ(TintSquarePixel(c, 128, 255, 1), platform::rgb(127, 127, 127));
}

} // namespace
