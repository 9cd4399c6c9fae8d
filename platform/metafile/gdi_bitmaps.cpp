// The device's bitmap calls: pattern and bitmap transfers with their raster operations,
// gradients, region fills and flood fills.

#include "gdi_device.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::metafile {

namespace {

// Carries out the device's bitmap-style operations by writing the pixels of the target image
// directly. Each operation first maps its logical corners to rounded device points and drops any
// that are non-finite or beyond ±1e7. It then intersects the box with the target and charges it to
// the work budget through spend before touching any pixel. Per-pixel loops test inClip themselves,
// while region and flood fills build a path and hand it to fill. SRCCOPY is the one raster code
// that stretchBitmap passes to QPainter.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// The low 8 bits of code form a truth table indexed by pattern bit (4), source bit (2) and
// destination bit (1); each set index ORs in the bits where that combination holds, for 32 bits at
// once. For example, 0xCC sets indices 2, 3, 6 and 7, all of which need a source bit, so r equals
// s. Alpha is forced opaque.
QRgb rop3Pixel(unsigned code, QRgb p, QRgb s, QRgb d) {
    QRgb r = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!(code & (1u << i))) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return 0xFF000000u | (r & 0xFFFFFFu);
}

// Corners may come in any order, such as when a mapping flips an axis, and this still yields a box
// with positive size.
QRectF boxOf(QPointF a, QPointF b) {
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Coordinates are capped so that later toRect conversions and pixel loops work on int-sized
// values.
bool usable(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < 1e7 &&
           std::abs(p.y()) < 1e7;
}

} // namespace

// Every pixel of `area` (target pixels, already clipped to the target) combined from the
// brush, the source sampled through `toSource` and the destination.
void GdiDevice::applyRop3(const QRect& area, const QImage* source, const QRect& sourceRect,
                          std::uint32_t rop3, const QTransform& toSource) {
    const QImage tile = brushTile(s_.brush);
    // Pattern is bit 2 of the index, so the result ignores the pattern exactly when the high and
    // low nibbles match: 0xCC does not sample the brush tile, 0xF0 does.
    const bool usesPattern = ((rop3 >> 4) & 0xF) != (rop3 & 0xF);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(target_.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!inClip(x, y)) continue;
            QRgb p = 0, s = 0;
            if (usesPattern && s_.brush.kind != LogBrush::Null)
                p = tile.pixel(x % tile.width(), y % tile.height());
            if (source) {
                // Each pixel centre is sampled and floored, then clamped into sourceRect, so
                // rounding at the edges never reads outside the chosen source.
                const QPointF at = toSource.map(QPointF(x + 0.5, y + 0.5));
                const int sx =
                    std::clamp(int(std::floor(at.x())), sourceRect.left(), sourceRect.right());
                const int sy =
                    std::clamp(int(std::floor(at.y())), sourceRect.top(), sourceRect.bottom());
                s = source->pixel(sx, sy);
            }
            // The result overwrites the destination pixel in place, and the destination also feeds
            // the combination.
            line[x] = rop3Pixel(rop3, p, s, line[x]);
        }
    }
}

void GdiDevice::patBlt(const QRectF& logical, std::uint32_t rop) {
    const QPointF a = devRounded(logical.topLeft()), b = devRounded(logical.bottomRight());
    if (!usable(a) || !usable(b)) return;
    const QRect area = boxOf(a, b).toRect() & target_.rect();
    if (area.isEmpty() || !spend(area)) return;
    // Bits 16 to 23 of a GDI raster code carry the ROP3 index, so 0x00F00021 gives 0xF0, which
    // copies the brush.
    applyRop3(area, nullptr, {}, (rop >> 16) & 0xFF, {});
}

