#pragma once
// The colour tables of the editor over its surfaces: the 256-entry palette built from an image,
// index lookups, and the colour class of an image (the blocks themselves are the codec's).

#include "editor/codec/palette_blocks.h"
#include "platform/colour.h"
#include "platform/surface.h"

#include <cstdint>

namespace lumisk {

// The smallest class holding every pixel's colour. reserve: black and white are kept out of the
// count of 256 (icons and cursors); without it they count like any colour (bitmaps).
int ClassifyDepth(const platform::Surface& surface, bool reserve);

// Palette256 for icons and cursors: black at 0, white at 255, the other colours from entry 1 in
// scanning order, as many as fit in 1..254.
void BuildIconPalette(ModPalette& palettes, const platform::Surface& surface);
// Palette256 for bitmaps: every colour from entry 0 in scanning order, as many as fit.
void BuildBitmapPalette(ModPalette& palettes, const platform::Surface& surface);

// Index lookups for the pixel writers. A colour without an entry keeps the index of the
// previous pixel, which the caller passes in.
int IndexInPalette16(const ModPalette& palettes, platform::Colour colour, int previous);
int IndexInIconPalette256(const ModPalette& palettes, platform::Colour colour, int previous);
int IndexInBitmapPalette256(const ModPalette& palettes, platform::Colour colour, int previous);

} // namespace lumisk
