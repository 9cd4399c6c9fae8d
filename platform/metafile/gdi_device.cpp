/*
 * Holds the drawing state of a GDI-style device context over a QImage and carries out shape fills.
 * toDevice combines the world transform, the page mapping built from the mapping mode with window
 * and viewport, and output_ to turn logical coordinates into pixels. Clips are kept as
 * device-pixel regions with a cached byte mask for complex shapes. fill paints through QPainter
 * for copy mode or through a layer merged by combine for other mix modes. The whole state s_ is
 * copied by saveDC and restoreDC, so transforms, clip and brushes revert together, and every
 * drawing call draws on the work budget through spend.
 */
#include "gdi_device.h"

#include "gdi_helpers.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform::metafile {

using namespace gdi;

namespace {

// Once this depth is reached, saveDC fails instead of growing the stack.
constexpr int MaxSavedStates = 1024;

// The hatch tiles, one byte a row, the leftmost pixel in the top bit.
constexpr std::uint8_t HatchRows[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00}, // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // backward diagonal
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08}, // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // diagonal cross
};

} // namespace

// A COLORREF keeps red in the low byte and blue in bits 16 to 23, so these are swapped into QRgb
// order: 0x000000FF becomes opaque red 0xFFFF0000.
QRgb colourRef(std::uint32_t ref) {
    if ((ref >> 24) == 1) return 0xFF000000u; // a palette index: no palette is realised
    return 0xFF000000u | ((ref & 0xFF) << 16) | (ref & 0xFF00) | ((ref >> 16) & 0xFF);
}

// The target is held by reference and must outlive the device. The budget only counts down.
GdiDevice::GdiDevice(QImage& target, qint64 workBudget) : target_(target), work_(workBudget) {}

// Anisotropic mode lets the two extents scale each axis independently. A zero extent is ignored by
// the setters, leaving the previous one.
void GdiDevice::setInitialWindow(QPointF origin, QSizeF extent, QSizeF viewport) {
    s_.mapMode = MM_ANISOTROPIC;
    s_.windowOrg = origin;
    setWindowExt(extent);
    setViewportExt(viewport);
}

// Unknown modes leave the current one in place.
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

// Each extent is multiplied by num/den: 200x100 with 1/2 and 3/1 becomes 100x300. A result with a
// zero side is refused by setWindowExt.
void GdiDevice::scaleWindowExt(double xn, double xd, double yn, double yd) {
    if (xd == 0 || yd == 0) return;
    setWindowExt(QSizeF(s_.windowExt.width() * xn / xd, s_.windowExt.height() * yn / yd));
}

void GdiDevice::scaleViewportExt(double xn, double xd, double yn, double yd) {
    if (xd == 0 || yd == 0) return;
    setViewportExt(QSizeF(s_.viewportExt.width() * xn / xd, s_.viewportExt.height() * yn / yd));
}

// Mode 1 resets, 2 applies t before the current world, 3 applies it after, and 4 replaces it. Qt
// maps row vectors, so in `t * s_.world` t acts first. Other modes do nothing.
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

// Metric and English modes use 96 pixels per inch and negate y so logical y grows upward. For
// example, in MM_LOMETRIC 254 units make one inch, which is 96 pixels. Isotropic mode applies the
// smaller scale magnitude to both axes and keeps each sign.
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
    // The window origin lands on the viewport origin.
    const QTransform page(sx, 0, 0, sy, s_.viewportOrg.x() - s_.windowOrg.x() * sx,
                          s_.viewportOrg.y() - s_.windowOrg.y() * sy);
    // The world transform applies first, then the page mapping, then output_.
    return s_.world * page * output_;
}

QPointF GdiDevice::dev(QPointF logical) const {
    return toDevice().map(logical);
}

QPointF GdiDevice::devRounded(QPointF logical) const {
    const QPointF p = dev(logical);
    // A non-finite result becomes a point far outside any picture instead of propagating NaN.
    if (!finite(p)) return QPointF(-1e6, -1e6);
    return QPointF(std::round(p.x()), std::round(p.y()));
}

bool GdiDevice::axisAligned() const {
    // This holds only for translation and scaling, with no rotation or shear.
    return toDevice().type() <= QTransform::TxScale;
}

// Only the logical x direction is measured. The width is rounded and kept between 1 and 4096
// pixels, and a non-finite length gives 1.
double GdiDevice::deviceWidth(double logicalWidth) const {
    const QTransform t = toDevice();
    const double length = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(logicalWidth, 0))).length();
    if (!std::isfinite(length)) return 1;
    return std::min(std::max(1.0, std::round(length)), 4096.0);
}

bool GdiDevice::penIsNull() const {
    return (s_.pen.style & 0xF) == PS_NULL;
}

// Every call costs 16 plus the visible pixel count, so a 100x100 area costs 10016. Once the budget
// is negative it stays negative, and every later call reports failure.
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

// A negative value counts back from the newest state (-1 is the most recent), and a positive value
// is a 1-based position. The chosen state is restored and removed with everything saved after it.
// A value of 0 or one out of range does nothing.
void GdiDevice::restoreDC(int which) {
    const qsizetype count = qsizetype(saved_.size());
    const qsizetype index = which < 0 ? count + which : which - 1;
    if (index < 0 || index >= count) return;
    s_ = saved_[size_t(index)];
    saved_.resize(size_t(index));
}

// --- clipping

void GdiDevice::setClipTo(const QRegion& region) {
    // The clip is clamped to the picture so that the mask index below stays in bounds. The new
    // serial makes inClip rebuild its cached mask.
    s_.clip = region & QRegion(target_.rect());
    s_.clipVersion = ++clipSerial_;
}

