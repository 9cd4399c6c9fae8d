#pragma once
// The position and size read-outs beside the canvas. The engine computes their texts; the window
// fills each box with the button face and prints the text at the box's text origin.

#include "editor/document/editor_document.h"

namespace lumisk {

// Tool indices the read-outs care about.
inline constexpr int ToolSelect = 0;
inline constexpr int FirstShapeTool = 5;
inline constexpr int LastShapeTool = 11;

// Width or height of the rectangle dragged from start to current on one axis, in icon pixels.
// A shape counts both end cells; a selection counts the cells between its corners.
int SelectionExtent(int start, int current, int cellSize, int pixelMax);
int ShapeExtent(int start, int current, int cellSize, int pixelMax);

// Called first by every mouse move on the canvas with the buttons held (0 for none): the cell
// under CurrentX/CurrentY, and while selecting or drawing a shape, the size dragged from
// StartX/StartY.
void ShowReadouts(EditorDocument& doc, int button);
// The size box empty, as the select and shape tools leave it at mouse-up.
void BlankSizeReadout(FrmEditorState& editor);

} // namespace lumisk
