#include "platform/pictures.h"

#include "platform/atomic_file.h"
#include "platform/bounded_file.h"
#include "platform/little_endian.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace platform::pictures {

using platform::BoundedRead;
using platform::readWholeFile;

namespace {

// No picture the programs handle comes near this; larger claims are hostile or broken.
constexpr int MaxSide = 16384;
constexpr qint64 MaxFileBytes = qint64(256) << 20;

quint32 be32(const char* p) {
    return qFromBigEndian<quint32>(p);
}

// A PNG is whole when its chunks, walked by their lengths, end with IEND inside the file.
bool pngComplete(const QByteArray& bytes) {
    qsizetype pos = 8;
    while (pos + 12 <= bytes.size()) {
        const quint32 length = be32(bytes.constData() + pos);
        if (length > quint32(bytes.size())) return false;
        if (bytes.mid(pos + 4, 4) == "IEND") return true;
        pos += 12 + qsizetype(length);
    }
    return false;
}

// A JPEG is whole when its segments, walked by their lengths from the start-of-image marker,
// reach the end-of-image marker after a scan. Walking matters: an embedded thumbnail carries
// markers of its own inside its segment and must not pass for the main image.
bool jpegComplete(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 4 || p[0] != 0xFF || p[1] != 0xD8) return false;
    qsizetype pos = 2;
    bool scanned = false;
    while (pos + 1 < size) {
        if (p[pos] != 0xFF) return false;
        const uchar marker = p[pos + 1];
        if (marker == 0xFF) { // fill byte before a marker
            ++pos;
            continue;
        }
        pos += 2;
        if (marker == 0xD9) return scanned;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length
        if (pos + 2 > size) return false;
        const qsizetype length = (qsizetype(p[pos]) << 8) | p[pos + 1];
        if (length < 2 || pos + length > size) return false;
        pos += length;
        if (marker != 0xDA) continue;
        // Entropy-coded data runs to the next marker that is neither a stuffed zero nor a
        // restart marker.
        scanned = true;
        while (pos + 1 < size &&
               !(p[pos] == 0xFF && p[pos + 1] != 0x00 && (p[pos + 1] < 0xD0 || p[pos + 1] > 0xD7)))
            ++pos;
    }
    return false;
}

// A BMP is whole when the pixel data its header describes fits in the file. Compressed
// bitmaps have no fixed size; their decoder checks them.
bool bmpComplete(const QByteArray& bytes) {
    if (bytes.size() < 30) return false;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 offset = qFromLittleEndian<quint32>(p + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(p + 14);
    qint64 width, height, bits, compression = 0;
    if (headerSize == 12) {
        width = qFromLittleEndian<quint16>(p + 18);
        height = qFromLittleEndian<quint16>(p + 20);
        bits = qFromLittleEndian<quint16>(p + 24);
    } else {
        if (bytes.size() < 34) return false;
        width = qFromLittleEndian<qint32>(p + 18);
        height = std::abs(qint64(qFromLittleEndian<qint32>(p + 22)));
        bits = qFromLittleEndian<quint16>(p + 28);
        compression = qFromLittleEndian<quint32>(p + 30);
    }
    if (compression != 0 && compression != 3) return true;
    if (width <= 0 || width > MaxSide || height > MaxSide || bits <= 0 || bits > 32) return false;
    const qint64 stride = ((width * bits + 31) / 32) * 4;
    return qint64(offset) + stride * height <= bytes.size();
}

// A GIF is whole when its blocks, walked by their sizes, hold at least one complete image and
// end at a block boundary (the trailer byte is often missing in files that load elsewhere).
bool gifComplete(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    auto colourTable = [](uchar flags) { return (flags & 0x80) ? 3 * (2 << (flags & 7)) : 0; };
    // Skips a chain of data sub-blocks; false when the chain runs past the end.
    auto skipSubBlocks = [&](qsizetype& pos) {
        while (pos < size) {
            const int length = p[pos++];
            if (length == 0) return true;
            pos += length;
        }
        return false;
    };
    if (size < 13) return false;
    qsizetype pos = 13 + colourTable(p[10]);
    bool image = false;
    while (pos < size) {
        const uchar kind = p[pos++];
        if (kind == 0x3B) return image;
        if (kind == 0x21) {
            if (++pos > size || !skipSubBlocks(pos)) return false;
        } else if (kind == 0x2C) {
            if (pos + 9 > size) return false;
            pos += 9 + colourTable(p[pos + 8]);
            if (++pos > size || !skipSubBlocks(pos)) return false; // LZW code size first
            image = true;
        } else {
            return false;
        }
    }
    return image && pos == size;
}

// The kind by its first bytes: only the kinds the programs offer, so Qt need not load and ask
// every image plugin it has.
QByteArray formatBySignature(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1A\n")) return "png";
    if (bytes.startsWith("\xFF\xD8\xFF")) return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "gif";
    if (bytes.startsWith("BM")) return "bmp";
    return {};
}

// Only the kinds the programs offer are read, whatever other readers Qt has installed: each of
// them has a completeness check of its own.
bool complete(const QByteArray& format, const QByteArray& bytes) {
    if (format == "png") return pngComplete(bytes);
    if (format == "jpeg" || format == "jpg") return jpegComplete(bytes);
    if (format == "bmp") return bmpComplete(bytes);
    if (format == "gif") return gifComplete(bytes);
    return false;
}

} // namespace

QImage load(const QString& path) {
    const BoundedRead file = readWholeFile(path, MaxFileBytes);
    if (!file.ok()) return {};
    return decode(file.bytes);
}

QImage decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);

    // The content decides the kind, as the Windows picture loader does; the name may lie.
    const QByteArray format = formatBySignature(bytes);
    if (format.isEmpty()) return {};
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) return {};
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxSide || size.height() > MaxSide) return {};
    if (!complete(format, bytes)) return {};

    QImage image;
    if (!reader.read(&image) || image.isNull()) return {};
    if (image.width() > MaxSide || image.height() > MaxSide) return {};
    return image;
}

using le::append16;
using le::append32;

bool saveBitmap(const QImage& image, const QString& path) {
    if (image.isNull() || image.width() > MaxSide || image.height() > MaxSide) return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const quint32 stride = quint32((width * 3 + 3) & ~3);
    const quint32 pixelBytes = stride * quint32(height);

    QByteArray out;
    out.reserve(54 + qsizetype(pixelBytes));
    // BITMAPFILEHEADER
    out.append("BM", 2);
    append32(out, 54 + pixelBytes);
    append32(out, 0);
    append32(out, 54);
    // BITMAPINFOHEADER: bottom-up, 24 bits, uncompressed
    append32(out, 40);
    append32(out, quint32(width));
    append32(out, quint32(height));
    append16(out, 1);
    append16(out, 24);
    append32(out, 0);
    append32(out, pixelBytes);
    append32(out, quint32(qMax(0, rgb.dotsPerMeterX())));
    append32(out, quint32(qMax(0, rgb.dotsPerMeterY())));
    append32(out, 0);
    append32(out, 0);

    QByteArray row(qsizetype(stride), '\0');
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        char* p = row.data();
        for (int x = 0; x < width; ++x) {
            *p++ = char(qBlue(line[x]));
            *p++ = char(qGreen(line[x]));
            *p++ = char(qRed(line[x]));
        }
        out.append(row);
    }
    return writeFileAtomically(path, out);
}

} // namespace platform::pictures
