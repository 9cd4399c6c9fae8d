#pragma once
// The colour tables as files store them: the fixed palettes of 1-bit and 4-bit files, the block
// of an 8-bit one, and the colour classes an image falls into.

#include "platform/colour.h"

#include <array>
#include <cstdint>

namespace lumisk {

// Palette order of 4-bit files.
inline constexpr std::array<platform::Colour, 16> StandardColors16{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// Colour classes, the IconDepth of an image: 1, 4, 8 or 24 bits per pixel in files.
inline constexpr int DepthMono = 2;
inline constexpr int Depth16 = 16;
inline constexpr int Depth256 = 256;
inline constexpr int DepthTrueColour = -1;

// Palette blocks as files store them: blue, green, red, 0 per entry.
struct ModPalette {
    std::array<std::uint8_t, 8> MonoPalette{};
    std::array<std::uint8_t, 64> Palette16{};
    std::array<std::uint8_t, 1024> Palette256{};
};

// MonoPalette (black, white) and Palette16 (StandardColors16); done once at start-up.
void FillStandardPalettes(ModPalette& palettes);

// The entry's colour of a palette block (0x00BBGGRR), and writing one.
platform::Colour PaletteEntry(const std::uint8_t* block, int index);
void SetPaletteEntry(std::uint8_t* block, int index, platform::Colour colour);

} // namespace lumisk
