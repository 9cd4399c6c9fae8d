/*
 * Draws the three colour pickers and the colour chips onto surfaces. HslColour turns a hue sector,
 * a lightness and a saturation into a colour, and DrawSpectrum calls it for every pixel of the
 * spectrum. The grey ramp, the sixteen-colour box, the chips and the transparent chooser paint
 * fixed colours. Each routine writes only to the surface it is given and keeps no state between
 * calls.
 */
#include "pickers.h"

#include "platform/numbers.h"

#include <algorithm>

namespace lumisk {

namespace {

// Maps 0..1 to 0..255 with half-even rounding, clamped so values slightly outside the range still
// give a valid channel; 0.5 gives 127.5, which rounds to 128.
int channel(double fraction) {
    return std::clamp(platform::RoundHalfEven(fraction * 255), 0, 255);
}

} // namespace

platform::Colour HslColour(double h, double l, double s) {
    if (s == 0) {
        const int v = channel(l);
        return platform::rgb(v, v, v);
    }
    // m1 and m2 are the lowest and highest channel values. Each hue sector holds one channel at m2
    // and one at m1, and ramps the third between them. Example h 0.5, l 0.5, s 1: m1 0, m2 1, so r
    // 1, g 0.5, b 0, giving channels 255, 128, 0.
    const double m1 = l <= 0.5 ? l * (1 - s) : l - s * (1 - l);
    const double m2 = 2 * l - m1;
    const double d = m2 - m1;
    double r, g, b;
    if (h < 0) {
        r = m2, g = m1, b = m1 - h * d;
    } else if (h < 1) {
        r = m2, g = m1 + h * d, b = m1;
    } else if (h < 2) {
        r = m1 + (2 - h) * d, g = m2, b = m1;
    } else if (h < 3) {
        r = m1, g = m2, b = m1 + (h - 2) * d;
    } else if (h < 4) {
        r = m1, g = m1 + (4 - h) * d, b = m2;
    } else {
        r = m1 + (h - 4) * d, g = m1, b = m2;
    }
    return platform::rgb(channel(r), channel(g), channel(b));
}

void DrawSpectrum(platform::Surface& picPal) {
    for (int y = 0; y <= 334; ++y) {
        // Hue runs from 0 on the top row to 5 on row 334 (334 / 66.8).
        const double hue = y / 66.8;
        // The lightness steps are summed in single precision, as the picker always drew them;
        // the last column lands a hair below 1.
        float lightness = 0.0f;
        for (int x = 0; x <= 50; ++x) {
            picPal.SetPixelV(x, y, HslColour(hue, lightness, 1.0));
            lightness += 0.02f;
        }
    }
}

void DrawGreyRamp(platform::Surface& picGreyPal) {
    // 92 columns: 91 steps of 256 / 91 take the value to about 256 on the last column, which min
    // caps at 255.
    const float step = 256.0f / 91.0f;
    float value = 0.0f;
    for (int i = 0; i <= 91; ++i) {
        const int v = std::min(platform::RoundHalfEven(value), 255);
        const platform::Colour grey = platform::rgb(v, v, v);
        for (int y = 0; y <= 31; ++y)
            picGreyPal.SetPixelV(i, y, grey);
        value += step;
    }
}

// A 4 x 4 grid of 24 x 13 cells fills the 96 x 52 box; swatch 5 sits at (24, 13).
void DrawSixteenColourBox(platform::Surface& picMiniPal) {
    for (int k = 0; k < 16; ++k) {
        const int x = MiniPalCellWidth * (k % 4);
        const int y = MiniPalCellHeight * (k / 4);
        const QRect cell(x, y, MiniPalCellWidth, MiniPalCellHeight);
        picMiniPal.FillRect(cell, MiniPalColours[k]);
        picMiniPal.DrawEdge(cell, platform::EDGE_SUNKEN, platform::BF_RECT);
    }
}

void ShowChipColour(platform::Surface& chip, platform::Colour entry,
                    const platform::Surface& hatchTile) {
    const bool transparent = entry == platform::TransparentMark;
    chip.backColor = transparent ? platform::White : entry;
    // Cls fills with the new background, which is what erases the chip's previous contents.
    chip.Cls();
    if (transparent) chip.BitBlt(0, 0, 23, 12, hatchTile, 0, 0, platform::Rop::SrcCopy);
    chip.Refresh();
}

void DrawTransparentChooser(platform::Surface& picScreen) {
    // Only the inside is hatched, so the outermost ring of pixels keeps what Cls leaves.
    picScreen.Cls();
    for (int y = 1; y < picScreen.height() - 1; ++y)
        for (int x = 1; x < picScreen.width() - 1; ++x)
            picScreen.SetPixelV(x, y, (x + y) % 4 == 0 ? platform::Black : platform::White);
}

} // namespace lumisk
