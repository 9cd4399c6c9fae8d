#pragma once
// The rubber band a shape tool shows while its button is held: the figure between the start
// point and the current point on PicMain, drawn in PicMain's current mode (invert while
// dragging, so drawing the same band again removes it).

#include "editor/tools/tool_table.h"
#include "platform/surface.h"

namespace lumisk {

// A 1-pixel line (end point excluded), a rectangle outline through both points, or the ellipse
// outline inscribed in the rectangle the points span (its right and bottom edges excluded).
void DrawRubberBand(platform::Surface& canvas, Figure figure, int x0, int y0, int x1, int y1);

} // namespace lumisk
