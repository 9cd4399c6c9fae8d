#include "gdi_device.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPathStroker>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace platform::metafile {

namespace {

constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5,
              PS_INSIDEFRAME = 6;
constexpr int MaxSavedStates = 1024;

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

// The hatch tiles, one byte a row, the leftmost pixel in the top bit.
constexpr std::uint8_t HatchRows[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00}, // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // backward diagonal
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08}, // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // diagonal cross
};

// A binary raster operation on 24-bit colours: the code's four bits give the result for the
// pen and destination bit pairs (1,1), (1,0), (0,1), (0,0) from the top.
QRgb rop2Of(int rop, QRgb p, QRgb d) {
    const unsigned code = unsigned(rop - 1) & 0xF;
    QRgb r = 0;
    if (code & 8) r |= p & d;
    if (code & 4) r |= p & ~d;
    if (code & 2) r |= ~p & d;
    if (code & 1) r |= ~p & ~d;
    return 0xFF000000u | (r & 0xFFFFFFu);
}

QRectF normalisedBox(QPointF a, QPointF b) {
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < 1e7 &&
           std::abs(p.y()) < 1e7;
}

} // namespace

QRgb colourRef(std::uint32_t ref) {
    if ((ref >> 24) == 1) return 0xFF000000u; // a palette index: no palette is realised
    return 0xFF000000u | ((ref & 0xFF) << 16) | (ref & 0xFF00) | ((ref >> 16) & 0xFF);
}

GdiDevice::GdiDevice(QImage& target, qint64 workBudget) : target_(target), work_(workBudget) {}

void GdiDevice::setInitialWindow(QPointF origin, QSizeF extent, QSizeF viewport) {
    s_.mapMode = MM_ANISOTROPIC;
    s_.windowOrg = origin;
    setWindowExt(extent);
    setViewportExt(viewport);
}

void GdiDevice::setMapMode(int mode) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return;
    s_.mapMode = mode;
}

void GdiDevice::setWindowExt(QSizeF e) {
    if (e.width() == 0 || e.height() == 0) return; // GDI refuses empty extents
    s_.windowExt = e;
}

void GdiDevice::setViewportExt(QSizeF e) {
    if (e.width() == 0 || e.height() == 0) return;
    s_.viewportExt = e;
}

void GdiDevice::scaleWindowExt(double xn, double xd, double yn, double yd) {
    if (xd == 0 || yd == 0) return;
    setWindowExt(QSizeF(s_.windowExt.width() * xn / xd, s_.windowExt.height() * yn / yd));
}

void GdiDevice::scaleViewportExt(double xn, double xd, double yn, double yd) {
    if (xd == 0 || yd == 0) return;
    setViewportExt(QSizeF(s_.viewportExt.width() * xn / xd, s_.viewportExt.height() * yn / yd));
}

void GdiDevice::modifyWorldTransform(const QTransform& t, int mode) {
    switch (mode) {
    case 1:
        s_.world = QTransform();
        break;
    case 2:
        s_.world = t * s_.world;
        break;
    case 3:
        s_.world = s_.world * t;
        break;
    case 4:
        s_.world = t;
        break;
    default:
        break;
    }
}

QTransform GdiDevice::toDevice() const {
    double sx = 1, sy = 1;
    switch (s_.mapMode) {
    case MM_LOMETRIC:
        sx = 96.0 / 254;
        sy = -sx;
        break;
    case MM_HIMETRIC:
        sx = 96.0 / 2540;
        sy = -sx;
        break;
    case MM_LOENGLISH:
        sx = 96.0 / 100;
        sy = -sx;
        break;
    case MM_HIENGLISH:
        sx = 96.0 / 1000;
        sy = -sx;
        break;
    case MM_TWIPS:
        sx = 96.0 / 1440;
        sy = -sx;
        break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
        sx = s_.viewportExt.width() / s_.windowExt.width();
        sy = s_.viewportExt.height() / s_.windowExt.height();
        if (s_.mapMode == MM_ISOTROPIC) {
            const double m = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
        break;
    default:
        break;
    }
    const QTransform page(sx, 0, 0, sy, s_.viewportOrg.x() - s_.windowOrg.x() * sx,
                          s_.viewportOrg.y() - s_.windowOrg.y() * sy);
    return s_.world * page * output_;
}

QPointF GdiDevice::dev(QPointF logical) const {
    return toDevice().map(logical);
}

QPointF GdiDevice::devRounded(QPointF logical) const {
    const QPointF p = dev(logical);
    if (!finite(p)) return QPointF(-1e6, -1e6);
    return QPointF(std::round(p.x()), std::round(p.y()));
}

bool GdiDevice::axisAligned() const {
    return toDevice().type() <= QTransform::TxScale;
}

double GdiDevice::deviceWidth(double logicalWidth) const {
    const QTransform t = toDevice();
    const double length = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(logicalWidth, 0))).length();
    if (!std::isfinite(length)) return 1;
    return std::min(std::max(1.0, std::round(length)), 4096.0);
}

