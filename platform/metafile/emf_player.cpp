// The EMF record player: 32-bit records with explicit object handles, stock objects, paths,
// world transforms and clip regions.

#include "dib.h"
#include "players.h"
#include "record_bytes.h"

#include <QObject>
#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

namespace platform::metafile {

namespace {

constexpr std::uint32_t EmfSignature = 0x464D4520; // " EMF"
// In a select index, this bit marks a stock object rather than a slot in the object table.
constexpr std::uint32_t StockBit = 0x80000000u;
constexpr qint64 MaxRegionRects = 4096;

using GdiObject = std::variant<std::monostate, LogPen, LogBrush, LogFont>;

// Source rectangles of bitmaps come as whole numbers; far-out values are cut down so that
// rectangle arithmetic cannot overflow.
int coordinate(std::int32_t v) {
    return std::clamp(v, -(1 << 24), 1 << 24);
}

QPointF pointAt(const RecordBytes& p, qint64 at) {
    return QPointF(p.i32(at), p.i32(at + 4));
}

QRectF boxAt(const RecordBytes& p, qint64 at) {
    return QRectF(QPointF(p.i32(at), p.i32(at + 4)), QPointF(p.i32(at + 8), p.i32(at + 12)));
}

// A rectangle's box is stored inclusive of its right and bottom edges.
QRectF inclusiveBoxAt(const RecordBytes& p, qint64 at) {
    // For example, a stored box from (0,0) to (9,9) becomes a 10 × 10 rectangle.
    return boxAt(p, at).adjusted(0, 0, 1, 1);
}

// Small points are 16-bit pairs of 4 bytes; others are 32-bit pairs of 8 bytes. Comparing count
// with size / step rejects huge counts before the multiplication. Any failure gives an empty
// polygon.
QPolygonF pointsAt(const RecordBytes& p, qint64 at, qint64 count, bool small) {
    QPolygonF points;
    const qint64 step = small ? 4 : 8;
    if (count <= 0 || count > p.size() / step || !p.has(at, count * step)) return points;
    points.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        if (small)
            points << QPointF(p.i16(at + 4 * i), p.i16(at + 4 * i + 2));
        else
            points << QPointF(p.i32(at + 8 * i), p.i32(at + 8 * i + 4));
    }
    return points;
}

// The figure count is at 24, then one 32-bit point count per figure from 32, then all points. With
// 2 figures the counts are at 32 and 36 and the points start at 40. The walk stops at the first
// figure that is empty or does not fit, and keeps the earlier ones.
QList<QPolygonF> polyPointsAt(const RecordBytes& p, bool small) {
    const qint64 figures = p.u32(24);
    QList<QPolygonF> result;
    if (figures <= 0 || !p.has(32, figures * 4)) return result;
    qint64 at = 32 + figures * 4;
    for (qint64 i = 0; i < figures; ++i) {
        const qint64 n = p.u32(32 + 4 * i);
        const QPolygonF points = pointsAt(p, at, n, small);
        if (points.isEmpty()) break;
        result << points;
        at += n * (small ? 4 : 8);
    }
    return result;
}

// The transform is six 32-bit floats. Any non-finite value, or one beyond 1e7 in size, gives the
// identity transform instead.
QTransform xformAt(const RecordBytes& p, qint64 at) {
    double m[6];
    for (int i = 0; i < 6; ++i) {
        m[i] = p.f32(at + 4 * i);
        if (!std::isfinite(m[i]) || std::abs(m[i]) > 1e7) return {};
    }
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

// Plays one metafile's records onto a GdiDevice. It keeps the table of created objects and the
// charset of the selected font between records.
class EmfPlayer {
public:
    EmfPlayer(GdiDevice& dc, const EmfHeader& header, const MetafileLimits& limits)
        : dc_(dc), limits_(limits), objects_(size_t(std::max(header.handles, 1))) {}
    void play(std::uint32_t type, const RecordBytes& p);

private:
    // Index 0 and indices past the table are ignored; creating into a used slot replaces the old
    // object.
    void create(std::uint32_t index, GdiObject object) {
        if (index == 0 || index >= objects_.size()) return;
        objects_[index] = std::move(object);
    }
    void select(std::uint32_t index);
    std::optional<QRegion> regionAt(const RecordBytes& p, qint64 at, qint64 size) const;
    std::optional<Dib> dibAt(const RecordBytes& p, qint64 infoField, int usage) const;
    void text(const RecordBytes& p, bool wide);

    GdiDevice& dc_;
    const MetafileLimits& limits_;
    std::vector<GdiObject> objects_;
    // This is the charset of the last selected font. It decodes 8-bit strings in text records.
    int charset_ = 0;
};

void EmfPlayer::select(std::uint32_t index) {
    // Stock indices 0 to 4 select solid brushes from white through greys to black, and 5 a null
    // brush. 6 and 7 select white and black pens, and 8 a pen of style 5. The font indices select
    // a default font and reset the charset; any other stock index does nothing.
    if (index & StockBit) {
        const std::uint32_t stock = index & ~StockBit;
        LogBrush brush;
        LogPen pen;
        switch (stock) {
        case 0:
            brush.colour = 0xFFFFFFFF;
            return dc_.selectBrush(brush);
        case 1:
            brush.colour = 0xFFC0C0C0;
            return dc_.selectBrush(brush);
        case 2:
            brush.colour = 0xFF808080;
            return dc_.selectBrush(brush);
        case 3:
            brush.colour = 0xFF404040;
            return dc_.selectBrush(brush);
        case 4:
            brush.colour = 0xFF000000;
            return dc_.selectBrush(brush);
        case 5:
            brush.kind = LogBrush::Null;
            return dc_.selectBrush(brush);
        case 6:
            pen.colour = 0xFFFFFFFF;
            return dc_.selectPen(pen);
        case 7:
            pen.colour = 0xFF000000;
            return dc_.selectPen(pen);
        case 8:
            pen.style = 5;
            return dc_.selectPen(pen);
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 16:
        case 17:
            charset_ = 0;
            return dc_.selectFont(LogFont{});
        default:
            return;
        }
    }
    // An out-of-range index, or a slot that is empty or deleted, selects nothing.
    if (index >= objects_.size()) return;
    const GdiObject& object = objects_[index];
    if (const auto* pen = std::get_if<LogPen>(&object))
        dc_.selectPen(*pen);
    else if (const auto* brush = std::get_if<LogBrush>(&object))
        dc_.selectBrush(*brush);
    else if (const auto* font = std::get_if<LogFont>(&object)) {
        dc_.selectFont(*font);
        charset_ = font->charset;
    }
}

std::optional<QRegion> EmfPlayer::regionAt(const RecordBytes& p, qint64 at, qint64 size) const {
    // Region data has a 32-byte header with the rectangle count at 8, followed by 16-byte
    // rectangles. With size 64 at most (64 - 32) / 16 = 2 rectangles fit.
    if (size < 32 || !p.has(at, size)) return std::nullopt;
    const qint64 count = p.u32(at + 8);
    // Real regions hold a few hundred rectangles at most; joining many thousands would take
    // longer than any picture is worth.
    if (count > (size - 32) / 16 || count > MaxRegionRects) return std::nullopt;
    QList<QRectF> rects;
    rects.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 r = at + 32 + 16 * i;
        rects << QRectF(pointAt(p, r), pointAt(p, r + 8));
    }
    return dc_.referenceRegion(rects);
}

// The bitmap whose info offset, info size, bits offset and bits size follow one another
// from `infoField` (offsets from the record's start).
std::optional<Dib> EmfPlayer::dibAt(const RecordBytes& p, qint64 infoField, int usage) const {
    const qint64 infoAt = p.u32(infoField), infoSize = p.u32(infoField + 4);
    const qint64 bitsAt = p.u32(infoField + 8), bitsSize = p.u32(infoField + 12);
    // The offsets count from the record's start, and both parts must lie inside the record. An
    // info size of 0 means no bitmap.
    if (infoSize == 0 || !p.has(infoAt, infoSize) || !p.has(bitsAt, bitsSize)) return std::nullopt;
    return decodeDib(p.pointer(infoAt), infoSize, p.pointer(bitsAt), bitsSize, usage,
                     limits_.maxBitmapPixels);
}

void EmfPlayer::text(const RecordBytes& p, bool wide) {
    // The text layout is the reference point at 36, the count at 44, the string offset at 48, the
    // options at 52, the rectangle at 56–68 and the advances offset at 72.
    const QPointF at = pointAt(p, 36);
    const qint64 count = p.u32(44);
    const qint64 stringAt = p.u32(48);
    const std::uint32_t options = p.u32(52);
    const QRectF rect(QPointF(p.i32(56), p.i32(60)), QPointF(p.i32(64), p.i32(68)));
    const qint64 dxAt = p.u32(72);
    std::optional<QRectF> box;
    // The rectangle is passed only when option bit 2 or 4 is set.
    if (options & 6) box = rect;
    // With a zero or oversized count, the device still gets the call, with no string and no
    // advances.
    if (count <= 0 || count > p.size()) {
        dc_.textOut(at, {}, {}, options, box);
        return;
    }
    QString string;
    if (wide) {
        // A string lying outside the record draws nothing at all, unlike the zero-count case
        // above.
        if (!p.has(stringAt, count * 2)) return;
        const QByteArray raw = p.bytes(stringAt, count * 2);
        string.resize(qsizetype(count));
        for (qint64 i = 0; i < count; ++i)
            string[qsizetype(i)] = QChar(qFromLittleEndian<std::uint16_t>(raw.constData() + 2 * i));
    } else {
        if (!p.has(stringAt, count)) return;
        string = decodeAnsi(p.bytes(stringAt, count), charset_);
    }
    std::vector<double> advances;
    const qint64 step = (options & 0x2000) ? 8 : 4; // ETO_PDY: x and y advances
    // Advances are used only when the whole array lies in the record and the decoded string keeps
    // one character per stored unit. With the pair flag, count 5 needs 40 bytes, and only the x
    // value of each pair is taken.
    if (dxAt > 0 && p.has(dxAt, count * step) && string.size() == count) {
        advances.reserve(size_t(count));
        for (qint64 i = 0; i < count; ++i)
            advances.push_back(p.i32(dxAt + step * i));
    }
    dc_.textOut(at, string, advances, options, box);
}

void EmfPlayer::play(std::uint32_t type, const RecordBytes& p) {
    switch (type) {
    case 2:
    case 85:
        // Types 85 to 91 are the 16-bit-point forms of types 2 to 8. In all of them the point
        // count is at 24 and the points start at 28.
        dc_.polyBezier(pointsAt(p, 28, p.u32(24), type == 85));
        break;
    case 3:
    case 86:
        dc_.polygons({pointsAt(p, 28, p.u32(24), type == 86)});
        break;
    case 4:
    case 87:
        dc_.polyline(pointsAt(p, 28, p.u32(24), type == 87));
        break;
    case 5:
    case 88:
        dc_.polyBezier(pointsAt(p, 28, p.u32(24), type == 88), true);
        break;
    case 6:
    case 89:
        dc_.polyline(pointsAt(p, 28, p.u32(24), type == 89), true);
        break;
    case 7:
    case 90:
        dc_.polyPolyline(polyPointsAt(p, type == 90));
        break;
    case 8:
    case 91:
        dc_.polygons(polyPointsAt(p, type == 91));
        break;
    case 9:
        dc_.setWindowExt(QSizeF(p.i32(8), p.i32(12)));
        break;
    case 10:
        dc_.setWindowOrg(pointAt(p, 8));
        break;
    case 11:
        dc_.setViewportExt(QSizeF(p.i32(8), p.i32(12)));
        break;
    case 12:
        dc_.setViewportOrg(pointAt(p, 8));
        break;
    case 15:
        dc_.setPixel(pointAt(p, 8), colourRef(p.u32(16)));
        break;
    case 17:
        dc_.setMapMode(int(p.u32(8)));
        break;
    case 18:
        dc_.setBkMode(int(p.u32(8)));
        break;
    case 19:
        dc_.setPolyFillMode(int(p.u32(8)));
        break;
    case 20:
        dc_.setRop2(int(p.u32(8)));
        break;
    case 22:
        dc_.setTextAlign(p.u32(8));
        break;
    case 24:
        dc_.setTextColor(colourRef(p.u32(8)));
        break;
    case 25:
        dc_.setBkColor(colourRef(p.u32(8)));
        break;
    case 26:
        dc_.offsetClip(pointAt(p, 8));
        break;
    case 27:
        dc_.moveTo(pointAt(p, 8));
        break;
    case 29:
        dc_.excludeClipRect(QRectF(pointAt(p, 8), pointAt(p, 16)));
        break;
    case 30:
        dc_.intersectClipRect(QRectF(pointAt(p, 8), pointAt(p, 16)));
        break;
    case 31:
        dc_.scaleViewportExt(p.i32(8), p.i32(12), p.i32(16), p.i32(20));
        break;
    case 32:
        dc_.scaleWindowExt(p.i32(8), p.i32(12), p.i32(16), p.i32(20));
        break;
    case 33:
        dc_.saveDC();
        break;
    case 34:
        dc_.restoreDC(p.i32(8));
        break;
    case 35:
        dc_.setWorldTransform(xformAt(p, 8));
        break;
    case 36:
        dc_.modifyWorldTransform(xformAt(p, 8), int(p.u32(32)));
        break;
    case 37:
        select(p.u32(8));
        break;
    case 40: {
        const std::uint32_t index = p.u32(8);
        // A deleted slot becomes empty, so selecting it later does nothing.
        if (index > 0 && index < objects_.size()) objects_[index] = std::monostate{};
        break;
    }
    case 38: {
        LogPen pen;
        // A plain pen has its style at 12, width at 16 and colour at 24.
        pen.style = p.u32(12);
        pen.width = p.i32(16);
        pen.colour = colourRef(p.u32(24));
        create(p.u32(8), pen);
        break;
    }
    case 95: {
        LogPen pen;
        // An extended pen has its style at 28, width at 32, brush style at 36 and colour at 40.
        // With brush style 1, only the low four style bits are replaced, so 0x10000 becomes
        // 0x10005.
        pen.style = p.u32(28);
        pen.width = p.u32(32);
        pen.colour = colourRef(p.u32(40));
        if (p.u32(36) == 1) pen.style = (pen.style & ~0xFu) | 5; // a hollow brush draws nothing
        create(p.u32(8), pen);
        break;
    }
    case 39: {
        LogBrush brush;
        const std::uint32_t style = p.u32(12);
        brush.colour = colourRef(p.u32(16));
        brush.hatch = int(p.u32(20));
        // Brush style 1 is null and 2 is hatched; any other style is solid.
        brush.kind = style == 1 ? LogBrush::Null : style == 2 ? LogBrush::Hatched : LogBrush::Solid;
        create(p.u32(8), brush);
        break;
    }
    case 93:
    case 94: {
        LogBrush brush;
        brush.kind = LogBrush::Null;
        // The usage is at 12 and the bitmap fields start at 16. An undecodable bitmap still fills
        // the slot, with a null brush, so later selects find a brush. Only type 93 with a 1-bit
        // bitmap is marked mono.
        if (const auto dib = dibAt(p, 16, int(p.u32(12)))) {
            brush.kind = LogBrush::Pattern;
            brush.pattern = dib->image;
            brush.mono = type == 93 && dib->mono;
        }
        create(p.u32(8), brush);
        break;
    }
    case 82: {
        LogFont font;
        font.height = p.i32(12);
        font.width = p.i32(16);
        font.escapement = p.i32(20);
        font.weight = p.i32(28);
        font.italic = p.u8(32);
        font.underline = p.u8(33);
        font.strikeOut = p.u8(34);
        font.charset = p.u8(35);
        // The face name is at most 32 UTF-16 units from 40. It stops at a zero or at the end of
        // the record.
        for (int i = 0; i < 32 && p.has(40 + 2 * i, 2); ++i) {
            const std::uint16_t c = p.u16(40 + 2 * i);
            if (c == 0) break;
            font.face += QChar(c);
        }
        create(p.u32(8), font);
        break;
    }
    case 49:
        // Type 49 fills the slot with an empty object, so selecting it draws with nothing new.
        create(p.u32(8), std::monostate{});
        break;
    case 42:
        dc_.ellipse(boxAt(p, 8));
        break;
    case 43:
        dc_.rectangle(inclusiveBoxAt(p, 8));
        break;
    case 44:
        dc_.roundRect(boxAt(p, 8), QSizeF(p.i32(24), p.i32(28)));
        break;
    case 45:
    case 46:
    case 47:
    case 55: {
        const auto kind = type == 45   ? GdiDevice::ArcKind::Arc
                          : type == 46 ? GdiDevice::ArcKind::Chord
                          : type == 47 ? GdiDevice::ArcKind::Pie
                                       : GdiDevice::ArcKind::ArcTo;
        dc_.arc(kind, boxAt(p, 8), pointAt(p, 24), pointAt(p, 32));
        break;
    }
    case 54:
        dc_.lineTo(pointAt(p, 8));
        break;
    case 57:
        dc_.setArcClockwise(p.u32(8) == 2);
        break;
    case 59:
        dc_.beginPath();
        break;
    case 60:
        dc_.endPath();
        break;
    case 61:
        dc_.closeFigure();
        break;
    case 62:
        dc_.fillPath();
        break;
    case 63:
        dc_.strokeAndFillPath();
        break;
    case 64:
        dc_.strokePath();
        break;
    case 66:
        dc_.widenPath();
        break;
    case 67:
        dc_.selectClipPath(int(p.u32(8)));
        break;
    case 68:
        dc_.abortPath();
        break;
    case 71: {
        const qint64 size = p.u32(24);
        const std::uint32_t brushIndex = p.u32(28);
        const auto region = regionAt(p, 32, size);
        // The brush must be a created slot holding a brush. Stock indices are never smaller than
        // the table size, so they are skipped.
        if (!region || brushIndex >= objects_.size()) break;
        if (const auto* brush = std::get_if<LogBrush>(&objects_[brushIndex]))
            dc_.fillRegion(*region, *brush);
        break;
    }
    case 74: // PaintRgn: the selected brush
        if (const auto region = regionAt(p, 28, p.u32(24))) dc_.paintRegion(*region);
        break;
    case 75: {
        const qint64 size = p.u32(8);
        const int mode = int(p.u32(12));
        // A size of 0 resets the clip with the given mode. A region that fails to parse leaves the
        // clip as it was.
        if (size == 0)
            dc_.setClipRegion(std::nullopt, mode);
        else if (const auto region = regionAt(p, 16, size))
            dc_.setClipRegion(region, mode);
        break;
    }
    case 76:
    case 77: {
        // The destination point is at 24, the size at 32 and 36, and the raster operation at 40.
        // The bitmap's usage is at 80 and its four fields start at 84, so 88 is the info size.
        const QRectF dest(pointAt(p, 24), QSizeF(p.i32(32), p.i32(36)));
        const std::uint32_t rop = p.u32(40);
        const auto dib = p.u32(88) ? dibAt(p, 84, int(p.u32(80))) : std::nullopt;
        if (!dib) {
            // A record with no bitmap info becomes a pattern fill with its raster operation. A
            // bitmap that fails to decode draws nothing.
            if (p.u32(88) == 0) dc_.patBlt(dest, rop);
            break;
        }
        // The source origin is at 44 and 48. Its size follows the destination's, except that type
        // 77 stores its own source size at 100 and 104.
        QRect source(coordinate(p.i32(44)), coordinate(p.i32(48)), coordinate(p.i32(32)),
                     coordinate(p.i32(36)));
        if (type == 77) source.setSize(QSize(coordinate(p.i32(100)), coordinate(p.i32(104))));
        dc_.stretchBitmap(dest, dib->image, source, rop);
        break;
    }
    case 80:
    case 81: {
        // The destination point is at 24, the source at 32–44, the bitmap fields from 48 and the
        // usage at 64. Type 81 adds a raster operation at 68 and a destination size at 72 and 76.
        // Type 80 draws at the source size with a fixed operation.
        const auto dib = dibAt(p, 48, int(p.u32(64)));
        if (!dib) break;
        QRect source(coordinate(p.i32(32)), coordinate(p.i32(36)), coordinate(p.i32(40)),
                     coordinate(p.i32(44)));
        // A source y counts from the bottom of a bottom-up bitmap. With image height 100, top 10
        // and height 20, the rectangle moves to top 70.
        if (dib->bottomUp) source.moveTop(dib->image.height() - source.top() - source.height());
        const QSizeF size = type == 81 ? QSizeF(p.i32(72), p.i32(76)) : QSizeF(source.size());
        dc_.stretchBitmap(QRectF(pointAt(p, 24), size), dib->image, source,
                          type == 81 ? p.u32(68) : 0x00CC0020);
        break;
    }
    case 83:
        text(p, false);
        break;
    case 84:
        text(p, true);
        break;
    case 118: {
        const qint64 vertices = p.u32(24), shapes = p.u32(28);
        const std::uint32_t mode = p.u32(32);
        // The counts are checked against the record size before multiplying. A vertex is 16 bytes:
        // the point, then 16-bit red, green and blue at 8, 10 and 12. Only the top byte of each
        // channel is kept, so 0xFF00 gives 255.
        if (vertices > p.size() / 16 || shapes > p.size() / 8 || !p.has(36, vertices * 16)) break;
        auto vertex = [&](std::uint32_t i, QPointF& at, QRgb& colour) {
            if (i >= vertices) return false;
            const qint64 v = 36 + 16 * qint64(i);
            at = pointAt(p, v);
            colour = qRgb(p.u16(v + 8) >> 8, p.u16(v + 10) >> 8, p.u16(v + 12) >> 8);
            return true;
        };
        qint64 at = 36 + vertices * 16;
        for (qint64 i = 0; i < shapes; ++i) {
            // Mode 2 reads triangles as three 4-byte vertex indices. Other modes read rectangles
            // as two indices, and mode 1 is passed on as a flag.
            if (mode == 2) {
                QPointF points[3];
                QRgb colours[3];
                bool ok = p.has(at, 12);
                for (int k = 0; k < 3 && ok; ++k)
                    ok = vertex(p.u32(at + 4 * k), points[k], colours[k]);
                // A shape whose indices fall outside the vertices or the record is skipped. The
                // position still moves on, so later shapes stay aligned.
                at += 12;
                if (ok) dc_.gradientTriangle(points, colours);
            } else {
                QPointF a, b;
                QRgb ca, cb;
                const bool ok =
                    p.has(at, 8) && vertex(p.u32(at), a, ca) && vertex(p.u32(at + 4), b, cb);
                at += 8;
                if (ok) dc_.gradientRect(QRectF(a, b), ca, cb, mode == 1);
            }
        }
        break;
    }
    default:
        break; // comments, palettes, colour management and the rest draw nothing here
    }
}

} // namespace

