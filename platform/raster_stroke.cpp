/*
 * Turns a pixel path into the area a round pen covers, and subtracts covered runs from fill rows.
 * penDot builds the pen's footprint from a one-pixel ellipse outline. strokeSpans adds corner
 * pixels at diagonal steps, stamps the footprint at each path pixel, then sorts and merges the
 * stamps. appendUncovered relies on that row-then-x order.
 */
#include "platform/raster_stroke.h"

#include <algorithm>

namespace platform::raster::detail {

namespace {

// Row-major order; contains needs the path sorted by exactly this order.
bool rowOrder(const QPoint& a, const QPoint& b) {
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

bool contains(const std::vector<QPoint>& sorted, QPoint p) {
    return std::binary_search(sorted.begin(), sorted.end(), p, rowOrder);
}

} // namespace

std::vector<Span> penDot(int width) {
    width = std::clamp(width, 1, kMaxPenWidth);
    // Width 4 gives lo = -2 and rows -2..1, so the extra row and column fall up and left; width 3
    // gives rows -1..1.
    const int lo = -(width / 2);
    const ShapePixels dot = ellipse(lo, lo, lo + width, lo + width, 1);
    // The filled ellipse, one span per row from its leftmost to its rightmost pixel.
    std::vector<Span> rows;
    rows.reserve(width);
    for (int y = lo; y < lo + width; ++y)
        rows.push_back({y, 1, 0});
    for (const QPoint& p : dot.pen) {
        Span& row = rows[p.y() - lo];
        if (row.x0 > row.x1) {
            row.x0 = row.x1 = p.x();
        } else {
            row.x0 = std::min(row.x0, p.x());
            row.x1 = std::max(row.x1, p.x());
        }
    }
    if (width == 1)
        rows = {{0, 0, 0}}; // a 1x1 ellipse draws nothing, but the 1-px pen is the pixel itself
    std::erase_if(rows, [](const Span& s) { return s.x0 > s.x1; });
    return rows;
}

std::vector<Span> strokeSpans(std::vector<QPoint> path, int width) {
    std::sort(path.begin(), path.end(), rowOrder);
    // Each path pixel then stamps once; corners appended below may still repeat, which the merge
    // absorbs.
    path.erase(std::unique(path.begin(), path.end()), path.end());

    // A diagonal step with no pixel beside it also passes through the corner below its upper
    // pixel, so the wide pen never pinches there.
    std::vector<QPoint> corners;
    for (const QPoint& p : path) {
        for (int s : {-1, 1}) {
            const QPoint below(p.x(), p.y() + 1);
            // For p = (5,3) with (6,4) on the path but neither (5,4) nor (6,3), the corner (5,4)
            // is added.
            if (contains(path, QPoint(p.x() + s, p.y() + 1)) && !contains(path, below) &&
                !contains(path, QPoint(p.x() + s, p.y())))
                corners.push_back(below);
        }
    }
    path.insert(path.end(), corners.begin(), corners.end());

    const std::vector<Span> dot = penDot(width);
    std::vector<Span> spans;
    spans.reserve(path.size() * dot.size());
    for (const QPoint& p : path)
        for (const Span& d : dot)
            spans.push_back({p.y() + d.y, p.x() + d.x0, p.x() + d.x1});
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    std::vector<Span> merged;
    for (const Span& s : spans) {
        // Touching spans merge too: {2,0,3} and {2,4,6} become {2,0,6}.
        if (!merged.empty() && merged.back().y == s.y && s.x0 <= merged.back().x1 + 1)
            merged.back().x1 = std::max(merged.back().x1, s.x1);
        else
            merged.push_back(s);
    }
    return merged;
}

std::vector<QPoint> spanPixels(const std::vector<Span>& spans) {
    std::vector<QPoint> out;
    size_t n = 0;
    for (const Span& s : spans)
        n += static_cast<size_t>(s.x1 - s.x0 + 1);
    out.reserve(n);
    for (const Span& s : spans)
        for (int x = s.x0; x <= s.x1; ++x)
            out.emplace_back(x, s.y);
    return out;
}

void appendUncovered(int y, int x0, int x1, const std::vector<Span>& covered,
                     std::vector<Span>& out) {
    // Finds the first span of row y; covered must be sorted by row.
    auto it = std::lower_bound(covered.begin(), covered.end(), y,
                               [](const Span& s, int row) { return s.y < row; });
    for (; it != covered.end() && it->y == y && x0 <= x1; ++it) {
        if (it->x1 < x0) continue;
        if (it->x0 > x1) break;
        if (it->x0 > x0) out.push_back({y, x0, it->x0 - 1});
        // Example: [0,9] minus {2,3} and {6,7} leaves {0,1}, {4,5} and {8,9}.
        x0 = it->x1 + 1;
    }
    if (x0 <= x1) out.push_back({y, x0, x1});
}

} // namespace platform::raster::detail