bool GdiDevice::penIsNull() const {
    return (s_.pen.style & 0xF) == PS_NULL;
}

bool GdiDevice::spend(const QRectF& area) {
    const QRectF visible = area.intersected(QRectF(target_.rect()));
    work_ -= 16 + (visible.isValid() ? qint64(visible.width() * visible.height()) : 0);
    return work_ >= 0;
}

bool GdiDevice::saveDC() {
    if (saved_.size() >= MaxSavedStates) return false;
    saved_.push_back(s_);
    return true;
}

void GdiDevice::restoreDC(int which) {
    const qsizetype count = qsizetype(saved_.size());
    const qsizetype index = which < 0 ? count + which : which - 1;
    if (index < 0 || index >= count) return;
    s_ = saved_[size_t(index)];
    saved_.resize(size_t(index));
}

// --- clipping

void GdiDevice::setClipTo(const QRegion& region) {
    s_.clip = region & QRegion(target_.rect());
    s_.clipVersion = ++clipSerial_;
}

bool GdiDevice::inClip(int x, int y) const {
    if (!s_.clip) return true;
    if (s_.clip->rectCount() <= 16) return s_.clip->contains(QPoint(x, y));
    if (maskVersion_ != s_.clipVersion) {
        clipMask_.assign(size_t(target_.width()) * size_t(target_.height()), 0);
        for (const QRect& r : *s_.clip)
            for (int row = r.top(); row <= r.bottom(); ++row)
                std::fill_n(clipMask_.begin() + qsizetype(row) * target_.width() + r.left(),
                            r.width(), std::uint8_t(1));
        maskVersion_ = s_.clipVersion;
    }
    return clipMask_[size_t(y) * size_t(target_.width()) + size_t(x)] != 0;
}

void GdiDevice::intersectClipRect(const QRectF& logical) {
    const QRectF box =
        normalisedBox(devRounded(logical.topLeft()), devRounded(logical.bottomRight()));
    const QRegion r(box.toRect());
    setClipTo(s_.clip ? *s_.clip & r : r);
}

void GdiDevice::excludeClipRect(const QRectF& logical) {
    const QRectF box =
        normalisedBox(devRounded(logical.topLeft()), devRounded(logical.bottomRight()));
    setClipTo((s_.clip ? *s_.clip : QRegion(target_.rect())) - QRegion(box.toRect()));
}

void GdiDevice::offsetClip(QPointF logicalOffset) {
    if (!s_.clip) return;
    const QTransform t = toDevice();
    const QPointF d = t.map(logicalOffset) - t.map(QPointF(0, 0));
    if (!finite(d)) return;
    setClipTo(s_.clip->translated(qRound(d.x()), qRound(d.y())));
}

QRegion GdiDevice::referenceRegion(const QList<QRectF>& rects) const {
    QRegion region;
    for (const QRectF& r : rects) {
        const QPointF a = output_.map(r.topLeft());
        const QPointF b = output_.map(r.bottomRight());
        if (!finite(a) || !finite(b)) continue;
        region += normalisedBox(QPointF(std::round(a.x()), std::round(a.y())),
                                QPointF(std::round(b.x()), std::round(b.y())))
                      .toRect()
                      .intersected(target_.rect());
    }
    return region;
}

