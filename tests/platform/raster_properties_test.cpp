// Properties the reference drawings do not pin down: position independence, swapped corners,
// each pixel at most once, brush never under the pen, wide pens, and very large shapes.

#include "platform/raster.h"

#include <QPoint>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

namespace raster = platform::raster;
using raster::ShapePixels;
using raster::Span;

using PixelSet = std::set<std::pair<int, int>>;

// Collapses a pixel list into an ordered set of (x, y) pairs, each shifted by (dx, dy), so two
// drawings compare whatever order they were returned in. A repeated point collapses, so comparing
// the set's size with the vector's reveals duplicates.
PixelSet toSet(const std::vector<QPoint>& pixels, int dx = 0, int dy = 0) {
    PixelSet out;
    for (const QPoint& p : pixels)
        out.insert({p.x() + dx, p.y() + dy});
    return out;
}

// Expands each span into every x from x0 to x1 inclusive on row y, shifted by (dx, dy). For
// example, a span on row 2 from 3 to 5 gives (3,2), (4,2) and (5,2). A span with x0 greater than
// x1 adds nothing.
PixelSet toSet(const std::vector<Span>& spans, int dx = 0, int dy = 0) {
    PixelSet out;
    for (const Span& s : spans)
        for (int x = s.x0; x <= s.x1; ++x)
            out.insert({x + dx, s.y + dy});
    return out;
}

// Counts brush pixels as the inclusive width x1 - x0 + 1 of each span, without merging overlaps.
// For ordered spans it exceeds the size of the set from toSet only when spans cover a pixel more
// than once.
size_t spanSize(const std::vector<Span>& spans) {
    size_t n = 0;
    for (const Span& s : spans)
        n += static_cast<size_t>(s.x1 - s.x0 + 1);
    return n;
}

// No pixel twice, no empty span, brush and pen apart.
void expectWellFormed(const ShapePixels& s, const char* what, int w, int h, int pen) {
    // The helper is called from many loops, so every failure raised below is labelled with the
    // shape, its size and the pen.
    SCOPED_TRACE(::testing::Message() << what << " " << w << "x" << h << " pen " << pen);
    const PixelSet penSet = toSet(s.pen);
    const PixelSet brushSet = toSet(s.brush);
    // The set drops repeats, so equal sizes mean no pen point was returned twice.
    EXPECT_EQ(penSet.size(), s.pen.size()) << "pen pixel repeated";
    EXPECT_EQ(brushSet.size(), spanSize(s.brush)) << "brush pixel repeated";
    for (const Span& b : s.brush)
        EXPECT_LE(b.x0, b.x1) << "empty span on row " << b.y;
    // Each brush pixel is looked up in the pen set; any hit means the brush was laid under the
    // outline.
    for (const auto& p : brushSet)
        EXPECT_EQ(penSet.count(p), 0u) << "brush under the pen at " << p.first << "," << p.second;
    // Only non-decreasing row order is required; spans within one row may come in any order.
    EXPECT_TRUE(std::is_sorted(s.brush.begin(), s.brush.end(),
                               [](const Span& a, const Span& b) { return a.y < b.y; }));
}

// Each shape is drawn with its box at the origin and again with the box moved. The moved drawing
// must equal the first one shifted by the move. The moves include negative and far-off positions.
TEST(RasterProperties, ShapesDoNotDependOnWhereTheyAre) {
    const std::vector<QPoint> offsets{{-37, 11}, {1000, -2000}, {-5, -5}};
    for (int pen : {0, 1, 2, 3, 5}) {
        // Odd widths from 1 to 23 and heights 1, 4, 7 up to 31 keep the loops small while still
        // mixing odd and even sizes with pens up to 5.
        for (int w = 1; w <= 23; w += 2) {
            for (int h = 1; h <= 31; h += 3) {
                const ShapePixels e = raster::ellipse(0, 0, w, h, pen);
                const ShapePixels r = raster::rectangle(0, 0, w, h, pen);
                for (const QPoint& o : offsets) {
                    SCOPED_TRACE(::testing::Message() << w << "x" << h << " pen " << pen << " at "
                                                      << o.x() << "," << o.y());
                    // The box is given by two corners, so moving both corners by the offset keeps
                    // the width and height.
                    const ShapePixels e2 = raster::ellipse(o.x(), o.y(), o.x() + w, o.y() + h, pen);
                    EXPECT_EQ(toSet(e2.pen), toSet(e.pen, o.x(), o.y()));
                    EXPECT_EQ(toSet(e2.brush), toSet(e.brush, o.x(), o.y()));
                    const ShapePixels r2 =
                        raster::rectangle(o.x(), o.y(), o.x() + w, o.y() + h, pen);
                    EXPECT_EQ(toSet(r2.pen), toSet(r.pen, o.x(), o.y()));
                    EXPECT_EQ(toSet(r2.brush), toSet(r.brush, o.x(), o.y()));
                }
            }
        }
    }
    // The line ends cover all four quadrants and a zero-length line from (0, 0) to itself.
    for (int pen : {1, 2, 4}) {
        for (const QPoint& end : {QPoint(7, 3), QPoint(-3, 7), QPoint(-9, -9), QPoint(0, 0)}) {
            const auto line = raster::linePixels(0, 0, end.x(), end.y(), pen);
            const auto moved = raster::linePixels(-40, 17, end.x() - 40, end.y() + 17, pen);
            EXPECT_EQ(toSet(moved), toSet(line, -40, 17)) << end.x() << "," << end.y();
        }
    }
}