void GdiDevice::stretchBitmap(const QRectF& logicalDest, const QImage& bitmap, const QRect& source,
                              std::uint32_t rop) {
    const QRect src = source.normalized() & bitmap.rect();
    if (src.isEmpty()) return;
    const QPointF a = devRounded(logicalDest.topLeft()), b = devRounded(logicalDest.bottomRight());
    // A zero width or height is rejected because the scale below divides by it.
    if (!usable(a) || !usable(b) || a.x() == b.x() || a.y() == b.y()) return;
    const QRect area = boxOf(a, b).toRect() & target_.rect();
    if (area.isEmpty() || !spend(area)) return;
    // Destination pixels to source pixels; negative extents mirror.
    const double sx = src.width() / (b.x() - a.x()), sy = src.height() / (b.y() - a.y());
    QTransform toSource(sx, 0, 0, sy, src.left() + (sx < 0 ? src.width() : 0) - a.x() * sx,
                        src.top() + (sy < 0 ? src.height() : 0) - a.y() * sy);
    const unsigned code = (rop >> 16) & 0xFF;
    // Only an unmirrored plain copy uses QPainter's scaled draw, which applies the clip region
    // itself. Every other case goes pixel by pixel.
    if (rop == SRCCOPY && sx > 0 && sy > 0) {
        QPainter painter(&target_);
        if (s_.clip) painter.setClipRegion(*s_.clip);
        painter.drawImage(boxOf(a, b), bitmap, QRectF(src));
        return;
    }
    applyRop3(area, &bitmap, src, code, toSource);
}

void GdiDevice::gradientRect(const QRectF& logical, QRgb from, QRgb to, bool vertical) {
    const QPointF a = devRounded(logical.topLeft()), b = devRounded(logical.bottomRight());
    if (!usable(a) || !usable(b)) return;
    const QRect full = boxOf(a, b).toRect();
    const QRect area = full & target_.rect();
    if (area.isEmpty() || !spend(area)) return;
    // When the mapping flips the gradient's axis, the index is mirrored so that `from` stays at
    // the logical start corner.
    const bool reversed = vertical ? b.y() < a.y() : b.x() < a.x();
    // The unclipped rectangle sets the length, so a partly visible gradient keeps its full span,
    // and the minimum of 1 avoids dividing by zero.
    const int length = std::max(1, vertical ? full.height() : full.width());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(target_.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!inClip(x, y)) continue;
            int i = vertical ? y - full.top() : x - full.left();
            if (reversed) i = length - 1 - i;
            // Integer interpolation starts exactly at `from` and stops one step short of `to`: for
            // a channel going 0 to 255 over length 4, the values are 0, 63, 127 and 191.
            auto mix = [&](int c0, int c1) { return c0 + (c1 - c0) * i / length; };
            line[x] = qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)),
                           mix(qBlue(from), qBlue(to)));
        }
    }
}

void GdiDevice::gradientTriangle(const QPointF p[3], const QRgb c[3]) {
    QPointF d[3];
    for (int i = 0; i < 3; ++i) {
        d[i] = devRounded(p[i]);
        if (!usable(d[i])) return;
    }
    // This is twice the signed area. Zero means the points are collinear, which would also make
    // the weights below divide by zero.
    const double area2 = (d[1].x() - d[0].x()) * (d[2].y() - d[0].y()) -
                         (d[2].x() - d[0].x()) * (d[1].y() - d[0].y());
    if (area2 == 0) return;
    // The union of the two boxes covers all three vertices.
    QRectF bounds = boxOf(d[0], d[1]).united(boxOf(d[1], d[2]));
    const QRect area = bounds.toRect() & target_.rect();
    if (area.isEmpty() || !spend(area)) return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(target_.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Each weight is a sub-triangle's signed area over the whole, so the sign of area2
            // cancels and either vertex order works. w2 follows because the weights sum to 1.
            const double w0 =
                ((d[1].x() - px) * (d[2].y() - py) - (d[2].x() - px) * (d[1].y() - py)) / area2;
            const double w1 =
                ((d[2].x() - px) * (d[0].y() - py) - (d[0].x() - px) * (d[2].y() - py)) / area2;
            const double w2 = 1 - w0 - w1;
            // A negative weight puts the pixel centre outside. Centres exactly on an edge are
            // kept.
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            if (!inClip(x, y)) continue;
            auto mix = [&](int (*channel)(QRgb)) {
                // Weights are non-negative and sum to 1, so the clamp only absorbs floating-point
                // rounding.
                return std::clamp(int(channel(c[0]) * w0 + channel(c[1]) * w1 + channel(c[2]) * w2),
                                  0, 255);
            };
            line[x] = qRgb(mix(qRed), mix(qGreen), mix(qBlue));
        }
    }
}

