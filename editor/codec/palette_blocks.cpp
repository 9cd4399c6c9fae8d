/*
 * Writes and reads palette entries in the stored layout: four bytes each, in the order blue,
 * green, red, zero.
 */
#include "palette_blocks.h"

namespace lumisk {

// Palette256 is left untouched here; the encoders rebuild it for each 8-bit image.
void FillStandardPalettes(ModPalette& palettes) {
    SetPaletteEntry(palettes.MonoPalette.data(), 0, platform::Black);
    SetPaletteEntry(palettes.MonoPalette.data(), 1, platform::White);
    for (int i = 0; i < 16; ++i)
        SetPaletteEntry(palettes.Palette16.data(), i, StandardColors16[i]);
}

// No bounds check: the index must be below the block's entry count, 2, 16 or 256.
void SetPaletteEntry(std::uint8_t* block, int index, platform::Colour c) {
    std::uint8_t* entry = block + 4 * index;
    entry[0] = std::uint8_t(platform::blue(c));
    entry[1] = std::uint8_t(platform::green(c));
    entry[2] = std::uint8_t(platform::red(c));
    entry[3] = 0;
}

// Reverses SetPaletteEntry and ignores the fourth byte.
platform::Colour PaletteEntry(const std::uint8_t* block, int index) {
    const std::uint8_t* entry = block + 4 * index;
    return platform::rgb(entry[2], entry[1], entry[0]);
}

} // namespace lumisk