void GdiDevice::setClipRegion(const std::optional<QRegion>& region, int mode) {
    const QRegion all(target_.rect());
    const QRegion base = s_.clip ? *s_.clip : all;
    if (!region) {
        if (mode == 5) s_.clip.reset();
        return;
    }
    switch (mode) {
    case 1:
        setClipTo(base & *region);
        break;
    case 2:
        setClipTo(base | *region);
        break;
    case 3:
        setClipTo(base ^ *region);
        break;
    case 4:
        setClipTo(base - *region);
        break;
    case 5:
        setClipTo(*region);
        break;
    default:
        break;
    }
}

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
    if (style >= PS_DASH && style <= PS_DASHDOTDOT) {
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

QImage GdiDevice::brushTile(const LogBrush& brush) const {
    if (brush.kind == LogBrush::Hatched) {
        QImage tile(8, 8, QImage::Format_ARGB32);
        const int hatch = std::clamp(brush.hatch, 0, 5);
        const QRgb back = s_.opaque ? s_.bkColor : 0x00000000u;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                tile.setPixel(x, y, (HatchRows[hatch][y] & (0x80 >> x)) ? brush.colour : back);
        return tile;
    }
    if (brush.kind == LogBrush::Pattern && !brush.pattern.isNull()) {
        if (!brush.mono) return brush.pattern;
        // A monochrome bitmap takes the text and background colours of the moment.
        QImage tile = brush.pattern.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < tile.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
            for (int x = 0; x < tile.width(); ++x)
                line[x] = (line[x] & 0xFFFFFF) ? s_.bkColor : s_.textColor;
        }
        return tile;
    }
    QImage tile(1, 1, QImage::Format_ARGB32);
    tile.fill(brush.colour);
    return tile;
}

void GdiDevice::fill(const QPainterPath& original, const LogBrush& brush) {
    if (brush.kind == LogBrush::Null) return;
    const QRectF extent = original.controlPointRect();
    if (!finite(extent.topLeft()) || !finite(extent.bottomRight())) return;
    // Shapes reaching far beyond the picture are cut down to it first: the rasteriser's fixed
    // point numbers would overflow.
    QPainterPath shape = original;
    const QRectF near = QRectF(target_.rect()).adjusted(-64, -64, 64, 64);
    if (!near.adjusted(-4096, -4096, 4096, 4096).contains(extent)) {
        QPainterPath cut;
        cut.addRect(near);
        shape = original.intersected(cut);
    }
    const QRect bounds =
        shape.controlPointRect().toAlignedRect().adjusted(-1, -1, 1, 1) & target_.rect();
    if (!spend(bounds) || bounds.isEmpty()) return;
    const QBrush qbrush = brush.kind == LogBrush::Solid ? QBrush(QColor::fromRgb(brush.colour))
                                                        : QBrush(brushTile(brush));
    if (s_.rop2 == 13) {
        QPainter painter(&target_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (s_.clip) painter.setClipRegion(*s_.clip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qbrush);
        painter.setBrushOrigin(0, 0);
        painter.drawPath(shape);
        return;
    }
    // Other raster operations: the shape's pixels first, then combined one by one.
    QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-bounds.topLeft());
        if (s_.clip) painter.setClipRegion(*s_.clip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qbrush);
        painter.setBrushOrigin(0, 0);
        painter.drawPath(shape);
    }
    combine(layer, bounds, s_.rop2);
}

void GdiDevice::combine(const QImage& layer, const QRect& area, int rop2) {
    for (int y = 0; y < area.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(target_.scanLine(area.top() + y)) + area.left();
        for (int x = 0; x < area.width(); ++x)
            if (qAlpha(from[x]) == 255) to[x] = rop2Of(rop2, from[x], to[x]);
    }
}

void GdiDevice::addToPath(const QPainterPath& devicePath, bool connect) {
    if (connect && !s_.path.isEmpty())
        s_.path.connectPath(devicePath);
    else
        s_.path.addPath(devicePath);
}

void GdiDevice::drawShape(const QPainterPath& fillShape, const QPainterPath& penShape, bool filled,
                          bool stroke) {
    if (filled && s_.brush.kind != LogBrush::Null) {
        QPainterPath shape = fillShape;
        shape.setFillRule(s_.winding ? Qt::WindingFill : Qt::OddEvenFill);
        fill(shape, s_.brush);
    }
    if (stroke && !penIsNull()) strokeOutline(penShape);
}

