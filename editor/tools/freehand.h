#pragma once
// The tools that work cell by cell under the pointer: pencil and eraser write one cell per
// event, the colour picker reads one. Points on the outermost grid lines or off the canvas
// (outside 1..383) are ignored.

#include "editor/document/editor_document.h"

#include <cstdint>

namespace lumisk {

// Writes the cell under the canvas point with the pens SetDrawPens chose: into both planes, the
// preview, and the cell on PicMain and PicMainCopy drawn as a full redraw would draw it.
// transparent: the eraser, or a TransparentMark colour.
void PencilStep(EditorDocument& doc, std::int16_t x, std::int16_t y, bool transparent);

// The colour of the cell under the canvas point for the button (1 left, 2 right): its DrawColor
// entry and chip. A transparent cell gives TransparentMark; an inverted one its colour plane's
// value.
void PickerStep(EditorDocument& doc, int button, std::int16_t x, std::int16_t y);

} // namespace lumisk
