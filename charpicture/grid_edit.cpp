/*
 * Mouse editing of the grid. CellAt turns a surface point into a cell index, and ButtonColour
 * picks the depth. PaintCell then either sets one cell (pen) or flood-fills from it on the
 * mouse-down only (fill); only the fill is pushed to history here. InvertAndRecord swaps depths 0
 * and 2 and records the result.
 */
#include "grid_edit.h"

#include "platform/numbers.h"

#include <vector>

namespace charvo {

Colour ButtonColour(const ModStereo& state, int button) {
    if (button == LeftButton) return state.levelColour();
    if (button == RightButton) return platform::White;
    return platform::Black;
}

int CellAt(double x, double y) {
    // The last pixel row and column belong to no cell of their own.
    if (!(x >= 0 && x <= GridPixelWidth - 2 && y >= 0 && y <= GridPixelHeight - 2)) return -1;
    // Rounding is half-even before the integer division: x = 11.5 rounds to 12, giving column 2,
    // while x = 10.5 rounds to 10, giving column 1. The top bound 478 maps to column 79.
    const int column = platform::RoundHalfEven(x) / CellStepX;
    const int row = platform::RoundHalfEven(y) / CellStepY;
    const int i = column + GridColumns * row;
    return i >= 0 && i < CellCount ? i : -1;
}

bool PaintCell(ModStereo& state, double x, double y, int button, int tool, bool first) {
    if (button == 0) return false;
    const int depth = DepthIndex(ButtonColour(state, button));
    const int i = CellAt(x, y);
    if (i < 0) return false;
    if (tool == PenTool) {
        // An unchanged cell returns false, so dragging over cells that already have the depth
        // reports no change.
        if (state.grid.depth(i) == depth) return false;
        state.grid.setDepth(i, depth);
        return true;
    }
    if (tool == FillTool && first) {
        // The clicked cell's own depth is the one replaced. If it already equals the new depth,
        // nothing changes and the push adds no entry.
        const int changed = FloodFillCells(state.grid, i, depth, state.grid.depth(i));
        state.history.PushGridHistory(state.grid);
        return changed > 0;
    }
    return false;
}

int FloodFillCells(DepthGrid& grid, int i, int newDepth, int oldDepth) {
    int changed = 0;
    std::vector<int> pending{i};
    while (!pending.empty()) {
        const int cell = pending.back();
        pending.pop_back();
        if (cell < 0 || cell >= CellCount) continue;
        const int depth = grid.depth(cell);
        // Cells of another depth bound the area. The newDepth test also ends the fill at once when
        // old equals new; without it, cells would be pushed back forever.
        if (depth != oldDepth || depth == newDepth) continue;
        grid.setDepth(cell, newDepth);
        ++changed;
        // Left and right neighbours are pushed only within the row so the fill cannot wrap to the
        // next row; cells above row 0 or below row 29 are dropped by the range test.
        if (cell % GridColumns > 0) pending.push_back(cell - 1);
        if (cell % GridColumns != GridColumns - 1) pending.push_back(cell + 1);
        pending.push_back(cell + GridColumns);
        pending.push_back(cell - GridColumns);
    }
    return changed;
}

void InvertGrid(DepthGrid& grid) {
    for (int i = 0; i < CellCount; ++i)
        grid.setDepth(i, 2 - grid.depth(i));
}

void InvertAndRecord(ModStereo& state) {
    InvertGrid(state.grid);
    state.history.PushGridHistory(state.grid);
}

} // namespace charvo