std::optional<EmfHeader> readEmfHeader(const QByteArray& bytes, QString* error) {
    const RecordBytes file(bytes.constData(), bytes.size());
    const qint64 headerSize = file.u32(4);
    // The first record must be type 1 with the signature at 40. Its size must be at least 88 bytes
    // and fit in the file.
    if (file.u32(0) != 1 || file.u32(40) != EmfSignature || headerSize < 88 ||
        headerSize > bytes.size() || file.isShort()) {
        if (error) *error = QObject::tr("The file is not an enhanced metafile.");
        return std::nullopt;
    }
    EmfHeader h;
    // The handle count sets the size of the player's object table.
    h.handles = file.u16(56);
    // Reference device pixels per millimetre; a header without a device is taken at 96 dpi.
    double perMmX = 96 / 25.4, perMmY = 96 / 25.4;
    const qint64 devX = file.i32(72), devY = file.i32(76), mmX = file.i32(80), mmY = file.i32(84);
    if (devX > 0 && devY > 0 && mmX > 0 && mmY > 0) {
        perMmX = double(devX) / double(mmX);
        perMmY = double(devY) / double(mmY);
    }
    // The frame is in hundredths of a millimetre. At 96 dpi, a right edge of 2540 gives 2540 ×
    // 3.7795 / 100 = 96 pixels.
    const double left = file.i32(24) * perMmX / 100, top = file.i32(28) * perMmY / 100;
    const double right = file.i32(32) * perMmX / 100, bottom = file.i32(36) * perMmY / 100;
    // An empty or inverted frame falls back to the bounds rectangle.
    if (right > left && bottom > top) {
        h.frame = QRectF(QPointF(left, top), QPointF(right, bottom));
    } else {
        // No frame: the bounds, in device pixels and inclusive.
        h.frame = QRectF(QPointF(file.i32(8), file.i32(12)),
                         QPointF(file.i32(16) + 1.0, file.i32(20) + 1.0));
    }
    // Writing the test as a negation also rejects NaN sizes. Sizes must lie between 0.5 and 1e7.
    if (!(h.frame.width() >= 0.5 && h.frame.height() >= 0.5) || h.frame.width() > 1e7 ||
        h.frame.height() > 1e7) {
        if (error) *error = QObject::tr("The metafile's picture size is empty.");
        return std::nullopt;
    }
    // The size is rounded, so a frame 96.4 wide becomes 96.
    h.size = QSize(int(std::lround(h.frame.width())), int(std::lround(h.frame.height())));
    return h;
}

void playEmf(const QByteArray& bytes, const EmfHeader& header, GdiDevice& dc,
             const MetafileLimits& limits) {
    // Each call starts with an empty object table.
    EmfPlayer player(dc, header, limits);
    qint64 pos = 0;
    // Records are at least eight bytes long and move the position on: the walk ends.
    while (pos + 8 <= bytes.size() && !dc.exhausted()) {
        const std::uint32_t type = qFromLittleEndian<std::uint32_t>(bytes.constData() + pos);
        const qint64 size = qFromLittleEndian<std::uint32_t>(bytes.constData() + pos + 4);
        // The walk stops at a record shorter than 8 bytes, one running past the end, or one of
        // type 14.
        if (size < 8 || size > bytes.size() - pos || type == 14) break;
        // The record at position 0 is the header, which readEmfHeader has already read, so it is
        // not played.
        if (pos > 0) player.play(type, RecordBytes(bytes.constData() + pos, size));
        pos += size;
    }
}

} // namespace platform::metafile
