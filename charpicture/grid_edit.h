#pragma once
// Drawing on the grid: the pen and the fill under the mouse, and the inversion of the whole grid.

#include "mod_stereo.h"

namespace charvo {

// Mouse buttons as a bit set, the way mouse events report them.
enum MouseButtons { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// The colour a button paints with: the level's for the left, white for the right, black for
// any other combination.
Colour ButtonColour(const ModStereo& state, int button);
// The cell under a point of the grid surface (in pixels), or -1 outside the grid.
int CellAt(double x, double y);

// Pen (tool 0) colours the cell under the point; fill (tool 1), on the mouse-down only, fills
// the cell's 4-connected area and records the result. Returns whether a cell changed.
bool PaintCell(ModStereo& state, double x, double y, int button, int tool, bool first);
// Gives the 4-connected area of cell i that has depth old the depth new. Returns the number of
// cells changed. Works with a list of its own, so no area is too large.
int FloodFillCells(DepthGrid& grid, int i, int newDepth, int oldDepth);
// White and black swap, grey stays.
void InvertGrid(DepthGrid& grid);
// Inverts and records the result.
void InvertAndRecord(ModStereo& state);

} // namespace charvo
