/*
 * Builds the hatch tile and the two dotted 385-pixel grid lines, and stores them in a
 * SharedBitmaps or clears them together.
 */
#include "shared_bitmaps.h"

namespace lumisk {

using platform::Black;
using platform::Surface;
using platform::White;

Surface MakeHatchTile() {
    // Example: inside the white border, (1, 3) and (2, 2) are black because their sums are 4.
    Surface tile(23, 23, White);
    for (int y = 1; y <= 21; ++y)
        for (int x = 1; x <= 21; ++x)
            if ((x + y) % 4 == 0) tile.SetPixelV(x, y, Black);
    return tile;
}

Surface MakeGridLineH() {
    Surface line(385, 1, White);
    for (int x = 0; x < 385; ++x)
        line.SetPixelV(x, 0, x % 2 == 0 ? Black : GridSilver);
    return line;
}

Surface MakeGridLineV() {
    Surface line(1, 385, White);
    for (int y = 0; y < 385; ++y)
        line.SetPixelV(0, y, y % 2 == 0 ? Black : GridSilver);
    return line;
}

void CreateSharedBitmaps(SharedBitmaps& bitmaps) {
    // Assigning a fresh SharedBitmaps also empties GridMask, GridPaint and TiledCanvas and sets
    // their cell sizes to 0 before the new lines are made.
    bitmaps = SharedBitmaps{}; // the grid made from older lines goes too
    bitmaps.HatchTile = MakeHatchTile();
    bitmaps.GridLineH = MakeGridLineH();
    bitmaps.GridLineV = MakeGridLineV();
}

void ReleaseSharedBitmaps(SharedBitmaps& bitmaps) {
    bitmaps = SharedBitmaps{};
}

} // namespace lumisk
