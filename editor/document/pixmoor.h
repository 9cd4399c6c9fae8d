#pragma once
// The editor's module state: the one copy of what every editing routine shares. The icon itself
// lives in the planes of the main window (FrmEditorState); this is the geometry and the flags.

#include "platform/colour.h"
#include "platform/surface.h"

#include <QString>
#include <array>
#include <cstdint>

namespace lumisk {

using platform::Colour;
using platform::TransparentMark;

// The canvas is 384 x 384 for every icon size; one icon pixel is a CellSize square of it.
inline constexpr int CanvasExtent = 384;
// PicMain carries one more row and column for the closing grid line.
inline constexpr int CanvasSurfaceExtent = CanvasExtent + 1;

// One row of the size table: what the reset sets for size index 0, 1 or 2.
struct SizeGeometry {
    std::int16_t IconSize;
    std::int16_t CellSize;
    std::int16_t PixelMax;
    int PreviewLeft; // PicIcon's position keeps the preview centred on (456, 38)
    int PreviewTop;
};
inline constexpr std::array<SizeGeometry, 3> SizeTable{{
    {16, 24, 15, 448, 30},
    {32, 12, 31, 440, 22},
    {48, 8, 47, 432, 14},
}};
// The size index of an icon size, -1 for sizes the editor cannot hold.
constexpr int SizeIndexOf(int iconSize) {
    for (int k = 0; k < int(SizeTable.size()); ++k)
        if (SizeTable[k].IconSize == iconSize) return k;
    return -1;
}

// The system button face of the classic scheme: the read-out boxes and the preview's pen for a
// transparent pixel use it.
inline constexpr Colour ButtonFace = platform::EdgeColours{}.face;

struct ModPixmoor {
    std::int16_t IconSize = 32; // always the width and height of PicImage
    std::int16_t CellSize = 12;
    std::int16_t PixelMax = 31;
    std::array<Colour, 2> DrawColor{platform::Black, platform::White}; // left, right button
    bool Modified = false;
    bool DialogCancelled = false;
    bool MultiImageSource = false;
    QString Shell32Path;
    QString TempIconPath;
    std::int16_t HotSpotX = 0;
    std::int16_t HotSpotY = 0;
};

} // namespace lumisk
