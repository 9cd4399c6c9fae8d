/*
 * Rasterises an axis-aligned half-open box into pen pixels and brush row spans. No pen gives brush
 * only, a one-pixel pen traces the outline directly, and a wider pen strokes the outline path and
 * keeps the brush only where the stroke leaves gaps.
 */
#include "platform/raster.h"
#include "platform/raster_stroke.h"

namespace platform::raster {

ShapePixels rectangle(int left, int top, int right, int bottom, int penWidth) {
    if (!detail::orderBox(left, top, right, bottom)) return {};
    const int w = right - left;
    const int h = bottom - top;
    ShapePixels s;

    if (penWidth <= 0) {
        // No pen: the brush stops one pixel short of the right and bottom edges.
        if (w > 1)
            for (int y = top; y < bottom - 1; ++y)
                s.brush.push_back({y, left, right - 2});
        return s;
    }

    if (penWidth == 1) {
        // A 1x1 box yields no pixels at all here.
        if (w == 1 && h == 1) return s;
        s.pen.reserve(static_cast<size_t>(2 * (w + h)));
        for (int x = left; x < right; ++x)
            s.pen.emplace_back(x, top);
        for (int y = top + 1; y < bottom - 1; ++y) {
            s.pen.emplace_back(left, y);
            // Skipped for a one-column box so its single column is not emitted twice.
            if (right - 1 != left) s.pen.emplace_back(right - 1, y);
            if (left + 1 <= right - 2) s.brush.push_back({y, left + 1, right - 2});
        }
        // A one-row box already got its only row from the top loop.
        if (h > 1)
            for (int x = left; x < right; ++x)
                s.pen.emplace_back(x, bottom - 1);
        return s;
    }

    // A wide pen follows the edges through the corner pixels (left, top), (right-1, bottom-1).
    std::vector<QPoint> path;
    path.reserve(static_cast<size_t>(2 * (w + h)));
    for (int x = left; x < right; ++x) {
        path.emplace_back(x, top);
        path.emplace_back(x, bottom - 1);
    }
    for (int y = top; y < bottom; ++y) {
        path.emplace_back(left, y);
        path.emplace_back(right - 1, y);
    }
    const std::vector<Span> pen = detail::strokeSpans(std::move(path), penWidth);
    s.pen = detail::spanPixels(pen);
    // The brush covers the same area as with no pen, minus whatever the stroke covers.
    for (int y = top; y < bottom - 1; ++y)
        detail::appendUncovered(y, left, right - 2, pen, s.brush);
    return s;
}

} // namespace platform::raster
