#pragma once
// The pixel sets that GDI's drawing calls produce, as plain data. Surfaces paint them; the
// editor's tools use them directly to write the icon planes. Every function returns each pixel
// at most once, so drawing in invert mode touches a pixel exactly once, as GDI does.

#include <QPoint>
#include <vector>

namespace platform::raster {

// Shapes wider or taller than this draw nothing (their arithmetic would overflow); wider pens
// are drawn at this width.
inline constexpr int kMaxExtent = 1 << 18;
inline constexpr int kMaxPenWidth = 1024;

// A run of pixels on one row, both ends included.
struct Span {
    int y;
    int x0;
    int x1;
    friend bool operator==(const Span&, const Span&) = default;
};

// A solid pen line from (x1, y1) towards (x2, y2): the start pixel is drawn, the end point is
// not. Pixels come in order from the start. Width above 1 gives the round-ended wide line, which
// covers both end points (a zero-length one is the pen's dot); its pixels come row by row.
std::vector<QPoint> linePixels(int x1, int y1, int x2, int y2, int penWidth = 1);

// Ellipse(left, top, right, bottom): the box excludes its right and bottom edges.
// pen: the outline for a pen of the given width; brush: the pixels a brush fills inside it, never
// a pen pixel (at most one span per row for the 1-px pen, sorted by row).
// Width 0 is the null pen: no outline, and the brush fills the 1-px ellipse of the box one pixel
// smaller on the right and bottom, outline included, as Rectangle does.
struct ShapePixels {
    std::vector<QPoint> pen;
    std::vector<Span> brush;
};
ShapePixels ellipse(int left, int top, int right, int bottom, int penWidth = 1);

// Rectangle(left, top, right, bottom) with a pen of the given width (0 = the null pen, which
// leaves the brush one pixel short on the right and bottom). A wide pen is centred on the edges
// through (left, top) and (right - 1, bottom - 1), with round corners.
ShapePixels rectangle(int left, int top, int right, int bottom, int penWidth = 1);

// Polyline through the points with a pen of the given width (joins drawn once). The 1-px pen
// leaves out the last point, as LineTo does; a wide pen covers it. Pixels come row by row.
std::vector<QPoint> polylinePixels(const std::vector<QPoint>& points, int penWidth = 1);

} // namespace platform::raster
