#include "platform/raster.h"

#include <algorithm>
#include <cmath>

namespace platform::raster {

ShapePixels ellipse(int left, int top, int right, int bottom, int penWidth)
{
    (void)penWidth;
    ShapePixels s;
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const int w = right - left;
    const int h = bottom - top;
    if (w < 1 || h < 1 || (w == 1 && h == 1))
        return s;
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    const double rx = std::max(w - 1, 1) / 2.0, ry = std::max(h - 1, 1) / 2.0;
    for (int y = 0; y < h; ++y) {
        const double t = (y - cy) / ry;
        const double d = t * t >= 1 ? 0 : rx * std::sqrt(1 - t * t);
        const int x0 = static_cast<int>(std::lround(cx - d));
        const int x1 = static_cast<int>(std::lround(cx + d));
        s.pen.push_back({left + x0, top + y});
        if (x1 != x0)
            s.pen.push_back({left + x1, top + y});
        if (x1 - x0 > 1)
            s.brush.push_back({top + y, left + x0 + 1, left + x1 - 1});
    }
    return s;
}

} // namespace platform::raster
