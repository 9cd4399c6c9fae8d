// The device's shapes and paths: boxes, arcs, lines, polygons and Béziers in logical units,
// placed on the pixel grid, then filled and outlined or recorded into the path.

#include "gdi_device.h"
#include "gdi_helpers.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPathStroker>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace platform::metafile {

using namespace gdi;

// Builds a rectangle (shape 0), an ellipse (shape 1) or a rounded rectangle (any other value) in
// target pixels. When the mapping keeps axes aligned, the two corners are snapped to the grid and
// sorted, so a flipped mapping still gives a positive box. With `centres` the box shrinks by a
// pixel and moves by half of one, so the outline runs through the centres of the edge pixels: a
// box snapped to 10..20 fills pixels 10 to 19, and its pen path runs from 10.5 to 19.5.
QPainterPath GdiDevice::boxPath(const QRectF& box, int shape, QSizeF corner, bool centres) const {
    QPainterPath path;
    if (axisAligned()) {
        QRectF r = normalisedBox(devRounded(box.topLeft()), devRounded(box.bottomRight()));
        if (centres)
            r = QRectF(r.left() + 0.5, r.top() + 0.5, std::max(0.0, r.width() - 1),
                       std::max(0.0, r.height() - 1));
        // An inside-frame pen pulls the box in by half its width, rounded down, so that a wide
        // stroke stays within the box: a width of 5 pixels moves each edge in by 2.
        if ((s_.pen.style & 0xF) == PS_INSIDEFRAME && !penIsNull()) {
            const double half = std::floor(deviceWidth(s_.pen.width) / 2);
            if (half > 0) r.adjust(half, half, -half, -half);
        }
        if (shape == 0)
            path.addRect(r);
        else if (shape == 1)
            path.addEllipse(r);
        else {
            // The record gives the corner ellipse's width and height in logical units. They are
            // scaled by the mapping's axis factors, capped at the box size, and halved, because
            // addRoundedRect takes radii.
            const QTransform t = toDevice();
            const double cw = std::min(std::abs(corner.width() * t.m11()), r.width());
            const double ch = std::min(std::abs(corner.height() * t.m22()), r.height());
            path.addRoundedRect(r, cw / 2, ch / 2);
        }
        return path;
    }
    // Under rotation or shear the logical box is built whole and mapped, so the shape turns with
    // the mapping. The pen path only gets the half-pixel shift.
    const QRectF r = box.normalized();
    if (shape == 0)
        path.addRect(r);
    else if (shape == 1)
        path.addEllipse(r);
    else
        path.addRoundedRect(r, std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    path = toDevice().map(path);
    return centres ? path.translated(0.5, 0.5) : path;
}

// In rectangle, roundRect and ellipse, a path being recorded receives the fill outline as a new
// figure. Otherwise the fill shape and the centre-line shape are drawn together.
void GdiDevice::rectangle(const QRectF& box) {
    if (recording()) return addToPath(boxPath(box, 0, {}, false), false);
    drawShape(boxPath(box, 0, {}, false), boxPath(box, 0, {}, true), true, true);
}

void GdiDevice::roundRect(const QRectF& box, QSizeF corner) {
    if (recording()) return addToPath(boxPath(box, 2, corner, false), false);
    drawShape(boxPath(box, 2, corner, false), boxPath(box, 2, corner, true), true, true);
}

void GdiDevice::ellipse(const QRectF& box) {
    if (recording()) return addToPath(boxPath(box, 1, {}, false), false);
    drawShape(boxPath(box, 1, {}, false), boxPath(box, 1, {}, true), true, true);
}

// The start and end points only give directions from the centre. Each is divided by the radii, so
// the angle names the ellipse's parameter rather than the point's true angle. The sweep is
// normalised to (0, 360] counter-clockwise or [-360, 0) clockwise, so equal start and end points
// give a full ellipse. From 0 to 90, counter-clockwise sweeps 90 and clockwise sweeps -270.
QPainterPath GdiDevice::arcPath(ArcKind kind, const QRectF& box, QPointF start, QPointF end,
                                bool centres) const {
    const QTransform t = toDevice();
    const bool aligned = axisAligned();
    QRectF r;
    QPointF a, b;
    if (aligned) {
        r = normalisedBox(devRounded(box.topLeft()), devRounded(box.bottomRight()));
        if (centres)
            r = QRectF(r.left() + 0.5, r.top() + 0.5, std::max(0.0, r.width() - 1),
                       std::max(0.0, r.height() - 1));
        a = devRounded(start);
        b = devRounded(end);
    } else {
        r = box.normalized();
        a = start;
        b = end;
    }
    QPainterPath path;
    // A box with no width or height gives an empty path; ArcTo then draws nothing and keeps the
    // current position.
    if (r.width() <= 0 || r.height() <= 0) return path;
    const QPointF c = r.center();
    const double rx = r.width() / 2, ry = r.height() / 2;
    // Qt's angles run counter-clockwise on the screen and name the ellipse's parameter.
    auto angle = [&](QPointF p) {
        return qRadiansToDegrees(std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx));
    };
    const double from = angle(a), to = angle(b);
    // The direction is counter-clockwise in logical space; a flipped mapping turns it round.
    bool clockwise = s_.arcClockwise;
    // Aligned angles are measured in device pixels, so a mapping that flips one axis reverses the
    // direction. In the other case the angles are logical and the mapping carries the flip itself.
    if (aligned && t.m11() * t.m22() < 0) clockwise = !clockwise;
    double sweep = to - from;
    if (!clockwise) {
        while (sweep <= 0)
            sweep += 360;
        while (sweep > 360)
            sweep -= 360;
    } else {
        while (sweep >= 0)
            sweep -= 360;
        while (sweep < -360)
            sweep += 360;
    }
    // A pie joins both ends of the arc to the centre, while a chord joins the ends to each other.
    if (kind == ArcKind::Pie) {
        path.moveTo(c);
        path.arcTo(r, from, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(r, from);
        path.arcTo(r, from, sweep);
        if (kind == ArcKind::Chord) path.closeSubpath();
    }
    // An aligned path is already in pixels, and its box was already moved to the centres, so no
    // further shift is applied.
    if (aligned) return path;
    path = t.map(path);
    return centres ? path.translated(0.5, 0.5) : path;
}

void GdiDevice::arc(ArcKind kind, const QRectF& box, QPointF start, QPointF end) {
    // ArcTo draws a line from the current position to the arc's start and then the arc. The
    // current position moves to the arc's end, mapped back to logical units.
    if (kind == ArcKind::ArcTo) {
        QPainterPath path = arcPath(ArcKind::Arc, box, start, end, false);
        if (path.isEmpty()) return;
        QPainterPath line;
        line.moveTo(devRounded(s_.current));
        line.lineTo(path.pointAtPercent(0));
        line.connectPath(path);
        s_.current = toDevice().inverted().map(path.currentPosition());
        if (recording()) return addToPath(line, true);
        drawShape({}, line.translated(0.5, 0.5), false, true);
        return;
    }
    const bool closed = kind != ArcKind::Arc;
    if (recording()) return addToPath(arcPath(kind, box, start, end, false), false);
    drawShape(arcPath(kind, box, start, end, false), arcPath(kind, box, start, end, true), closed,
              true);
}

// While recording, each move begins a new figure in the path.
void GdiDevice::moveTo(QPointF p) {
    s_.current = p;
    if (recording()) {
        s_.path.moveTo(devRounded(p));
        s_.pathMoved = true;
    }
}

// Both ends snap to the grid before the line is stroked at pixel centres; nothing is filled. A
// path that is still empty starts at the current position.
void GdiDevice::lineTo(QPointF p) {
    const QPointF from = devRounded(s_.current), to = devRounded(p);
    s_.current = p;
    if (recording()) {
        if (s_.path.isEmpty()) s_.path.moveTo(from);
        s_.path.lineTo(to);
        return;
    }
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    if (!penIsNull()) strokeOutline(line.translated(0.5, 0.5));
}

void GdiDevice::polyline(const QPolygonF& points, bool fromCurrent) {
    if (points.isEmpty()) return;
    // The points are charged to the work budget before anything else, so long lists count even
    // when they are only recorded.
    chargePoints(points.size());
    QPainterPath path;
    // With `fromCurrent` (the "To" records) the line starts at the current position, every given
    // point is an end, and the last point becomes the current position.
    path.moveTo(fromCurrent ? devRounded(s_.current) : devRounded(points[0]));
    for (qsizetype i = fromCurrent ? 0 : 1; i < points.size(); ++i)
        path.lineTo(devRounded(points[i]));
    if (fromCurrent) s_.current = points.last();
    if (recording()) return addToPath(path, fromCurrent);
    if (!penIsNull()) strokeOutline(path.translated(0.5, 0.5));
}

void GdiDevice::polyBezier(const QPolygonF& points, bool fromCurrent) {
    QPolygonF all = points;
    // A Bézier takes a start point and then three points per curve; trailing points that do not
    // complete a curve are ignored.
    chargePoints(16 * points.size()); // each curve is flattened into many lines
    if (fromCurrent) all.prepend(s_.current);
    if (all.size() < 4) return;
    QPainterPath path;
    path.moveTo(devRounded(all[0]));
    for (qsizetype i = 1; i + 2 < all.size(); i += 3)
        path.cubicTo(devRounded(all[i]), devRounded(all[i + 1]), devRounded(all[i + 2]));
    // The current position becomes the end of the last whole curve. With `fromCurrent` and 5
    // points, `all` holds 6, one curve is drawn, and the current position is all[3].
    if (fromCurrent) s_.current = all[((all.size() - 1) / 3) * 3];
    if (recording()) return addToPath(path, fromCurrent);
    if (!penIsNull()) strokeOutline(path.translated(0.5, 0.5));
}

// Each polygon is closed into its own figure; those of fewer than two points are skipped, though
// still charged.
void GdiDevice::polygons(const QList<QPolygonF>& polygons) {
    QPainterPath path;
    for (const QPolygonF& polygon : polygons) {
        chargePoints(polygon.size());
        if (polygon.size() < 2) continue;
        path.moveTo(devRounded(polygon[0]));
        for (qsizetype i = 1; i < polygon.size(); ++i)
            path.lineTo(devRounded(polygon[i]));
        path.closeSubpath();
    }
    if (recording()) return addToPath(path, false);
    drawShape(path, path.translated(0.5, 0.5), true, true);
}

// Each line starts at its own first point and leaves the current position unchanged.
void GdiDevice::polyPolyline(const QList<QPolygonF>& lines) {
    for (const QPolygonF& line : lines)
        polyline(line);
}

void GdiDevice::setPixel(QPointF p, QRgb colour) {
    const QPointF d = devRounded(p);
    if (!spend(QRectF(d, QSizeF(1, 1)))) return;
    // The pixel takes its colour as given: the raster operation is set to 13, which plotRun writes
    // straight through, and is restored afterwards.
    const int saved = s_.rop2;
    s_.rop2 = 13;
    plotRun(int(d.x()), int(d.y()), colour);
    s_.rop2 = saved;
}

// --- paths

void GdiDevice::beginPath() {
    // Beginning a path discards any earlier path, including one kept after EndPath.
    s_.path = QPainterPath();
    s_.pathOpen = true;
    s_.pathMoved = false;
}

void GdiDevice::abortPath() {
    s_.path = QPainterPath();
    s_.pathOpen = false;
}

void GdiDevice::closeFigure() {
    if (s_.pathOpen) s_.path.closeSubpath();
}

// fillPath, strokePath and strokeAndFillPath act only on a closed path, and each consumes it.
// Strokes use the path moved by half a pixel onto the pixel centres.
void GdiDevice::fillPath() {
    if (s_.pathOpen) return;
    QPainterPath path = s_.path;
    s_.path = QPainterPath();
    drawShape(path, {}, true, false);
}

void GdiDevice::strokePath() {
    if (s_.pathOpen) return;
    QPainterPath path = s_.path;
    s_.path = QPainterPath();
    drawShape({}, path.translated(0.5, 0.5), false, true);
}

void GdiDevice::strokeAndFillPath() {
    if (s_.pathOpen) return;
    QPainterPath path = s_.path;
    s_.path = QPainterPath();
    drawShape(path, path.translated(0.5, 0.5), true, true);
}

// The path is replaced by its outline at the pen's width in pixels. The pen's cap and join bits
// are not applied here.
void GdiDevice::widenPath() {
    if (s_.pathOpen) return;
    QPainterPathStroker stroker;
    stroker.setWidth(deviceWidth(s_.pen.width));
    s_.path = stroker.createStroke(s_.path);
}

// The closed path is consumed and filled under the current polygon fill mode into a one-bit mask.
// That mask's region is then combined with the clip by the RGN_* mode.
void GdiDevice::selectClipPath(int mode) {
    if (s_.pathOpen) return;
    QPainterPath path = s_.path;
    path.setFillRule(s_.winding ? Qt::WindingFill : Qt::OddEvenFill);
    s_.path = QPainterPath();
    const QRectF extent = path.controlPointRect();
    // A path with non-finite or far-off control points is dropped and the clip is left as it was.
    if (!finite(extent.topLeft()) || !finite(extent.bottomRight())) return;
    const QRect bounds = extent.toAlignedRect() & target_.rect();
    if (!spend(bounds)) return;
    QPainterPath near;
    // Cutting the path to the picture plus a 64-pixel margin keeps far-away geometry from making
    // the fill expensive, while the pixels inside stay the same.
    near.addRect(QRectF(target_.rect()).adjusted(-64, -64, 64, 64));
    path = path.intersected(near);
    // The region of the path's pixels, found by filling it.
    QImage mask(target_.size(), QImage::Format_Mono);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::color1);
        painter.drawPath(path);
    }
    setClipRegion(QRegion(QBitmap::fromImage(mask)), mode);
}

} // namespace platform::metafile