bool GdiDevice::inClip(int x, int y) const {
    if (!s_.clip) return true;
    // Regions with few rectangles are tested directly. Larger ones are rasterised once per clip
    // version into a byte per target pixel. The caller must pass a point inside the target.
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
    // With no clip yet, the rectangle itself becomes the clip.
    setClipTo(s_.clip ? *s_.clip & r : r);
}

void GdiDevice::excludeClipRect(const QRectF& logical) {
    const QRectF box =
        normalisedBox(devRounded(logical.topLeft()), devRounded(logical.bottomRight()));
    // With no clip, the exclusion starts from the whole picture.
    setClipTo((s_.clip ? *s_.clip : QRegion(target_.rect())) - QRegion(box.toRect()));
}

void GdiDevice::offsetClip(QPointF logicalOffset) {
    if (!s_.clip) return;
    const QTransform t = toDevice();
    // Taking the difference of two mapped points cancels the mapping's translation, which leaves a
    // vector that is rounded to whole pixels.
    const QPointF d = t.map(logicalOffset) - t.map(QPointF(0, 0));
    if (!finite(d)) return;
    setClipTo(s_.clip->translated(qRound(d.x()), qRound(d.y())));
}

QRegion GdiDevice::referenceRegion(const QList<QRectF>& rects) const {
    QRegion region;
    for (const QRectF& r : rects) {
        // These rectangles pass only through output_, not through the page mapping or the world
        // transform.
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

QRegion GdiDevice::logicalRegion(const QList<QRectF>& rects) const {
    QRegion region;
    for (const QRectF& r : rects) {
        // Only two corners are mapped, so under a rotating mapping this yields their box.
        const QPointF a = devRounded(r.topLeft()), b = devRounded(r.bottomRight());
        region += normalisedBox(a, b).toRect().intersected(target_.rect());
    }
    return region;
}

void GdiDevice::setClipRegion(const std::optional<QRegion>& region, int mode) {
    const QRegion all(target_.rect());
    const QRegion base = s_.clip ? *s_.clip : all;
    // Without a region, only mode 5 acts, and it removes the clip.
    if (!region) {
        if (mode == 5) s_.clip.reset();
        return;
    }
    // Modes 1 to 5 are intersect, union, xor, difference and copy. With no clip, the base is the
    // whole picture, so a union gives the whole picture.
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

QImage GdiDevice::brushTile(const LogBrush& brush) const {
    if (brush.kind == LogBrush::Hatched) {
        QImage tile(8, 8, QImage::Format_ARGB32);
        // The hatch index is clamped into the table. Hatch background pixels take the background
        // colour only in opaque mode and stay transparent otherwise.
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
    // A solid brush, or any other kind, becomes a one-pixel tile of its colour.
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
    // The path is only cut when its extent goes more than 4096 pixels past a 64-pixel margin
    // around the picture.
    if (!near.adjusted(-4096, -4096, 4096, 4096).contains(extent)) {
        QPainterPath cut;
        cut.addRect(near);
        shape = original.intersected(cut);
    }
    // Bounds grow by one pixel to cover pixels that rounding from the control points could miss.
    const QRect bounds =
        shape.controlPointRect().toAlignedRect().adjusted(-1, -1, 1, 1) & target_.rect();
    // spend runs first, so even an empty area costs its fixed 16.
    if (!spend(bounds) || bounds.isEmpty()) return;
    const QBrush qbrush = brush.kind == LogBrush::Solid ? QBrush(QColor::fromRgb(brush.colour))
                                                        : QBrush(brushTile(brush));
    if (s_.rop2 == 13) {
        QPainter painter(&target_);
        // With antialiasing off, every pixel is either fully covered or untouched, which combine
        // relies on.
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (s_.clip) painter.setClipRegion(*s_.clip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qbrush);
        // Tiles are anchored at device (0,0), matching the pattern indexing in applyRop3.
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
        // The clip is set after the translation, so it is given in target coordinates like the
        // path.
        if (s_.clip) painter.setClipRegion(*s_.clip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qbrush);
        painter.setBrushOrigin(0, 0);
        painter.drawPath(shape);
    }
    combine(layer, bounds, s_.rop2);
}

// Only fully opaque layer pixels are merged. Pixels outside the shape or clip, and transparent
// hatch backgrounds, leave the target as it is. The area must lie inside the target and match the
// layer's size.
void GdiDevice::combine(const QImage& layer, const QRect& area, int rop2) {
    for (int y = 0; y < area.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(target_.scanLine(area.top() + y)) + area.left();
        for (int x = 0; x < area.width(); ++x)
            if (qAlpha(from[x]) == 255) to[x] = rop2Of(rop2, from[x], to[x]);
    }
}

void GdiDevice::addToPath(const QPainterPath& devicePath, bool connect) {
    // connectPath joins the new piece to the end of the current path with a line. Otherwise the
    // piece starts a separate subpath.
    if (connect && !s_.path.isEmpty())
        s_.path.connectPath(devicePath);
    else
        s_.path.addPath(devicePath);
}

void GdiDevice::drawShape(const QPainterPath& fillShape, const QPainterPath& penShape, bool filled,
                          bool stroke) {
    // The fill comes before the outline so the pen lies on top. Its fill rule follows the current
    // polygon fill mode.
    if (filled && s_.brush.kind != LogBrush::Null) {
        QPainterPath shape = fillShape;
        shape.setFillRule(s_.winding ? Qt::WindingFill : Qt::OddEvenFill);
        fill(shape, s_.brush);
    }
    if (stroke && !penIsNull()) strokeOutline(penShape);
}

// Rectangles, ellipses and rounded rectangles leave out their right and bottom edges; the pen
// runs through the pixels just inside them.
} // namespace platform::metafile
