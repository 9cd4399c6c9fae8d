#pragma once
// The three bitmaps the editor keeps from load to close: the hatch of empty cells and the two
// dotted grid lines.

#include "platform/surface.h"

namespace lumisk {

struct SharedBitmaps {
    platform::Surface HatchTile; // 23 x 23
    platform::Surface GridLineH; // 385 x 1
    platform::Surface GridLineV; // 1 x 385

    // The whole grid for one cell size, made from the two lines: GridMask is black on the lines
    // and white elsewhere, GridPaint holds the lines' dots and black elsewhere. Laying the grid
    // as AND GridMask, OR GridPaint gives the pixels of one line copy after another with two
    // copies instead of a hundred.
    platform::Surface GridMask;
    platform::Surface GridPaint;
    int GridCellSize = 0;
    // The tiled empty canvas for one cell size, made from HatchTile.
    platform::Surface TiledCanvas;
    int TiledCellSize = 0;
};

inline constexpr platform::Colour GridSilver = 0xC0C0C0;

// White with a one-pixel white border; inside it black where (x + y) mod 4 = 0.
platform::Surface MakeHatchTile();
// Dotted lines: black at even coordinates, silver at odd ones.
platform::Surface MakeGridLineH();
platform::Surface MakeGridLineV();

void CreateSharedBitmaps(SharedBitmaps& bitmaps);
void ReleaseSharedBitmaps(SharedBitmaps& bitmaps);

} // namespace lumisk
