// The three colour pickers drawn at start-up, against their formulas written out here: the
// spectrum's lightness and the grey ramp's level are sums kept in single precision, and every
// channel rounds halves to even.

#include "editor/document/pickers.h"
#include "editor/document/shared_bitmaps.h"

#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace lumisk;
using platform::Colour;
using platform::Surface;

// Round to nearest, ties to even: the default rounding mode of the FPU.
int nearestEven(double v) {
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    return int(std::nearbyint(v));
}

// One spectrum pixel by the sector table: hue y / 66.8, saturation 1.
Colour spectrumPixel(int y, float lightness) {
    const double h = y / 66.8;
    const double l = lightness;
    const double m1 = l <= 0.5 ? 0.0 : l - (1 - l);
    const double m2 = 2 * l - m1;
    const double d = m2 - m1;
    double rgb[3];
    switch (int(std::floor(h))) {
    case 0:
        rgb[0] = m2, rgb[1] = m1 + h * d, rgb[2] = m1;
        break;
    case 1:
        rgb[0] = m1 + (2 - h) * d, rgb[1] = m2, rgb[2] = m1;
        break;
    case 2:
        rgb[0] = m1, rgb[1] = m2, rgb[2] = m1 + (h - 2) * d;
        break;
    case 3:
        rgb[0] = m1, rgb[1] = m1 + (4 - h) * d, rgb[2] = m2;
        break;
    default:
        rgb[0] = m1 + (h - 4) * d, rgb[1] = m1, rgb[2] = m2;
        break;
    }
    return platform::rgb(nearestEven(rgb[0] * 255), nearestEven(rgb[1] * 255),
                         nearestEven(rgb[2] * 255));
}

TEST(Spectrum, EveryPixelFollowsTheHueAndLightnessFormula) {
    Surface pal(51, 335);
    DrawSpectrum(pal);
    for (int y = 0; y < 335; ++y) {
        float lightness = 0;
        for (int x = 0; x < 51; ++x) {
            ASSERT_EQ(pal.GetPixel(x, y), spectrumPixel(y, lightness)) << x << ", " << y;
            lightness = lightness + 0.02f;
        }
    }
}

TEST(Spectrum, RunsFromBlackThroughTheHuesToWhite) {
    Surface pal(51, 335);
    DrawSpectrum(pal);
    for (int y = 0; y < 335; ++y) {
        ASSERT_EQ(pal.GetPixel(0, y), platform::Black) << y;
        ASSERT_EQ(pal.GetPixel(50, y), platform::White) << y;
    }
    // Column 25 is the full hue: red at the top, then yellow, green, cyan, blue, magenta.
    EXPECT_EQ(pal.GetPixel(25, 0), platform::rgb(255, 0, 0));
    EXPECT_EQ(pal.GetPixel(25, 67), platform::rgb(254, 255, 0));
    EXPECT_EQ(pal.GetPixel(25, 134), platform::rgb(0, 255, 2));
    EXPECT_EQ(pal.GetPixel(25, 200), platform::rgb(0, 255, 253));
    EXPECT_EQ(pal.GetPixel(25, 267), platform::rgb(0, 1, 255));
    EXPECT_EQ(pal.GetPixel(25, 334), platform::rgb(255, 0, 255));
    // Lightness 0.1 summed in single precision lies just below 0.1, so the blue of hue 2.5 is
    // 25.4999.. and rounds down; an exact 0.1 would give the tie 25.5 and round to 26.
    EXPECT_EQ(pal.GetPixel(5, 167), platform::rgb(0, 51, 25));
    EXPECT_EQ(pal.GetPixel(15, 167), platform::rgb(0, 153, 76));
}

TEST(GreyRamp, EveryColumnIsTheSummedStepRounded) {
    Surface grey(92, 32);
    DrawGreyRamp(grey);
    const float step = 256.0f / 91.0f;
    float value = 0;
    for (int i = 0; i < 92; ++i) {
        const int v = std::min(nearestEven(value), 255);
        for (int y = 0; y < 32; ++y)
            ASSERT_EQ(grey.GetPixel(i, y), platform::rgb(v, v, v)) << i << ", " << y;
        value += step;
    }
    // The levels the picker is known by.
    const int known[][2] = {{0, 0},    {1, 3},    {2, 6},    {3, 8},   {4, 11},
                            {89, 250}, {90, 253}, {91, 255}, {45, 127}};
    for (const auto& k : known)
        EXPECT_EQ(grey.GetPixel(k[0], 0), platform::rgb(k[1], k[1], k[1])) << k[0];
}

TEST(SixteenColourBox, CellsHoldTheClassicColoursInSunkenFrames) {
    Surface box(96, 52);
    DrawSixteenColourBox(box);
    const Colour classic[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    const platform::EdgeColours edge;
    for (int k = 0; k < 16; ++k) {
        const int x = 24 * (k % 4), y = 13 * (k / 4);
        // Inside both rings of the frame the fill shows.
        for (int v = y + 2; v <= y + 10; ++v)
            for (int u = x + 2; u <= x + 21; ++u)
                ASSERT_EQ(box.GetPixel(u, v), classic[k]) << k << ": " << u << ", " << v;
        // The frame: shadow outside top-left, highlight outside bottom-right, then the inner
        // ring's dark shadow and light.
        EXPECT_EQ(box.GetPixel(x, y + 5), edge.shadow) << k;
        EXPECT_EQ(box.GetPixel(x + 10, y), edge.shadow) << k;
        EXPECT_EQ(box.GetPixel(x + 23, y + 5), edge.highlight) << k;
        EXPECT_EQ(box.GetPixel(x + 10, y + 12), edge.highlight) << k;
        EXPECT_EQ(box.GetPixel(x + 1, y + 5), edge.darkShadow) << k;
        EXPECT_EQ(box.GetPixel(x + 22, y + 5), edge.light) << k;
    }
}

TEST(SixteenColourBox, PointsMapToSwatchesByIntegerDivision) {
    EXPECT_EQ(MiniPalIndexAt(0, 0), 0);
    EXPECT_EQ(MiniPalIndexAt(95, 51), 15);
    EXPECT_EQ(MiniPalIndexAt(3 * 24 + 5, 13 + 2), 7);
    EXPECT_EQ(MiniPalColours[7], platform::rgb(192, 192, 192));
    EXPECT_EQ(MiniPalIndexAt(23, 12), 0);
    EXPECT_EQ(MiniPalIndexAt(24, 13), 5);
}

TEST(ColourChip, TransparentShowsTheHatchAndAColourWipesIt) {
    const Surface hatch = MakeHatchTile();
    Surface chip(23, 13, platform::Black);
    ShowChipColour(chip, platform::TransparentMark, hatch);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 23; ++x) {
            // The hatch's top-left 23 x 12; the last row stays white.
            const Colour want = y < 12 ? hatch.GetPixel(x, y) : platform::White;
            ASSERT_EQ(chip.GetPixel(x, y), want) << x << ", " << y;
        }
    EXPECT_EQ(chip.GetPixel(3, 1), platform::Black);

    ShowChipColour(chip, 0x808080, hatch);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 23; ++x)
            ASSERT_EQ(chip.GetPixel(x, y), 0x808080) << x << ", " << y;
    EXPECT_EQ(chip.backColor, 0x808080);
}

} // namespace
