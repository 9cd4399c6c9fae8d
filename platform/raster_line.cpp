#include "platform/raster.h"

#include <cstdlib>

namespace platform::raster {

namespace {

// floor(a / b) for b > 0.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

} // namespace

std::vector<QPoint> linePixels(int x1, int y1, int x2, int y2, int penWidth)
{
    (void)penWidth;
    std::vector<QPoint> out;
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int major = xMajor ? dx : dy;
    const int minor = xMajor ? dy : dx;
    const int n = std::abs(major);
    const int step = major < 0 ? -1 : 1;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Nearest minor offset, halves towards -inf: ceil(i*minor/n - 1/2).
        const int m = -floorDiv(-(2 * i * minor - n), 2 * n);
        const int a = i * step;
        out.push_back(xMajor ? QPoint(x1 + a, y1 + m) : QPoint(x1 + m, y1 + a));
    }
    return out;
}

std::vector<QPoint> polylinePixels(const std::vector<QPoint>& points, int penWidth)
{
    std::vector<QPoint> out;
    for (size_t i = 1; i < points.size(); ++i) {
        auto seg = linePixels(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(),
                              penWidth);
        out.insert(out.end(), seg.begin(), seg.end());
    }
    return out;
}

} // namespace platform::raster
