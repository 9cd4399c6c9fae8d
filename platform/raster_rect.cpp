#include "platform/raster.h"

#include <algorithm>

namespace platform::raster {

ShapePixels rectangle(int left, int top, int right, int bottom, int penWidth)
{
    ShapePixels s;
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (penWidth <= 0) {
        for (int y = top; y < bottom - 1; ++y)
            if (left < right - 1)
                s.brush.push_back({y, left, right - 2});
        return s;
    }
    if (right - left < 2 && bottom - top < 2)
        return s;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (y == top || y == bottom - 1 || x == left || x == right - 1)
                s.pen.push_back({x, y});
    for (int y = top + 1; y < bottom - 1; ++y)
        if (left + 1 < right - 1)
            s.brush.push_back({y, left + 1, right - 2});
    return s;
}

} // namespace platform::raster
