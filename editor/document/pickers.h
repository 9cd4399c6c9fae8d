#pragma once
// The three colour pickers beside the canvas, drawn once at load: the hue-lightness spectrum
// (PicPal, 51 x 335), the grey ramp (PicGreyPal, 92 x 32) and the sixteen-colour box
// (PicMiniPal, 96 x 52).

#include "platform/colour.h"
#include "platform/surface.h"

#include <array>

namespace lumisk {

// The classic sixteen-colour numbering of the swatches (not the file palette's order).
inline constexpr std::array<platform::Colour, 16> MiniPalColours{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
inline constexpr int MiniPalCellWidth = 24;
inline constexpr int MiniPalCellHeight = 13;

// The swatch number under a point of the box (rounded client pixels).
constexpr int MiniPalIndexAt(int x, int y) {
    return x / MiniPalCellWidth + (y / MiniPalCellHeight) * 4;
}

// HSL to 0x00BBGGRR with saturation s; hue 0..6 by sectors, lightness 0..1.
platform::Colour HslColour(double hue, double lightness, double saturation);

void DrawSpectrum(platform::Surface& picPal);
void DrawGreyRamp(platform::Surface& picGreyPal);
void DrawSixteenColourBox(platform::Surface& picMiniPal);
// A colour chip (PicLeft, PicRight) showing a DrawColor entry: its background in the colour, or
// for TransparentMark white with the top-left 23 x 12 of HatchTile. A new background erases
// whatever the chip showed before.
void ShowChipColour(platform::Surface& chip, platform::Colour entry,
                    const platform::Surface& hatchTile);

// PicScreen's picture standing for the screen showing through: the hatch of empty cells inside
// a white border.
void DrawTransparentChooser(platform::Surface& picScreen);

} // namespace lumisk
