// The pictures of the main window: graph curves, test patterns, the grey background and the
// display-mode texts.

#include "gamma/panel_pictures.h"

#include <gtest/gtest.h>

using namespace rampel;

namespace {

// For each choice of top channel the neutral ramp is drawn into a 131 x 131 picture. The probes
// imply that entry i holds i * 256 and lands at x = i / 2, y = 128 - i / 2. For example, entry 128
// holds 32768 and lands at (64, 64), and entry 254 lands at (127, 1). Because all three channels
// share that diagonal, only the colour of the channel drawn last shows there.
TEST(Graph, NeutralCurvesRunCornerToCornerWithTheTopChannelLast) {
    for (int top = 0; top < 3; ++top) {
        const QImage graph = drawGraph(platform::neutralRamp(), top);
        ASSERT_EQ(graph.size(), QSize(131, 131));
        // All three curves lie on one line: the one drawn last colours it.
        const QRgb expected = qRgb(top == 0 ? 255 : 0, top == 1 ? 255 : 0, top == 2 ? 255 : 0);
        EXPECT_EQ(graph.pixel(0, 128), expected);            // entry 0 at y 128
        EXPECT_EQ(graph.pixel(127, 1), expected);            // entry 254 = 65024 -> y 1
        EXPECT_EQ(graph.pixel(64, 64), expected);            // entry 128 = 32768 -> y 64
        // Entry 255 would land at (128, 0), but that pixel keeps the white background.
        EXPECT_EQ(graph.pixel(128, 0), qRgb(255, 255, 255)); // entry 255 is not plotted
        // A point off the diagonal shows that nothing but the curves is drawn.
        EXPECT_EQ(graph.pixel(10, 10), qRgb(255, 255, 255));
    }
}

// The ramp is laid out red 0..255, green 256..511 and blue 512..767, so zeroing 512..767 flattens
// only blue onto the bottom row, y 128. Red is drawn last here, so it covers the diagonal at (64,
// 64) while blue stays visible at (64, 128).
TEST(Graph, EachChannelHasItsOwnCurveAndAFailedReadLiesAtZero) {
    platform::GammaRamp ramp = platform::neutralRamp();
    for (int i = 0; i < 256; ++i)
        ramp[size_t(512 + i)] = 0; // blue flat at 0
    const QImage graph = drawGraph(ramp, 0);
    EXPECT_EQ(graph.pixel(64, 128), qRgb(0, 0, 255));
    EXPECT_EQ(graph.pixel(64, 64), qRgb(255, 0, 0));
    // With no ramp read, the curves lie flat at zero. Green is on top with top = 1, and the
    // diagonal stays empty.
    const QImage unread = drawGraph(std::nullopt, 1);
    EXPECT_EQ(unread.pixel(64, 128), qRgb(0, 255, 0));
    EXPECT_EQ(unread.pixel(64, 64), qRgb(255, 255, 255));
}

// Each ramp is asked for with top 0, 1, 2 twice over, and every kept picture must equal a fresh
// drawing. The neutral ramp comes back after the flat and unread ones, so a picture kept from an
// earlier ramp would fail.
TEST(Graph, KeptPicturesMatchFreshDrawingsAndFollowTheRamp) {
    GraphPictures graphs;
    platform::GammaRamp flat = platform::neutralRamp();
    for (int i = 0; i < 256; ++i)
        flat[size_t(256 + i)] = 0; // green flat at 0
    const std::optional<platform::GammaRamp> ramps[] = {platform::neutralRamp(), flat, std::nullopt,
                                                        platform::neutralRamp()};
    for (const std::optional<platform::GammaRamp>& ramp : ramps)
        for (int turn = 0; turn < 6; ++turn)
            EXPECT_EQ(graphs.graph(ramp, turn % 3), drawGraph(ramp, turn % 3)) << "turn " << turn;
    // A ramp of zeros and an unread one give the same picture.
    EXPECT_EQ(graphs.graph(platform::GammaRamp{}, 2), drawGraph(std::nullopt, 2));
}

// The entry selects the pattern, and (x, y) is the probed pixel. Only the low 24 bits of the
// expected colour are compared.
struct PatternCase {
    const char* name;
    int entry;
    int x, y;
    QRgb expected;
};

class Pattern : public testing::TestWithParam<PatternCase> {};

TEST_P(Pattern, HasItsColourAt) {
    const QImage image = drawPattern(GetParam().entry);
    ASSERT_EQ(image.size(), QSize(131, 107));
    // Masking with 0xFFFFFF drops the alpha byte, so only red, green and blue must match.
    EXPECT_EQ(image.pixel(GetParam().x, GetParam().y) & 0xFFFFFF, GetParam().expected & 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Pattern,
    testing::Values(PatternCase{"MixRedCorner", 0, 0, 0, qRgb(255, 0, 0)},
                    PatternCase{"MixCyanCorner", 0, 130, 106, qRgb(0, 255, 255)},
                    PatternCase{"MixCentreBlendsAllFour", 0, 65, 53, qRgb(64, 128, 128)},
                    PatternCase{"BarWhiteTop", 1, 0, 24, qRgb(255, 255, 255)},
                    PatternCase{"BarRed", 1, 0, 25, qRgb(255, 0, 0)},
                    PatternCase{"BarGreen", 1, 0, 52, qRgb(0, 255, 0)},
                    PatternCase{"BarBlueMid", 1, 65, 106, qRgb(0, 0, 128)},
                    PatternCase{"CmyMagentaBand", 2, 130, 60, qRgb(255, 2, 255)},
                    PatternCase{"GammaRowStart", 3, 0, 50, qRgb(255, 255, 255)},
                    PatternCase{"GammaRowEnd", 3, 130, 50, qRgb(2, 2, 2)},
                    PatternCase{"CyanRow", 7, 0, 0, qRgb(0, 255, 255)},
                    PatternCase{"YellowRow", 9, 131 / 2, 3, qRgb(128, 128, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// 253.05 is 255 * 130 / 131, so the level falls linearly over 131 columns, from 255 at column 0 to
// 0 at column 131.
TEST(Pattern, LevelRunsFrom255To0) {
    EXPECT_EQ(patternLevel(0), 255);
    EXPECT_EQ(patternLevel(131), 0);
    EXPECT_EQ(patternLevel(1), 253); // 253.05
}

// The grey is 255 - 100 * y / height. At y 200 of 400 that is 255 - 50 = 205, and at y 399 it is
// 255 - 99.75, which gives 155.
TEST(Background, GreyFrom255DownByAHundred) {
    EXPECT_EQ(backgroundLevel(0, 400), 255);
    EXPECT_EQ(backgroundLevel(200, 400), 205);
    EXPECT_EQ(backgroundLevel(399, 400), 155);
    const QImage strip = backgroundImage(400);
    EXPECT_EQ(strip.pixel(0, 200), qRgb(205, 205, 205));
}

// Unknown depths such as 12 repeat the text of the entry before them, and the first entry, 15, has
// nothing before it, so its text ends in a bare space. 48 counts as above 32 bits.
// currentModeEntries matches depth, width and height whatever the refresh rate, so both 1280 x
// 1024 x 24 entries, 1 and 2, match, while the 16-bit one does not.
TEST(DisplayModeList, TextsByDepthRepeatingTheLastKnown) {
    const std::vector<platform::DisplayMode> modes = {
        {15, 640, 480}, {24, 1280, 1024}, {12, 800, 600}, {32, 1024, 768}, {48, 1600, 1200}};
    EXPECT_EQ(displayModeEntries(modes, Language::English),
              QStringList({"640 X 480 ", "1280 X 1024 24 Bit Color", "800 X 600 24 Bit Color",
                           "1024 X 768 32 Bit Color", "1600 X 1200 Above 32 Bit"}));
    EXPECT_EQ(displayModeEntries({{8, 640, 480}, {4, 640, 480}}, Language::Chinese),
              QStringList({"640 X 480 256 色", "640 X 480 16 色"}));
    const std::vector<platform::DisplayMode> twice = {
        {24, 800, 600, 60}, {24, 1280, 1024, 60}, {24, 1280, 1024, 75}, {16, 1280, 1024}};
    EXPECT_EQ(currentModeEntries(twice, {24, 1280, 1024}), (std::vector<int>{1, 2}));
}

} // namespace