// Rectangles, ellipses and rounded rectangles leave out their right and bottom edges; the pen
// runs through the pixels just inside them.
QPainterPath GdiDevice::boxPath(const QRectF& box, int shape, QSizeF corner, bool centres) const {
    QPainterPath path;
    if (axisAligned()) {
        QRectF r = normalisedBox(devRounded(box.topLeft()), devRounded(box.bottomRight()));
        if (centres)
            r = QRectF(r.left() + 0.5, r.top() + 0.5, std::max(0.0, r.width() - 1),
                       std::max(0.0, r.height() - 1));
        if ((s_.pen.style & 0xF) == PS_INSIDEFRAME && !penIsNull()) {
            const double half = std::floor(deviceWidth(s_.pen.width) / 2);
            if (half > 0) r.adjust(half, half, -half, -half);
        }
        if (shape == 0)
            path.addRect(r);
        else if (shape == 1)
            path.addEllipse(r);
        else {
            const QTransform t = toDevice();
            const double cw = std::min(std::abs(corner.width() * t.m11()), r.width());
            const double ch = std::min(std::abs(corner.height() * t.m22()), r.height());
            path.addRoundedRect(r, cw / 2, ch / 2);
        }
        return path;
    }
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
    if (kind == ArcKind::Pie) {
        path.moveTo(c);
        path.arcTo(r, from, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(r, from);
        path.arcTo(r, from, sweep);
        if (kind == ArcKind::Chord) path.closeSubpath();
    }
    if (aligned) return path;
    path = t.map(path);
    return centres ? path.translated(0.5, 0.5) : path;
}

void GdiDevice::arc(ArcKind kind, const QRectF& box, QPointF start, QPointF end) {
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

void GdiDevice::moveTo(QPointF p) {
    s_.current = p;
    if (recording()) {
        s_.path.moveTo(devRounded(p));
        s_.pathMoved = true;
    }
}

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
    chargePoints(points.size());
    QPainterPath path;
    path.moveTo(fromCurrent ? devRounded(s_.current) : devRounded(points[0]));
    for (qsizetype i = fromCurrent ? 0 : 1; i < points.size(); ++i)
        path.lineTo(devRounded(points[i]));
    if (fromCurrent) s_.current = points.last();
    if (recording()) return addToPath(path, fromCurrent);
    if (!penIsNull()) strokeOutline(path.translated(0.5, 0.5));
}

void GdiDevice::polyBezier(const QPolygonF& points, bool fromCurrent) {
    QPolygonF all = points;
    chargePoints(16 * points.size()); // each curve is flattened into many lines
    if (fromCurrent) all.prepend(s_.current);
    if (all.size() < 4) return;
    QPainterPath path;
    path.moveTo(devRounded(all[0]));
    for (qsizetype i = 1; i + 2 < all.size(); i += 3)
        path.cubicTo(devRounded(all[i]), devRounded(all[i + 1]), devRounded(all[i + 2]));
    if (fromCurrent) s_.current = all[((all.size() - 1) / 3) * 3];
    if (recording()) return addToPath(path, fromCurrent);
    if (!penIsNull()) strokeOutline(path.translated(0.5, 0.5));
}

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

void GdiDevice::polyPolyline(const QList<QPolygonF>& lines) {
    for (const QPolygonF& line : lines)
        polyline(line);
}

void GdiDevice::setPixel(QPointF p, QRgb colour) {
    const QPointF d = devRounded(p);
    if (!spend(QRectF(d, QSizeF(1, 1)))) return;
    const int saved = s_.rop2;
    s_.rop2 = 13;
    plotRun(int(d.x()), int(d.y()), colour);
    s_.rop2 = saved;
}

// --- paths

void GdiDevice::beginPath() {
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

void GdiDevice::widenPath() {
    if (s_.pathOpen) return;
    QPainterPathStroker stroker;
    stroker.setWidth(deviceWidth(s_.pen.width));
    s_.path = stroker.createStroke(s_.path);
}

void GdiDevice::selectClipPath(int mode) {
    if (s_.pathOpen) return;
    QPainterPath path = s_.path;
    path.setFillRule(s_.winding ? Qt::WindingFill : Qt::OddEvenFill);
    s_.path = QPainterPath();
    const QRectF extent = path.controlPointRect();
    if (!finite(extent.topLeft()) || !finite(extent.bottomRight())) return;
    const QRect bounds = extent.toAlignedRect() & target_.rect();
    if (!spend(bounds)) return;
    QPainterPath near;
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
