#pragma once
// SetDrawPens: every mouse-down on the canvas first sets the pens of the planes, the preview and
// the canvas for the pressed button's colour, so that the planes' pens always write an opaque
// pixel of that colour or a transparent pixel.

#include "editor/document/editor_document.h"

namespace lumisk {

// c is the pressed button's DrawColor entry; the eraser always draws transparent pixels.
void SetDrawPens(EditorDocument& doc, Colour c, bool eraser);

} // namespace lumisk