// The drawing must not depend on which corner comes first. The ellipse swaps both corners; the
// rectangle swaps only its top and bottom.
TEST(RasterProperties, SwappedCornersDrawTheSameShape) {
    for (int pen : {0, 1, 3}) {
        for (auto [w, h] : {std::pair{9, 4}, {4, 9}, {1, 5}, {12, 12}}) {
            SCOPED_TRACE(::testing::Message() << w << "x" << h << " pen " << pen);
            const ShapePixels e = raster::ellipse(2, 3, 2 + w, 3 + h, pen);
            const ShapePixels e2 = raster::ellipse(2 + w, 3 + h, 2, 3, pen);
            EXPECT_EQ(toSet(e2.pen), toSet(e.pen));
            EXPECT_EQ(toSet(e2.brush), toSet(e.brush));
            const ShapePixels r = raster::rectangle(2, 3, 2 + w, 3 + h, pen);
            const ShapePixels r2 = raster::rectangle(2, 3 + h, 2 + w, 3, pen);
            EXPECT_EQ(toSet(r2.pen), toSet(r.pen));
            EXPECT_EQ(toSet(r2.brush), toSet(r.brush));
        }
    }
}

TEST(RasterProperties, EveryPixelAtMostOnceAndBrushBesideThePen) {
    for (int pen : {0, 1, 2, 3, 4, 7}) {
        for (int w = 0; w <= 30; ++w) {
            // Heights step by one up to 6 and then by five, giving 0 to 6, 11, 16, 21 and 26, so
            // zero-sized and small boxes are covered densely.
            for (int h = 0; h <= 30; h += (h < 6 ? 1 : 5)) {
                const ShapePixels e = raster::ellipse(0, 0, w, h, pen);
                expectWellFormed(e, "ellipse", w, h, pen);
                expectWellFormed(raster::rectangle(0, 0, w, h, pen), "rectangle", w, h, pen);
                // Nothing beyond the pen's reach around the box.
                const int reach = pen / 2 + 1;
                for (const QPoint& p : e.pen) {
                    EXPECT_TRUE(p.x() >= -reach && p.x() < w + reach && p.y() >= -reach &&
                                p.y() < h + reach)
                        << w << "x" << h << " pen " << pen << " at " << p.x() << "," << p.y();
                }
            }
        }
    }
    // A polyline that crosses itself and doubles back still gives each pixel once.
    const std::vector<QPoint> zigzag{{0, 0}, {10, 6}, {0, 6}, {10, 0}, {3, 3}, {10, 6}};
    // The segments here cross and double back, and the end point (10, 6) is also the second
    // vertex, so duplicates would appear wherever segments meet.
    for (int pen : {1, 2, 3}) {
        const auto pixels = raster::polylinePixels(zigzag, pen);
        EXPECT_EQ(toSet(pixels).size(), pixels.size()) << "pen " << pen;
    }
}

// A brush-only ellipse of w by h must cover exactly the pen and brush pixels of the one-pixel-pen
// ellipse that is one smaller each way. For 9 by 5, that is the union of the outline and interior
// of the box (0, 0, 8, 4).
TEST(RasterProperties, NullPenEllipseFillsTheOneSmallerOutline) {
    for (auto [w, h] : {std::pair{2, 2}, {3, 3}, {9, 5}, {5, 30}, {40, 41}}) {
        const ShapePixels filled = raster::ellipse(0, 0, w - 1, h - 1, 1);
        PixelSet expected = toSet(filled.pen);
        const PixelSet inside = toSet(filled.brush);
        expected.insert(inside.begin(), inside.end());
        const ShapePixels none = raster::ellipse(0, 0, w, h, 0);
        EXPECT_TRUE(none.pen.empty());
        EXPECT_EQ(toSet(none.brush), expected) << w << "x" << h;
    }
}

