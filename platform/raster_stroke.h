#pragma once
// Helpers the shape rasterisers share: wide-pen strokes and span arithmetic. A pen of width w
// paints its dot (the filled w x w ellipse around the pixel, its extra row and column up and left
// for even w) at every pixel of a path. Where the path steps diagonally, it also goes through the
// corner below the upper pixel, which gives GDI's thicker lower half on wide-pen curves.

#include "platform/raster.h"

#include <utility>
#include <vector>

namespace platform::raster::detail {

// The pen's dot as row spans relative to the pixel it is centred on.
std::vector<Span> penDot(int width);

// The pixels a pen of the given width (>= 2) covers when it follows the path pixels (any order,
// duplicates allowed), as spans sorted by row then x, merged so that none overlap or touch.
std::vector<Span> strokeSpans(std::vector<QPoint> path, int width);

// Every pixel of the spans, row by row.
std::vector<QPoint> spanPixels(const std::vector<Span>& spans);

// Appends to out the parts of [x0, x1] on row y that none of the sorted, merged spans cover.
void appendUncovered(int y, int x0, int x1, const std::vector<Span>& covered,
                     std::vector<Span>& out);

// Whether a box this size is too large to rasterise without overflowing the arithmetic.
inline bool tooLarge(long long width, long long height) {
    return width > kMaxExtent || height > kMaxExtent || width < -kMaxExtent || height < -kMaxExtent;
}

// Puts the corners of a shape's box in order. False when the box draws nothing: no area, or too
// large to rasterise; otherwise right - left and bottom - top fit an int.
inline bool orderBox(int& left, int& top, int& right, int& bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const long long w = static_cast<long long>(right) - left;
    const long long h = static_cast<long long>(bottom) - top;
    return w > 0 && h > 0 && !tooLarge(w, h);
}

} // namespace platform::raster::detail
