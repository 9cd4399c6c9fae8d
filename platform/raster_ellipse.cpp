#include "platform/raster.h"
#include "platform/raster_stroke.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace platform::raster {

namespace {

// Walks the outline of the w x h ellipse (w, h >= 3) from the middle of its sides towards the
// top and bottom: Bresenham's midpoint test on the doubled-up integer equation of the ellipse
// through the centres of the box's edge pixels. Each step calls
// visit(xl, xr, yt, yb, lastOfRow); the outline has the four mirror pixels (xl | xr, yt | yb),
// which coincide on the middle row or column. lastOfRow says the step is the innermost of its
// rows. Thin tall boxes stop before the top and bottom rows, as GDI's do.
template <class Visit> void walkOutline(int w, int h, Visit&& visit) {
    const int64_t a = w - 1;
    const int64_t b = h - 1;
    const int64_t odd = b & 1;
    const int64_t stepY = 8 * a * a;
    const int64_t stepX = 8 * b * b;
    int64_t dx = 4 * (1 - a) * b * b;
    int64_t dy = 4 * (odd + 1) * a * a;
    int64_t err = dx + dy + odd * a * a;
    int xl = 0;
    int xr = w - 1;
    int yb = h / 2;
    int yt = yb - static_cast<int>(odd);
    while (xl <= xr && yt >= 0) {
        const int64_t e2 = 2 * err;
        const bool stepsY = e2 <= dy;
        const bool stepsX = e2 >= dx;
        visit(xl, xr, yt, yb, stepsY || (stepsX && xl + 1 > xr - 1));
        if (!stepsX && !stepsY)
            break; // the error terms never allow this; it keeps the loop finite regardless
        if (stepsY) {
            ++yb;
            --yt;
            dy += stepY;
            err += dy;
        }
        if (stepsX) {
            ++xl;
            --xr;
            dx += stepX;
            err += dx;
        }
    }
}

// The 1-px outline and brush of the box [0, w) x [0, h), shifted by (left, top).
void thinEllipse(int left, int top, int w, int h, std::vector<QPoint>& pen,
                 std::vector<Span>* brush) {
    if (w <= 0 || h <= 0 || (w == 1 && h == 1)) return;
    if (w <= 2) {
        // Too narrow for a curve: the whole box is outline.
        pen.reserve(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pen.emplace_back(left + x, top + y);
        return;
    }
    pen.reserve(2 * static_cast<size_t>(w + h) + 4);
    if (brush) brush->assign(h, Span{INT_MIN, 0, 0});
    walkOutline(w, h, [&](int xl, int xr, int yt, int yb, bool lastOfRow) {
        pen.emplace_back(left + xl, top + yb);
        if (xr != xl) pen.emplace_back(left + xr, top + yb);
        if (yt != yb) {
            pen.emplace_back(left + xl, top + yt);
            if (xr != xl) pen.emplace_back(left + xr, top + yt);
        }
        if (brush && lastOfRow && xl + 1 <= xr - 1) {
            (*brush)[yb] = {top + yb, left + xl + 1, left + xr - 1};
            (*brush)[yt] = {top + yt, left + xl + 1, left + xr - 1};
        }
    });
    if (brush) std::erase_if(*brush, [](const Span& s) { return s.y == INT_MIN; });
}

// The outline pixels a wide pen follows: the 1-px outline, or the single pixel of a 1 x 1 box.
std::vector<QPoint> outlinePath(int left, int top, int w, int h) {
    std::vector<QPoint> path;
    if (w == 1 && h == 1)
        path.emplace_back(left, top);
    else
        thinEllipse(left, top, w, h, path, nullptr);
    return path;
}

} // namespace

ShapePixels ellipse(int left, int top, int right, int bottom, int penWidth) {
    if (!detail::orderBox(left, top, right, bottom)) return {};
    const int w = right - left;
    const int h = bottom - top;
    ShapePixels s;

    if (penWidth <= 0) {
        // Null pen: the brush covers the whole 1-px ellipse of the box one pixel smaller.
        std::vector<QPoint> outline;
        std::vector<Span> inside;
        thinEllipse(left, top, w - 1, h - 1, outline, &inside);
        for (const QPoint& p : outline)
            inside.push_back({p.y(), p.x(), p.x()});
        std::sort(inside.begin(), inside.end(),
                  [](const Span& a, const Span& b) { return a.y < b.y; });
        for (const Span& r : inside) {
            if (!s.brush.empty() && s.brush.back().y == r.y) {
                s.brush.back().x0 = std::min(s.brush.back().x0, r.x0);
                s.brush.back().x1 = std::max(s.brush.back().x1, r.x1);
            } else {
                s.brush.push_back(r);
            }
        }
        return s;
    }

    if (penWidth == 1) {
        thinEllipse(left, top, w, h, s.pen, &s.brush);
        return s;
    }

    const std::vector<Span> pen = detail::strokeSpans(outlinePath(left, top, w, h), penWidth);
    s.pen = detail::spanPixels(pen);
    std::vector<QPoint> outline;
    std::vector<Span> inside;
    thinEllipse(left, top, w, h, outline, &inside);
    for (const Span& r : inside)
        detail::appendUncovered(r.y, r.x0, r.x1, pen, s.brush);
    return s;
}

} // namespace platform::raster
