// The device's pens: one-pixel lines drawn pixel by pixel with their dashes and raster
// operation, wide pens stroked into outlines and filled.

#include "gdi_device.h"
#include "gdi_helpers.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::metafile {

using namespace gdi;

namespace {

// Cosmetic pen dash patterns, in pixels: on, off, on, off ...
const std::vector<int>& dashPattern(int style) {
    static const std::vector<int> solid{};
    static const std::vector<int> dash{18, 6};
    static const std::vector<int> dot{3, 3};
    static const std::vector<int> dashDot{9, 6, 3, 6};
    static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case PS_DASH:
        return dash;
    case PS_DOT:
        return dot;
    case PS_DASHDOT:
        return dashDot;
    case PS_DASHDOTDOT:
        return dashDotDot;
    default:
        return solid;
    }
}

} // namespace

// --- drawing helpers

void GdiDevice::plotRun(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= target_.width() || y >= target_.height()) return;
    if (!inClip(x, y)) return;
    auto* line = reinterpret_cast<QRgb*>(target_.scanLine(y));
    line[x] = s_.rop2 == 13 ? (colour | 0xFF000000u) : rop2Of(s_.rop2, colour, line[x]);
}

// The part of the segment a..b inside `box`, as fractions of its length (Liang-Barsky); false
// when it misses the box.
static bool clipSegment(QPointF a, QPointF b, const QRectF& box, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                         box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// One-pixel pens: Bresenham lines between the pixels of the points, the end point of an open
// figure left out, dashes running on from segment to segment. Segments are cut to the picture
// first, so far-away coordinates cost nothing.
void GdiDevice::cosmeticLines(const QPainterPath& penShape) {
    const std::vector<int>& dashes = dashPattern(int(s_.pen.style & 0xF));
    int period = 0;
    for (int d : dashes)
        period += d;
    qint64 phase = 0;
    const QRgb colour = s_.pen.colour;
    const QRectF box = QRectF(target_.rect()).adjusted(-2, -2, 2, 2);
    auto pixel = [](QPointF p) { return QPoint(int(std::floor(p.x())), int(std::floor(p.y()))); };
    for (const QPolygonF& figure : penShape.toSubpathPolygons()) {
        if (figure.isEmpty()) continue;
        if (!spend(figure.boundingRect().adjusted(-1, -1, 1, 1))) return;
        if (figure.size() == 1) {
            if (box.contains(figure[0]))
                plotRun(pixel(figure[0]).x(), pixel(figure[0]).y(), colour);
            continue;
        }
        for (qsizetype i = 1; i < figure.size(); ++i) {
            const QPointF a = figure[i - 1], b = figure[i];
            double t0, t1;
            if (!finite(a) || !finite(b) || !clipSegment(a, b, box, t0, t1)) {
                phase += qint64(QLineF(a, b).length()) % std::max(period, 1);
                continue;
            }
            const QPoint from = pixel(a + (b - a) * t0), to = pixel(a + (b - a) * t1);
            if (t0 > 0) phase += qint64(QLineF(a, b).length() * t0) % std::max(period, 1);
            const bool last = t1 >= 1; // a cut end lies outside: draw up to it
            int x = from.x(), y = from.y();
            const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
            const int stepX = x < to.x() ? 1 : -1, stepY = y < to.y() ? 1 : -1;
            int error = dx + dy;
            while (true) {
                if (x == to.x() && y == to.y() && last) break;
                bool on = true;
                if (period > 0) {
                    int at = int(phase % period), k = 0;
                    while (at >= dashes[size_t(k)]) {
                        at -= dashes[size_t(k)];
                        ++k;
                    }
                    on = (k % 2) == 0;
                    phase = (phase + 1) % period;
                }
                if (on)
                    plotRun(x, y, colour);
                else if (s_.opaque)
                    plotRun(x, y, s_.bkColor);
                if (x == to.x() && y == to.y()) break;
                const int e2 = 2 * error;
                if (e2 >= dy) {
                    error += dy;
                    x += stepX;
                }
                if (e2 <= dx) {
                    error += dx;
                    y += stepY;
                }
            }
        }
    }
}

void GdiDevice::strokeOutline(const QPainterPath& penShape) {
    const double width = deviceWidth(s_.pen.width);
    if (width <= 1) {
        cosmeticLines(penShape);
        return;
    }
    QPainterPathStroker stroker;
    // Wide lines come out a little fuller than their width, as GDI's do on slopes.
    stroker.setWidth(width + 0.5);
    const std::uint32_t cap = s_.pen.style & 0xF00, join = s_.pen.style & 0xF000;
    stroker.setCapStyle(cap == 0x100 ? Qt::SquareCap : cap == 0x200 ? Qt::FlatCap : Qt::RoundCap);
    stroker.setJoinStyle(join == 0x1000   ? Qt::BevelJoin
                         : join == 0x2000 ? Qt::MiterJoin
                                          : Qt::RoundJoin);
    stroker.setMiterLimit(s_.miterLimit);
    const int style = int(s_.pen.style & 0xF);
    // Dashes along a figure far larger than the picture would make millions of pieces: such a
    // figure is drawn solid.
    const double reach = 8.0 * (target_.width() + target_.height()) + 4096;
    if (style >= PS_DASH && style <= PS_DASHDOTDOT && penShape.length() < reach) {
        QList<qreal> pattern;
        for (int d : dashPattern(style))
            pattern << std::max(1.0, d / 3.0);
        stroker.setDashPattern(pattern);
    }
    QPainterPath outline = stroker.createStroke(penShape);
    outline.setFillRule(Qt::WindingFill);
    LogBrush solid;
    solid.colour = s_.pen.colour;
    fill(outline, solid);
}

} // namespace platform::metafile
