/*
 * Turns the pointer position and the drag start, both in canvas pixels, into the texts of the
 * position and size read-outs, counting in icon pixels by dividing by the cell size.
 */
#include "readouts.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cstdlib>

namespace lumisk {

namespace {

QString twoDigits(int value) {
    return platform::Format(value, QStringLiteral("00"));
}

QString sizeText(int w, int h) {
    return twoDigits(w) + QStringLiteral(" x ") + twoDigits(h);
}

} // namespace

// Both ends become cell indices by integer division. Past the last pixel the extent runs to the
// far edge, and left of the canvas it runs to column 0. Example: start 40, current 100, cell 12
// gives cells 3 and 8, so 5.
int SelectionExtent(int start, int current, int cellSize, int pixelMax) {
    const int c = current / cellSize;
    const int c0 = start / cellSize;
    if (c > pixelMax) return pixelMax - c0 + 1;
    if (c < 0) return c0;
    return std::abs(c - c0);
}

// This is SelectionExtent plus one for the far cell: the same example gives 6. A drag past
// pixelMax still gives pixelMax - c0 + 1.
int ShapeExtent(int start, int current, int cellSize, int pixelMax) {
    const int c = current / cellSize;
    const int c0 = start / cellSize;
    if (c > pixelMax) return pixelMax - c0 + 1;
    if (c < 0) return c0 + 1;
    return std::abs(c - c0) + 1;
}

void ShowReadouts(EditorDocument& doc, int button) {
    const int cell = doc.CellSize;
    // Capped at PixelMax so that a pointer at or past the far edge names the last pixel, not one
    // beyond it.
    const int x = std::min<int>(doc.CurrentX / cell, doc.PixelMax);
    const int y = std::min<int>(doc.CurrentY / cell, doc.PixelMax);
    doc.Readouts.Position = twoDigits(x) + QStringLiteral(", ") + twoDigits(y);

    // With no button held only the position changes; the size box keeps its text.
    if (button == 0) return;
    const int tool = doc.CurrentTool;
    // While a selection is being dragged, the size text is left as it was.
    if (tool == ToolSelect && !doc.SelectionDragging) {
        doc.Readouts.Size = sizeText(SelectionExtent(doc.StartX, doc.CurrentX, cell, doc.PixelMax),
                                     SelectionExtent(doc.StartY, doc.CurrentY, cell, doc.PixelMax));
    } else if (tool >= FirstShapeTool && tool <= LastShapeTool) {
        doc.Readouts.Size = sizeText(ShapeExtent(doc.StartX, doc.CurrentX, cell, doc.PixelMax),
                                     ShapeExtent(doc.StartY, doc.CurrentY, cell, doc.PixelMax));
    }
}

void BlankSizeReadout(FrmEditorState& editor) {
    editor.Readouts.Size.clear();
}

} // namespace lumisk