void GdiDevice::fillRegion(const QRegion& region, const LogBrush& brush) {
    QPainterPath path;
    path.addRegion(region);
    const int saved = s_.rop2;
    // With mode 13, fill takes its plain QPainter branch, so region fills ignore the current mix
    // mode. The previous mode is restored afterwards.
    s_.rop2 = 13;
    fill(path, brush);
    s_.rop2 = saved;
}

// Fills the 4-connected pixels of `colour` (surface) or up to the border `colour` with the
// brush, row runs at a time.
void GdiDevice::floodFill(QPointF p, QRgb colour, bool surface) {
    const QPointF d = devRounded(p);
    if (!usable(d)) return;
    // The seed is truncated to a whole pixel.
    const QPoint seed(int(d.x()), int(d.y()));
    if (!target_.rect().contains(seed) || !inClip(seed.x(), seed.y())) return;
    // The fill's bookkeeping grows with the picture; very large pictures are not flood filled.
    if (qint64(target_.width()) * target_.height() > (qint64(4) << 20) || !spend(target_.rect()))
        return;
    // Alpha is forced on both sides so that only RGB is compared.
    const QRgb key = colour | 0xFF000000u;
    auto inside = [&](int x, int y) {
        const QRgb here = target_.pixel(x, y) | 0xFF000000u;
        // A surface fill spreads through pixels equal to the colour, and a border fill spreads
        // through everything except it.
        return surface ? here == key : here != key;
    };
    if (!inside(seed.x(), seed.y())) return;
    const int w = target_.width(), h = target_.height();
    // The image is not painted until the scan ends, so these marks alone stop pixels from being
    // visited again.
    std::vector<std::uint8_t> done(size_t(w) * size_t(h), 0);
    std::vector<QPoint> stack{seed};
    std::vector<QRect> runs;
    while (!stack.empty()) {
        const QPoint at = stack.back();
        stack.pop_back();
        int x = at.x();
        const int y = at.y();
        // Points are pushed without checking, so duplicates and already filled pixels are
        // discarded here.
        if (done[size_t(y) * size_t(w) + size_t(x)] || !inside(x, y)) continue;
        int left = x, right = x;
        while (left > 0 && !done[size_t(y) * size_t(w) + size_t(left - 1)] && inside(left - 1, y))
            --left;
        while (right + 1 < w && !done[size_t(y) * size_t(w) + size_t(right + 1)] &&
               inside(right + 1, y))
            ++right;
        for (int i = left; i <= right; ++i) {
            done[size_t(y) * size_t(w) + size_t(i)] = 1;
            // Every pixel of the run queues its neighbours above and below, and the check on
            // popping absorbs the repeats.
            if (y > 0) stack.emplace_back(i, y - 1);
            if (y + 1 < h) stack.emplace_back(i, y + 1);
        }
        runs.emplace_back(left, y, right - left + 1, 1);
    }
    // All runs are filled at once through fill, which applies the clip and mix mode. Runs outside
    // the clip are only cut there.
    QPainterPath path;
    for (const QRect& run : runs)
        path.addRect(run);
    path.setFillRule(Qt::WindingFill);
    fill(path, s_.brush);
}

} // namespace platform::metafile