// A wide line must give the same pixel set whichever end it starts from. It must also contain both
// end points and be at least pen pixels thick at its middle.
TEST(RasterProperties, WideLinesCoverBothEndsWhicheverWayTheyGo) {
    const std::vector<QPoint> ends{{9, 0}, {9, 4}, {4, 9}, {-6, 5}, {-7, -7}, {0, -8}};
    for (int pen : {2, 3, 5}) {
        for (const QPoint& e : ends) {
            const PixelSet forward = toSet(raster::linePixels(0, 0, e.x(), e.y(), pen));
            const PixelSet backward = toSet(raster::linePixels(e.x(), e.y(), 0, 0, pen));
            SCOPED_TRACE(::testing::Message() << "to " << e.x() << "," << e.y() << " pen " << pen);
            EXPECT_EQ(forward, backward);
            EXPECT_EQ(forward.count({0, 0}), 1u);
            EXPECT_EQ(forward.count({e.x(), e.y()}), 1u);
            // As thick as the pen across the line's middle, whatever its direction.
            const bool xMajor = std::abs(e.x()) >= std::abs(e.y());
            // Integer division truncates toward zero, so an end at -7 gives a midpoint of -3.
            const int mx = e.x() / 2;
            const int my = e.y() / 2;
            int across = 0;
            for (int k = -pen; k <= pen; ++k)
                across +=
                    forward.count(xMajor ? std::pair{mx, my + k} : std::pair{mx + k, my}) ? 1 : 0;
            EXPECT_GE(across, pen);
        }
    }
    // A zero-length wide line is the pen's dot; a 1-px one draws nothing.
    EXPECT_EQ(raster::linePixels(4, 4, 4, 4, 3).size(), 5u);
    EXPECT_TRUE(raster::linePixels(4, 4, 4, 4, 1).empty());
}

// With the default pen, fewer than two points draw nothing. An open polyline omits its final point
// while each shared corner appears once, so three points ending at (4, 3) stop at (4, 2).
TEST(RasterProperties, OnePixelPolylineLeavesOutItsLastPoint) {
    EXPECT_TRUE(raster::polylinePixels({}).empty());
    EXPECT_TRUE(raster::polylinePixels({{3, 3}}).empty());
    const auto open = toSet(raster::polylinePixels({{0, 0}, {4, 0}, {4, 3}}));
    EXPECT_EQ(open, (PixelSet{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}}));
}

// Large boxes need 64-bit error terms; the outline must stay in its box and symmetric.
TEST(RasterProperties, LargeEllipsesStayInTheirBoxAndSymmetric) {
    // The sizes mix extreme aspect ratios with a box more than a hundred thousand pixels wide.
    for (auto [w, h] : {std::pair{5001, 3001}, {2, 20000}, {30000, 7}, {123457, 99999}}) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        const ShapePixels s = raster::ellipse(0, 0, w, h);
        ASSERT_FALSE(s.pen.empty());
        const PixelSet pen = toSet(s.pen);
        // Starting top at h and bottom at -1 means any pixel inside the box moves both. Ending at
        // 0 and h - 1 shows that the outline reaches the top and bottom rows.
        int top = h;
        int bottom = -1;
        // Each pixel must have its left-right and top-bottom mirrors in the set. ASSERT stops at
        // the first bad pixel instead of reporting thousands.
        for (const auto& [x, y] : pen) {
            ASSERT_TRUE(x >= 0 && x < w && y >= 0 && y < h) << x << "," << y;
            ASSERT_EQ(pen.count({w - 1 - x, y}), 1u) << x << "," << y;
            ASSERT_EQ(pen.count({x, h - 1 - y}), 1u) << x << "," << y;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        EXPECT_EQ(top, 0);
        EXPECT_EQ(bottom, h - 1);
    }
    // Beyond the supported extent nothing is drawn (and nothing overflows or hangs).
    EXPECT_TRUE(raster::ellipse(0, 0, raster::kMaxExtent + 1, 10).pen.empty());
    EXPECT_TRUE(raster::rectangle(-raster::kMaxExtent, 0, raster::kMaxExtent, 10).pen.empty());
    // The x distance here is INT_MAX / 2 minus INT_MIN / 2, which is exactly INT_MAX. That still
    // fits in an int but lies far beyond the extent limit, so the line must come back empty.
    EXPECT_TRUE(raster::linePixels(INT_MIN / 2, 0, INT_MAX / 2, 1).empty());
}

} // namespace
