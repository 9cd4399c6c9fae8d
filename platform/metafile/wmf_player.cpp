// The WMF record player: 16-bit records, parameters mostly in reverse order, objects in the
// lowest free slot of the table.

#include "dib.h"
#include "players.h"
#include "record_bytes.h"

#include <QObject>
#include <variant>
#include <vector>

namespace platform::metafile {

namespace {

// The same first 32-bit value that metafileKind recognises as a placeable WMF.
constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
// The cap on object table slots: once every slot is used, create drops new objects.
constexpr int MaxObjects = 65535;

// A region object: its rectangles in logical units.
struct WmfRegion {
    // Kept in logical units and converted through dc_.logicalRegion each time the region is used,
    // so the mapping in force at that moment applies.
    QList<QRectF> rects;
};

using GdiObject = std::variant<std::monostate, LogPen, LogBrush, LogFont, WmfRegion>;

// Caps the rectangles summed over all scans of one region record.
constexpr int MaxRegionRects = 4096;

// The scans of a region record: each a count of x values, the top and bottom of its band, the
// left and right of each piece, and the count again.
WmfRegion regionAt(const RecordBytes& p) {
    WmfRegion region;
    const int scans = p.i16(10);
    qint64 at = 22;
    // The scan count is signed, so a negative count gives an empty region. The walk starts at byte
    // 22, after the region's fixed fields.
    for (int i = 0; i < scans && region.rects.size() < MaxRegionRects; ++i) {
        const qint64 count = p.u16(at);
        // Each scan takes 8 + count * 2 bytes. With count 4 those are count, top, bottom, four x
        // values and count again, 16 bytes. An odd count or a scan that runs past the record ends
        // the walk and keeps the rectangles found so far.
        if (count % 2 || !p.has(at, 8 + count * 2)) break;
        const int top = p.i16(at + 2), bottom = p.i16(at + 4);
        // Each pair of x values becomes one rectangle spanning the scan's band.
        for (qint64 k = 0; k + 1 < count && region.rects.size() < MaxRegionRects; k += 2)
            region.rects << QRectF(QPointF(p.i16(at + 6 + 2 * k), top),
                                   QPointF(p.i16(at + 8 + 2 * k), bottom));
        at += 8 + count * 2;
    }
    return region;
}

// A record's function number and a reader limited to its parameters, the bytes after its 6-byte
// size and function header.
struct Record {
    std::uint16_t function;
    RecordBytes p;
};

QPointF pointAt(const RecordBytes& p, qint64 at) { // y then x
    return QPointF(p.i16(at + 2), p.i16(at));
}

QRectF boxAt(const RecordBytes& p, qint64 at) { // bottom, right, top, left
    return QRectF(QPointF(p.i16(at + 6), p.i16(at + 4)), QPointF(p.i16(at + 2), p.i16(at)));
}

// Pairs here are x then y, unlike pointAt. A count of zero or less, or points that do not all fit,
// give an empty polygon, so a record that lies about its count draws nothing.
QPolygonF pointsAt(const RecordBytes& p, qint64 at, qint64 count) {
    QPolygonF points;
    if (count <= 0 || !p.has(at, count * 4)) return points;
    points.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        points << QPointF(p.i16(at + 4 * i), p.i16(at + 4 * i + 2));
    return points;
}

// objects_ and used_ are parallel vectors of equal length. A slot's index is the number that
// select, delete and region records name. A freed slot holds monostate and is marked unused.
class WmfPlayer {
public:
    WmfPlayer(GdiDevice& dc, const MetafileLimits& limits) : dc_(dc), limits_(limits) {}
    void play(const Record& r);

private:
    void create(GdiObject object);
    void select(int index);
    // Null for an index out of range, a freed slot, or a slot holding another kind of object.
    const WmfRegion* region(int index) const {
        if (index < 0 || size_t(index) >= used_.size() || !used_[size_t(index)]) return nullptr;
        return std::get_if<WmfRegion>(&objects_[size_t(index)]);
    }
    const LogBrush* brush(int index) const {
        if (index < 0 || size_t(index) >= used_.size() || !used_[size_t(index)]) return nullptr;
        return std::get_if<LogBrush>(&objects_[size_t(index)]);
    }
    void text(QPointF at, const QByteArray& bytes, const std::vector<double>& dx,
              std::uint32_t options, const std::optional<QRectF>& rect);
    void dibBlit(const RecordBytes& p, qint64 dibAt, int usage, QRectF dest, QRect source,
                 std::uint32_t rop, bool bottomUpOrigin);

