#pragma once
// The fill tool: the 4-connected region of the clicked pixel's mask value and the 4-connected
// region of its colour are each found with the surface's flood fill; the pixels in both take
// the button's colour (or become transparent), and the canvas is redrawn.

#include "editor/document/editor_document.h"

namespace lumisk {

// (i, j) is the clicked icon pixel; the pens are those SetDrawPens chose for drawColour (the
// pressed button's DrawColor entry). A pixel outside the icon fills nothing.
void FloodFillAt(EditorDocument& doc, int i, int j, Colour drawColour);

} // namespace lumisk
