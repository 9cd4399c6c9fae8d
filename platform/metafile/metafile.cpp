/*
 * Reads a metafile from bytes or a path, works out its natural picture size and checks it against
 * the limits, then plays its records onto a white picture. Both the size and the render entry
 * points go through prepare, which picks the header reader by kind and turns the header into
 * pixels. The path overloads first read the whole file, up to maxFileBytes, through readMetafile.
 * After that they hand the bytes to the byte overloads with the same error pointer. Every refusal
 * leaves an empty size or a null image, with text in *error when the caller gives a pointer.
 */
#include "platform/metafile/metafile.h"

#include "gdi_device.h"
#include "platform/bounded_file.h"
#include "players.h"

#include <QObject>
#include <QtEndian>
#include <cmath>

namespace platform {

using namespace platform::metafile;

namespace {

// The header prepare parsed, with only the optional matching kind filled, and the picture size in
// pixels that every later step uses.
struct Prepared {
    MetafileKind kind = MetafileKind::None;
    std::optional<WmfHeader> wmf;
    std::optional<EmfHeader> emf;
    QSize size;
};

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

std::optional<Prepared> prepare(const QByteArray& bytes, QString* error,
                                const MetafileLimits& limits) {
    Prepared p;
    p.kind = metafileKind(bytes);
    // The byte limit is checked before the kind, so an oversized file is refused as too large even
    // when it is not a metafile.
    if (bytes.size() > limits.maxFileBytes) {
        setError(error, QObject::tr("The metafile is too large."));
        return std::nullopt;
    }
    if (p.kind == MetafileKind::None) {
        setError(error, QObject::tr("The file is not a Windows metafile."));
        return std::nullopt;
    }
    if (p.kind == MetafileKind::Emf) {
        p.emf = readEmfHeader(bytes, error);
        if (!p.emf) return std::nullopt;
        p.size = p.emf->size;
    } else {
        p.wmf = readWmfHeader(bytes, error);
        if (!p.wmf) return std::nullopt;
        const QRectF box = p.wmf->box;
        // A placeable box is in its own units, so 1440 units at 1440 units per inch become 96
        // pixels. A plain WMF's logical units count as pixels. abs accepts a box whose corners are
        // given in reverse.
        const double scale = p.wmf->placeable ? 96.0 / p.wmf->unitsPerInch : 1.0;
        p.size = QSize(int(std::lround(std::abs(box.width()) * scale)),
                       int(std::lround(std::abs(box.height()) * scale)));
    }
    // After rounding, a box under half a unit on either side gives zero and is refused here.
    if (p.size.width() < 1 || p.size.height() < 1) {
        setError(error, QObject::tr("The metafile's picture size is empty."));
        return std::nullopt;
    }
    // The area is multiplied in 64 bits so the comparison stays correct even when a caller raises
    // maxSide past the point where the int product would overflow.
    if (p.size.width() > limits.maxSide || p.size.height() > limits.maxSide ||
        qint64(p.size.width()) * p.size.height() > limits.maxPixels) {
        setError(error, QObject::tr("The metafile's picture is too large (%1 x %2 pixels).")
                            .arg(p.size.width())
                            .arg(p.size.height()));
        return std::nullopt;
    }
    return p;
}

std::optional<QByteArray> readMetafile(const QString& path, QString* error,
                                       const MetafileLimits& limits) {
    const BoundedRead read = readWholeFile(path, limits.maxFileBytes);
    switch (read.refusal) {
    case FileRefusal::None:
        return read.bytes;
    case FileRefusal::Missing:
        setError(error, QObject::tr("The file does not exist."));
        break;
    case FileRefusal::NotRegular:
        setError(error, QObject::tr("The path is not a regular file."));
        break;
    case FileRefusal::TooLarge:
        setError(error, QObject::tr("The metafile is too large."));
        break;
    case FileRefusal::Unreadable:
        setError(error, QObject::tr("The file cannot be read."));
        break;
    }
    // Only the refusal cases reach this point, each having set its message.
    return std::nullopt;
}

} // namespace

MetafileKind metafileKind(const QByteArray& start) {
    // The plain WMF header is nine 16-bit words, 18 bytes. A placeable one adds 22 bytes in front,
    // giving 40. The EMF check reads a signature at offset 40, so it needs the 88-byte header
    // record.
    if (start.size() < 18) return MetafileKind::None;
    const auto* p = start.constData();
    const std::uint32_t first = qFromLittleEndian<std::uint32_t>(p);
    if (first == 0x9AC6CDD7u)
        return start.size() >= 40 ? MetafileKind::PlaceableWmf : MetafileKind::None;
    if (first == 1 && start.size() >= 88 && qFromLittleEndian<std::uint32_t>(p + 40) == 0x464D4520u)
        return MetafileKind::Emf;
    const std::uint16_t type = qFromLittleEndian<std::uint16_t>(p);
    const std::uint16_t words = qFromLittleEndian<std::uint16_t>(p + 2);
    const std::uint16_t version = qFromLittleEndian<std::uint16_t>(p + 4);
    if ((type == 1 || type == 2) && words == 9 && (version == 0x100 || version == 0x300))
        return MetafileKind::Wmf;
    return MetafileKind::None;
}

bool looksLikeMetafile(const QString& path) {
    // 128 bytes cover the largest prefix metafileKind inspects.
    const BoundedRead read = readFileStart(path, 128);
    return read.ok() && metafileKind(read.bytes) != MetafileKind::None;
}

QSize metafileNaturalSize(const QByteArray& bytes, QString* error, const MetafileLimits& limits) {
    const auto prepared = prepare(bytes, error, limits);
    return prepared ? prepared->size : QSize();
}

QSize metafileNaturalSize(const QString& path, QString* error, const MetafileLimits& limits) {
    const auto bytes = readMetafile(path, error, limits);
    return bytes ? metafileNaturalSize(*bytes, error, limits) : QSize();
}

QImage renderMetafile(const QByteArray& bytes, QString* error, const MetafileLimits& limits) {
    const auto prepared = prepare(bytes, error, limits);
    if (!prepared) return {};
    // A failed allocation leaves a null image, reported as a memory refusal instead of being drawn
    // into.
    QImage picture(prepared->size, QImage::Format_RGB32);
    if (picture.isNull()) {
        setError(error, QObject::tr("Not enough memory for the metafile's picture."));
        return {};
    }
    picture.fill(0xFFFFFFFFu);
    const qint64 area = qint64(picture.width()) * picture.height();
    // The drawing budget is the area times workPerPixel plus a fixed 4,194,304 pixels. A 100 x 100
    // picture at 256 gets 2,560,000 + 4,194,304.
    GdiDevice dc(picture, area * limits.workPerPixel + (qint64(1) << 22));
    if (prepared->emf) {
        const QRectF frame = prepared->emf->frame;
        // Moves the EMF frame's top-left to the origin, then scales the frame onto the picture. A
        // 200 x 100 frame on a 400 x 200 picture scales by 2.
        dc.setOutputTransform(QTransform::fromTranslate(-frame.left(), -frame.top()) *
                              QTransform::fromScale(picture.width() / frame.width(),
                                                    picture.height() / frame.height()));
        playEmf(bytes, *prepared->emf, dc, limits);
    } else {
        const QRectF box = prepared->wmf->box;
        // A WMF instead starts with its box as the window, mapped onto the picture's pixel size.
        // The records may then change that window.
        dc.setInitialWindow(box.topLeft(), box.size(), QSizeF(picture.size()));
        playWmf(bytes, *prepared->wmf, dc, limits);
    }
    return picture;
}

QImage renderMetafile(const QString& path, QString* error, const MetafileLimits& limits) {
    const auto bytes = readMetafile(path, error, limits);
    return bytes ? renderMetafile(*bytes, error, limits) : QImage();
}

} // namespace platform