    GdiDevice& dc_;
    const MetafileLimits& limits_;
    std::vector<GdiObject> objects_;
    std::vector<bool> used_;
    // The character set of the most recently selected font, used to decode every later string.
    int charset_ = 0;
};

// Fills the lowest free slot first, so after slots 0 to 2 are used and 1 is deleted, the next
// object lands in 1. Records that create objects and records that refer to them by index rely on
// this numbering.
void WmfPlayer::create(GdiObject object) {
    for (size_t i = 0; i < used_.size(); ++i) {
        if (!used_[i]) {
            used_[i] = true;
            objects_[i] = std::move(object);
            return;
        }
    }
    if (used_.size() >= MaxObjects) return; // the table is full: the object is lost
    used_.push_back(true);
    objects_.push_back(std::move(object));
}

// An invalid index is ignored. Regions and empty slots change nothing in the device.
void WmfPlayer::select(int index) {
    if (index < 0 || size_t(index) >= used_.size() || !used_[size_t(index)]) return;
    const GdiObject& object = objects_[size_t(index)];
    if (const auto* pen = std::get_if<LogPen>(&object))
        dc_.selectPen(*pen);
    else if (const auto* brush = std::get_if<LogBrush>(&object))
        dc_.selectBrush(*brush);
    else if (const auto* font = std::get_if<LogFont>(&object)) {
        dc_.selectFont(*font);
        charset_ = font->charset;
    }
}

void WmfPlayer::text(QPointF at, const QByteArray& bytes, const std::vector<double>& dx,
                     std::uint32_t options, const std::optional<QRectF>& rect) {
    const QString decoded = decodeAnsi(bytes, charset_);
    std::vector<double> advances;
    if (!dx.empty()) {
        // One advance a byte: a double-byte character takes the sum of its two.
        const bool dbcs = isDoubleByteCharset(charset_);
        qsizetype i = 0;
        while (i < bytes.size() && size_t(i) < dx.size()) {
            // A byte opens a double-byte character only when the charset is double-byte, its high
            // bit is set and another byte follows. Bytes 0x82 0xA0 0x41 with dx 10 10 8 give
            // advances 20 and 8.
            const bool lead = dbcs && (uchar(bytes[i]) & 0x80) && i + 1 < bytes.size();
            double advance = dx[size_t(i)];
            if (lead && size_t(i + 1) < dx.size()) advance += dx[size_t(i + 1)];
            advances.push_back(advance);
            i += lead ? 2 : 1;
        }
        // When the number of advances differs from the number of decoded characters, none are
        // passed, so no character gets another's advance.
        if (qsizetype(advances.size()) != decoded.size()) advances.clear();
    }
    dc_.textOut(at, decoded, advances, options, rect);
}

void WmfPlayer::dibBlit(const RecordBytes& p, qint64 dibAt, int usage, QRectF dest, QRect source,
                        std::uint32_t rop, bool bottomUpOrigin) {
    // The decoder gets every byte left in the record from dibAt, and the bitmap pixel cap.
    if (!p.has(dibAt, 1)) return;
    const auto dib =
        decodePackedDib(p.pointer(dibAt), p.size() - dibAt, usage, limits_.maxBitmapPixels);
    if (!dib) return;
    // These records measure the source from the bottom of a bottom-up bitmap. For a height of 100,
    // with top 10 and height 20, the rectangle moves to top 70.
    if (bottomUpOrigin && dib->bottomUp)
        source.moveTop(dib->image.height() - source.top() - source.height());
    dc_.stretchBitmap(dest, dib->image, source, rop);
}

// Every parameter is read through RecordBytes, so a short record reads as zeros instead of bytes
// past its end. Offsets are byte offsets into the parameters.
void WmfPlayer::play(const Record& r) {
    const RecordBytes& p = r.p;
    switch (r.function) {
    case 0x0201:
        dc_.setBkColor(colourRef(p.u32(0)));
        break;
    case 0x0102:
        dc_.setBkMode(p.u16(0));
        break;
    case 0x0103:
        dc_.setMapMode(p.u16(0));
        break;
    case 0x0104:
        dc_.setRop2(p.u16(0));
        break;
    case 0x0106:
        dc_.setPolyFillMode(p.u16(0));
        break;
    case 0x0108:
        dc_.setTextCharExtra(p.i16(0));
        break;
    case 0x0209:
        dc_.setTextColor(colourRef(p.u32(0)));
        break;
    case 0x012E:
        dc_.setTextAlign(p.u16(0));
        break;
    case 0x020B:
        dc_.setWindowOrg(pointAt(p, 0));
        break;
    case 0x020C:
        // Extents are stored height first, at 0, and width at 2.
        dc_.setWindowExt(QSizeF(p.i16(2), p.i16(0)));
        break;
    case 0x020D:
        dc_.setViewportOrg(pointAt(p, 0));
        break;
    case 0x020E:
        dc_.setViewportExt(QSizeF(p.i16(2), p.i16(0)));
        break;
    case 0x020F:
        dc_.offsetWindowOrg(pointAt(p, 0));
        break;
    case 0x0211:
        dc_.offsetViewportOrg(pointAt(p, 0));
        break;
    case 0x0410:
        // The four values are passed in the reverse of their stored order.
        dc_.scaleWindowExt(p.i16(6), p.i16(4), p.i16(2), p.i16(0));
        break;
    case 0x0412:
        dc_.scaleViewportExt(p.i16(6), p.i16(4), p.i16(2), p.i16(0));
        break;
    case 0x0214:
        dc_.moveTo(pointAt(p, 0));
        break;
    case 0x0213:
        dc_.lineTo(pointAt(p, 0));
        break;
    case 0x0325:
        // The signed point count is at 0 and the points start at 2.
        dc_.polyline(pointsAt(p, 2, p.i16(0)));
        break;
    case 0x0324:
        dc_.polygons({pointsAt(p, 2, p.i16(0))});
        break;
    case 0x0538: {
        // A count of polygons, then one vertex count for each, then all the points in turn. With
        // count 2 and vertex counts 3 and 4, points start at 6 and the second polygon at 18. A
        // polygon that does not fit ends the loop, and the ones already read are still drawn.
        const int count = p.u16(0);
        if (!p.has(2, qint64(count) * 2)) break;
        QList<QPolygonF> polygons;
        qint64 at = 2 + qint64(count) * 2;
        for (int i = 0; i < count; ++i) {
            const qint64 n = p.u16(2 + 2 * i);
            if (!p.has(at, n * 4)) break;
            polygons << pointsAt(p, at, n);
            at += n * 4;
        }
        dc_.polygons(polygons);
        break;
    }
    case 0x041B:
        dc_.rectangle(boxAt(p, 0));
        break;
    case 0x0418:
        dc_.ellipse(boxAt(p, 0));
        break;
    case 0x061C:
        // The corner size is at 0 and 2, and the box follows at 4.
        dc_.roundRect(boxAt(p, 4), QSizeF(p.i16(2), p.i16(0)));
        break;
    case 0x0817:
    case 0x081A:
    case 0x0830: {
        const auto kind = r.function == 0x0817   ? GdiDevice::ArcKind::Arc
                          : r.function == 0x081A ? GdiDevice::ArcKind::Pie
                                                 : GdiDevice::ArcKind::Chord;
        // The box is at 8. The point at 4 and then the point at 0 are passed as the arc's two
        // points.
        dc_.arc(kind, boxAt(p, 8), pointAt(p, 4), pointAt(p, 0));
        break;
    }
    case 0x041F:
        dc_.setPixel(pointAt(p, 4), colourRef(p.u32(0)));
        break;
    case 0x0419:
        dc_.floodFill(pointAt(p, 4), colourRef(p.u32(0)), false);
        break;
    case 0x0548:
        // The mode word is at 0, and only mode 1 passes true. The colour is at 2 and the point at
        // 6.
        dc_.floodFill(pointAt(p, 6), colourRef(p.u32(2)), p.u16(0) == 1);
        break;
    case 0x02FA: {
        LogPen pen;
        // The pen's style is at 0, its width at 2 and its colour at 6. The word at 4 is not read.
        pen.style = p.u16(0);
        pen.width = p.i16(2);
        pen.colour = colourRef(p.u32(6));
        create(pen);
        break;
    }
    case 0x02FC: {
        LogBrush brush;
        const int style = p.u16(0);
        brush.colour = colourRef(p.u32(2));
        brush.hatch = p.u16(6);
        // Style 1 is null and 2 is hatched. Every other style, including pattern styles, becomes
        // solid.
        brush.kind = style == 1 ? LogBrush::Null : style == 2 ? LogBrush::Hatched : LogBrush::Solid;
        create(brush);
        break;
    }
    case 0x02FB: {
        LogFont font;
        font.height = p.i16(0);
        font.width = p.i16(2);
        font.escapement = p.i16(4);
        font.weight = p.i16(8);
        font.italic = p.u8(10);
        font.underline = p.u8(11);
        font.strikeOut = p.u8(12);
        font.charset = p.u8(13);
        // Up to 32 face bytes from offset 18, cut at the first NUL. A record shorter than 18 bytes
        // asks for a negative count, which gives an empty face.
        QByteArray face = p.bytes(18, std::min<qint64>(32, p.size() - 18));
        if (const qsizetype end = face.indexOf('\0'); end >= 0) face.truncate(end);
        font.face = decodeAnsi(face, font.charset);
        create(font);
        break;
    }
    // The usage word is at 2 and the DIB at 4. When decoding fails, the brush becomes null but
    // still takes a slot, so later indices keep their numbering.
    case 0x0142: {
        LogBrush brush;
        brush.kind = LogBrush::Pattern;
        if (p.has(4, 1)) {
            if (const auto dib = decodePackedDib(p.pointer(4), p.size() - 4, p.u16(2),
                                                 limits_.maxBitmapPixels)) {
                brush.pattern = dib->image;
            }
        }
        if (brush.pattern.isNull()) brush.kind = LogBrush::Null;
        create(brush);
        break;
    }
    case 0x01F9: // a pattern from a device bitmap: kept as an empty slot
    case 0x00F7: // palettes take slots too
        create(std::monostate{});
        break;
    case 0x06FF:
        create(regionAt(p));
        break;
    case 0x0228: // FillRegion: region, brush
        if (const WmfRegion* r = region(p.u16(0)))
            if (const LogBrush* b = brush(p.u16(2)))
                dc_.fillRegion(dc_.logicalRegion(r->rects), *b);
        break;
    case 0x012B: // PaintRegion: the selected brush
        if (const WmfRegion* r = region(p.u16(0))) dc_.paintRegion(dc_.logicalRegion(r->rects));
        break;
    case 0x012D:
        select(p.u16(0));
        break;
    case 0x01F0: {
        // The index is unsigned, so only indices past the table are ignored. The freed slot is the
        // next one create fills.
        const int index = p.u16(0);
        if (size_t(index) < used_.size()) {
            used_[size_t(index)] = false;
            objects_[size_t(index)] = std::monostate{};
        }
        break;
    }
    case 0x0521: {
        // The byte count is at 0 and the string at 2, padded to an even length, followed by y and
        // x. With count 5 the point is read at 2 + 6 = 8.
        const qint64 count = p.i16(0);
        if (count <= 0 || !p.has(2, count)) break;
        const qint64 at = 2 + ((count + 1) & ~qint64(1));
        text(pointAt(p, at), p.bytes(2, count), {}, 0, std::nullopt);
        break;
    }
    case 0x0A32: {
        const QPointF at = pointAt(p, 0);
        const qint64 count = p.i16(4);
        const std::uint32_t options = p.u16(6);
        qint64 pos = 8;
        std::optional<QRectF> rect;
        // Either of these two option bits means a rectangle is stored at 8 to 14, and the string
        // then starts at 16 instead of 8.
        if (options & 6) {
            rect = QRectF(QPointF(p.i16(8), p.i16(10)), QPointF(p.i16(12), p.i16(14)));
            pos = 16;
        }
        // With no characters, textOut is still called with the options and rectangle.
        if (count <= 0) {
            dc_.textOut(at, {}, {}, options, rect);
            break;
        }
        if (!p.has(pos, count)) break;
        const QByteArray bytes = p.bytes(pos, count);
        // With 3 characters and no rectangle, the string takes bytes 8 to 10, and padding moves
        // pos to 12. Per-byte advances are used only when all 3 words fit from there.
        pos += (count + 1) & ~qint64(1);
        std::vector<double> dx;
        if (p.has(pos, count * 2)) {
            dx.reserve(size_t(count));
            for (qint64 i = 0; i < count; ++i)
                dx.push_back(p.i16(pos + 2 * i));
        }
        text(at, bytes, dx, options, rect);
        break;
    }
    case 0x061D: {
        const QPointF at = pointAt(p, 8);
        // The raster operation is at 0, height at 4, width at 6 and the point at 8.
        dc_.patBlt(QRectF(at, QSizeF(p.i16(6), p.i16(4))), p.u32(0));
        break;
    }
    case 0x0F43: {
        // The source rectangle runs x, y, width, height from offset 12 down to 6. The destination
        // point is at 18 with its size at 16 and 14. The usage word is at 4 and the bitmap at 22.
        const QRect source(p.i16(12), p.i16(10), p.i16(8), p.i16(6));
        const QRectF dest(pointAt(p, 18), QSizeF(p.i16(16), p.i16(14)));
        dibBlit(p, 22, p.u16(4), dest, source, p.u32(0), true);
        break;
    }
    case 0x0B41: {
        // A 22-byte record holds only these fields, so the same destination gets a pattern
        // transfer.
        if (p.size() == 22) { // no bitmap: a pattern transfer
            dc_.patBlt(QRectF(pointAt(p, 18), QSizeF(p.i16(16), p.i16(14))), p.u32(0));
            break;
        }
        const QRect source(p.i16(10), p.i16(8), p.i16(6), p.i16(4));
        const QRectF dest(pointAt(p, 16), QSizeF(p.i16(14), p.i16(12)));
        dibBlit(p, 20, 0, dest, source, p.u32(0), false);
        break;
    }
    case 0x0940: {
        // The bitmap-less form of this record is 18 bytes long.
        if (p.size() == 18) { // no bitmap
            dc_.patBlt(QRectF(pointAt(p, 14), QSizeF(p.i16(12), p.i16(10))), p.u32(0));
            break;
        }
        // This record stores no source size, so the source takes the destination's width and
        // height and is copied one to one.
        const QRect source(p.i16(6), p.i16(4), p.i16(10), p.i16(8));
        const QRectF dest(pointAt(p, 12), QSizeF(p.i16(10), p.i16(8)));
        dibBlit(p, 16, 0, dest, source, p.u32(0), false);
        break;
    }
    case 0x0D33: {
        const QRect source(p.i16(8), p.i16(6), p.i16(12), p.i16(10));
        const QRectF dest(pointAt(p, 14), QSizeF(p.i16(12), p.i16(10)));
        // This record uses a fixed raster operation instead of one read from its parameters.
        dibBlit(p, 18, p.u16(0), dest, source, 0x00CC0020, true);
        break;
    }
    case 0x001E:
        dc_.saveDC();
        break;
    case 0x0127:
        // The value is signed, so a relative count can be passed.
        dc_.restoreDC(p.i16(0));
        break;
    case 0x0416:
        dc_.intersectClipRect(boxAt(p, 0));
        break;
    case 0x0415:
        dc_.excludeClipRect(boxAt(p, 0));
        break;
    case 0x0220:
        dc_.offsetClip(pointAt(p, 0));
        break;
    case 0x012C: // a region as the clip; anything else clears it
        if (const WmfRegion* r = region(p.u16(0)))
            dc_.setClipRegion(dc_.logicalRegion(r->rects), 5);
        else
            dc_.setClipRegion(std::nullopt, 5);
        break;
    default:
        break; // palettes, escapes, regions and the rest draw nothing here
    }
}

} // namespace

std::optional<WmfHeader> readWmfHeader(const QByteArray& bytes, QString* error) {
    // A placeable prefix holds the box at 6 to 12 and units per inch at 14, and the WMF header
    // starts at 22. Reads past a short file mark it short, and that is refused below.
    const RecordBytes file(bytes.constData(), bytes.size());
    WmfHeader h;
    qint64 at = 0;
    if (file.u32(0) == PlaceableKey) {
        h.placeable = true;
        const QPointF topLeft(file.i16(6), file.i16(8));
        const QPointF bottomRight(file.i16(10), file.i16(12));
        h.box = QRectF(topLeft, bottomRight);
        h.unitsPerInch = file.u16(14);
        at = 22;
    }
    const int type = file.u16(at), headerWords = file.u16(at + 2), version = file.u16(at + 4);
    if (file.isShort() || (type != 1 && type != 2) || headerWords != 9 ||
        (version != 0x100 && version != 0x300)) {
        if (error) *error = QObject::tr("The file is not a Windows metafile.");
        return std::nullopt;
    }
    // The object count is at 10 of the WMF header, and records begin after its 18 bytes.
    h.objects = file.u16(at + 10);
    h.recordsStart = at + 18;
    if (h.placeable) {
        // A box with its corners given in reverse is allowed here. Only zero sides and units of
        // zero or less are refused.
        if (h.unitsPerInch <= 0 || h.box.width() == 0 || h.box.height() == 0) {
            if (error) *error = QObject::tr("The metafile's picture size is empty.");
            return std::nullopt;
        }
        return h;
    }
    // A plain metafile gives its size through the window it sets; failing that, through the
    // largest coordinates of its first shapes.
    QPointF origin(0, 0);
    std::optional<QSizeF> extent;
    qreal right = 0, bottom = 0;
    qint64 pos = h.recordsStart;
    // At most 4096 records are scanned, stopping at a record that does not fit or at function 0.
    // The last window origin seen and the first window extent are kept.
    for (int n = 0; n < 4096 && pos + 6 <= bytes.size(); ++n) {
        const qint64 words = file.u32(pos);
        const int function = file.u16(pos + 4);
        if (words < 3 || words * 2 > bytes.size() - pos || function == 0) break;
        const RecordBytes p(bytes.constData() + pos + 6, words * 2 - 6);
        if (function == 0x020B)
            origin = pointAt(p, 0);
        else if (function == 0x020C && !extent)
            extent = QSizeF(p.i16(2), p.i16(0));
        else if (function == 0x041B || function == 0x0418 || function == 0x0213 ||
                 function == 0x0214) {
            // Rectangle and ellipse records give two corners. Move and line records give one
            // point, so the reads at 4 and 6 fall past the record, return 0 and leave the maxima
            // unchanged.
            right = std::max<qreal>({right, qreal(p.i16(2)), qreal(p.i16(6))});
            bottom = std::max<qreal>({bottom, qreal(p.i16(0)), qreal(p.i16(4))});
        }
        pos += words * 2;
    }
    // Without a usable extent, largest coordinates of 199 and 99 give a box of 0, 0, 200, 100. A
    // negative extent passes this test but is refused just below.
    if (extent && extent->width() != 0 && extent->height() != 0)
        h.box = QRectF(origin, *extent);
    else
        h.box = QRectF(0, 0, right + 1, bottom + 1);
    if (h.box.width() < 1 || h.box.height() < 1) {
        if (error) *error = QObject::tr("The metafile gives no picture size.");
        return std::nullopt;
    }
    return h;
}

void playWmf(const QByteArray& bytes, const WmfHeader& header, GdiDevice& dc,
             const MetafileLimits& limits) {
    WmfPlayer player(dc, limits);
    qint64 pos = header.recordsStart;
    // Every record is at least six bytes long and moves the position on: the walk ends.
    while (pos + 6 <= bytes.size() && !dc.exhausted()) {
        const qint64 words = qFromLittleEndian<std::uint32_t>(bytes.constData() + pos);
        const std::uint16_t function =
            qFromLittleEndian<std::uint16_t>(bytes.constData() + pos + 4);
        // words > 2 means each step moves on at least 6 bytes. The division bounds the record to
        // the file without multiplying a large 32-bit count.
        if (function == 0 || words < 3 || words > (bytes.size() - pos) / 2) break;
        player.play({function, RecordBytes(bytes.constData() + pos + 6, words * 2 - 6)});
        pos += words * 2;
    }
}

} // namespace platform::metafile
