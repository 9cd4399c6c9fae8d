#include "platform/raster.h"
#include "platform/raster_stroke.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform::raster {

namespace {

// floor(a / b) for b > 0.
int64_t floorDiv(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The 1-px line's pixels from the start, one per step along the major axis; with withEnd the
// end point follows them.
void thinLine(int x1, int y1, int x2, int y2, bool withEnd, std::vector<QPoint>& out) {
    const int64_t dx = static_cast<int64_t>(x2) - x1;
    const int64_t dy = static_cast<int64_t>(y2) - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major = xMajor ? dx : dy;
    const int64_t minor = xMajor ? dy : dx;
    const int64_t n = std::llabs(major);
    const int step = major < 0 ? -1 : 1;
    out.reserve(out.size() + static_cast<size_t>(n) + 1);
    for (int64_t i = 0; i < n; ++i) {
        // The exact minor offset rounded to nearest, halves towards -infinity:
        // ceil(i * minor / n - 1/2) = -floor((n - 2 * i * minor) / (2 * n)).
        const int m = static_cast<int>(-floorDiv(n - 2 * i * minor, 2 * n));
        const int a = static_cast<int>(i) * step;
        out.push_back(xMajor ? QPoint(x1 + a, y1 + m) : QPoint(x1 + m, y1 + a));
    }
    if (withEnd) out.emplace_back(x2, y2);
}

bool tooLong(int x1, int y1, int x2, int y2) {
    return detail::tooLarge(static_cast<long long>(x2) - x1, static_cast<long long>(y2) - y1);
}

bool rowOrder(const QPoint& a, const QPoint& b) {
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

} // namespace

std::vector<QPoint> linePixels(int x1, int y1, int x2, int y2, int penWidth) {
    std::vector<QPoint> out;
    if (tooLong(x1, y1, x2, y2)) return out;
    if (penWidth <= 1) {
        thinLine(x1, y1, x2, y2, false, out);
        return out;
    }
    thinLine(x1, y1, x2, y2, true, out);
    return detail::spanPixels(detail::strokeSpans(std::move(out), penWidth));
}

std::vector<QPoint> polylinePixels(const std::vector<QPoint>& points, int penWidth) {
    std::vector<QPoint> out;
    for (size_t i = 1; i < points.size(); ++i) {
        const QPoint a = points[i - 1];
        const QPoint b = points[i];
        if (tooLong(a.x(), a.y(), b.x(), b.y())) return {};
        thinLine(a.x(), a.y(), b.x(), b.y(), false, out);
    }
    if (penWidth > 1) {
        if (!points.empty()) out.push_back(points.back());
        return detail::spanPixels(detail::strokeSpans(std::move(out), penWidth));
    }
    // Segments share their joins (and may cross): each pixel once.
    std::sort(out.begin(), out.end(), rowOrder);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace platform::raster
