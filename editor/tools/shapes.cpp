/*
 * Turns two corner cells of a shape tool into the cells to paint. The rectangle and the ellipse
 * sort their corners first, so a drag in any direction gives the same box. They then pass the
 * rasteriser a box one cell wider and taller than the corners.
 */
#include "shapes.h"

#include <algorithm>

namespace lumisk {

namespace raster = platform::raster;

std::vector<QPoint> LineCells(int i0, int j0, int i1, int j1) {
    std::vector<QPoint> cells = raster::linePixels(i0, j0, i1, j1);
    cells.emplace_back(i1, j1);
    return cells;
}

ShapePixels RectangleCells(int i0, int j0, int i1, int j1) {
    const int left = std::min(i0, i1), right = std::max(i0, i1);
    const int top = std::min(j0, j1), bottom = std::max(j0, j1);
    ShapePixels shape;
    // With corners (5, 2) and (3, 4) the rasteriser gets (3, 2, 6, 5), and the area below gets
    // rows 2 to 4, each from column 3 to 5.
    shape.outline = raster::rectangle(left, top, right + 1, bottom + 1).pen;
    // A box of one cell has no pen outline of its own in the rectangle rasteriser: the box is
    // that cell.
    if (shape.outline.empty()) shape.outline.emplace_back(left, top);
    for (int y = top; y <= bottom; ++y)
        shape.area.push_back({y, left, right});
    return shape;
}

ShapePixels EllipseCells(int i0, int j0, int i1, int j1) {
    const int left = std::min(i0, i1), right = std::max(i0, i1);
    const int top = std::min(j0, j1), bottom = std::max(j0, j1);
    raster::ShapePixels gdi = raster::ellipse(left, top, right + 1, bottom + 1);
    return {std::move(gdi.pen), std::move(gdi.brush)};
}

ShapePixels FigureCells(Figure figure, int i0, int j0, int i1, int j1) {
    switch (figure) {
    case Figure::Line:
        // A line has no inside, so its area stays empty.
        return {LineCells(i0, j0, i1, j1), {}};
    case Figure::Rectangle:
        return RectangleCells(i0, j0, i1, j1);
    case Figure::Ellipse:
        return EllipseCells(i0, j0, i1, j1);
    }
    return {};
}

} // namespace lumisk
