#pragma once
// The pixel sets of the shape tools in icon pixels, as GDI rasterises them for a 1-pixel pen:
// the line without its end point (the tool adds that pixel itself), rectangles through both
// corners, and ellipses inscribed in a box whose right and bottom edges are excluded.

#include "editor/tools/tool_table.h"
#include "platform/raster.h"

#include <QPoint>
#include <vector>

namespace lumisk {

struct ShapePixels {
    std::vector<QPoint> outline;              // the pen
    std::vector<platform::raster::Span> area; // the brush, where the figure has one
};

// A line tool stroke from cell (i0, j0) to (i1, j1): the GDI line, then the end cell.
std::vector<QPoint> LineCells(int i0, int j0, int i1, int j1);
// The rectangle with corners (i0, j0) and (i1, j1), both included, in any order: its outline,
// and as area the whole box (outline included).
ShapePixels RectangleCells(int i0, int j0, int i1, int j1);
// The ellipse of the cells from (i0, j0) to (i1, j1), corners in any order: inscribed in the
// box from the smaller corner to the larger corner plus one, so both end cells are inside. The
// area is what a brush fills inside the pen.
ShapePixels EllipseCells(int i0, int j0, int i1, int j1);

// The cells of a shape tool's figure between two corners.
ShapePixels FigureCells(Figure figure, int i0, int j0, int i1, int j1);

} // namespace lumisk
