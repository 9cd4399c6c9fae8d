/*
 * Decodes uncompressed and bitfield device-independent bitmaps into 32-bit QImages. readHeader
 * turns a 12-byte core header or a 40-byte-or-larger info header into one Header, including the
 * colour-table size. decodeDib checks the dimensions and byte counts against the limits, builds
 * the palette (a grey ramp for usage 1) and picks the channel masks. It then converts each row,
 * writing bottom-up rows from the last scan line upward. decodePackedDib finds where the colour
 * table ends in a single buffer and passes the two parts to decodeDib.
 */
#include "dib.h"

#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::metafile {

namespace {

constexpr std::uint32_t BI_RGB = 0, BI_BITFIELDS = 3;

struct Header {
    qint64 headerSize = 0;
    qint64 width = 0, height = 0;
    int bitCount = 0;
    std::uint32_t compression = 0;
    qint64 colours = 0;    // colour table entries
    qint64 entryBytes = 4; // 3 in a core header
    qint64 tableBytes = 0; // colour table, or the three masks of BI_BITFIELDS
};

std::uint32_t u32(const char* p) {
    return qFromLittleEndian<std::uint32_t>(p);
}
std::uint16_t u16(const char* p) {
    return qFromLittleEndian<std::uint16_t>(p);
}

std::optional<Header> readHeader(const char* info, qint64 size) {
    if (size < 12) return std::nullopt;
    Header h;
    h.headerSize = u32(info);
    // A 12-byte core header has 16-bit unsigned dimensions and 3-byte colour entries.
    if (h.headerSize == 12) {
        h.width = u16(info + 4);
        h.height = u16(info + 6);
        h.bitCount = u16(info + 10);
        h.entryBytes = 3;
    } else if (h.headerSize >= 40 && h.headerSize <= size) {
        // Width and height are signed 32-bit values; a negative height means the rows are stored
        // top-down.
        h.width = qint32(u32(info + 4));
        h.height = qint32(u32(info + 8));
        h.bitCount = u16(info + 14);
        h.compression = u32(info + 16);
        h.colours = u32(info + 32);
    } else {
        return std::nullopt;
    }
    if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 16 &&
        h.bitCount != 24 && h.bitCount != 32)
        return std::nullopt;
    if (h.compression != BI_RGB && !(h.compression == BI_BITFIELDS && h.bitCount >= 16))
        return std::nullopt; // run-length and embedded JPEG/PNG bitmaps are not played
    if (h.bitCount <= 8) {
        const qint64 full = qint64(1) << h.bitCount;
        // A colour count of 0, or one past 2^bitCount, means a full table. A 4-bit info bitmap
        // with 0 colours gets 16 entries, 64 bytes. An 8-bit core bitmap gets 256 × 3 = 768 bytes.
        if (h.colours <= 0 || h.colours > full) h.colours = full;
        h.tableBytes = h.colours * h.entryBytes;
    } else {
        h.colours = 0;
        // The masks follow a 40-byte header; larger headers hold them inside.
        if (h.compression == BI_BITFIELDS && h.headerSize == 40) h.tableBytes = 12;
    }
    if (h.width <= 0 || h.height == 0 || h.height == qint64(INT32_MIN)) return std::nullopt;
    return h;
}

// Counts the zero bits below the lowest set bit of the mask; a zero mask gives 0.
int maskShift(std::uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Scales the mask's field to 0..255. With mask 0x7C00 (shift 10, top 31), a field of 31 gives 255
// and a field of 16 gives 16 × 255 / 31 = 131.
int maskValue(std::uint32_t pixel, std::uint32_t mask) {
    if (!mask) return 0;
    const int shift = maskShift(mask);
    const std::uint32_t top = mask >> shift;
    return int(((pixel & mask) >> shift) * 255 / top);
}

} // namespace

std::optional<Dib> decodeDib(const char* info, qint64 infoSize, const char* bits, qint64 bitsSize,
                             int usage, qint64 maxPixels) {
    const auto header = readHeader(info, infoSize);
    if (!header) return std::nullopt;
    const Header& h = *header;
    const qint64 height = std::abs(h.height);
    // Both sides are capped at 65535, so the pixel product cannot overflow before it is compared
    // with maxPixels.
    if (h.width > 65535 || height > 65535 || h.width * height > maxPixels) return std::nullopt;
    // Rows are padded to whole 4-byte words. Width 3 at 24 bits gives (72 + 31) / 32 × 4 = 12
    // bytes.
    const qint64 stride = ((h.width * h.bitCount + 31) / 32) * 4;
    if (bitsSize < 0 || stride * height > bitsSize) return std::nullopt;
    // The colour table must fit in the info bytes. This is not required for usage 1, which reads
    // no table, or for bitmaps of more than 8 bits, which have none.
    if (h.headerSize + h.tableBytes > infoSize && usage != 1 && h.bitCount <= 8)
        return std::nullopt;

    std::vector<QRgb> table(size_t(h.colours), 0xFF000000u);
    for (qint64 i = 0; i < h.colours; ++i) {
        if (usage == 1) {
            // The grey ramp spreads indices evenly. With 16 colours, index i gets 255 × i / 15; a
            // 1-entry table is black.
            const int grey = h.colours > 1 ? int(255 * i / (h.colours - 1)) : 0;
            table[size_t(i)] = qRgb(grey, grey, grey);
            continue;
        }
        const char* entry = info + h.headerSize + i * h.entryBytes;
        // Colour entries are stored blue, green, red.
        table[size_t(i)] = qRgb(uchar(entry[2]), uchar(entry[1]), uchar(entry[0]));
    }
    std::uint32_t masks[3] = {0, 0, 0};
    // These are the default masks: 5-5-5 for 16 bits and 8-8-8 for 32 bits.
    if (h.bitCount == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    } else if (h.bitCount == 32) {
        masks[0] = 0xFF0000;
        masks[1] = 0xFF00;
        masks[2] = 0xFF;
    }
    if (h.compression == BI_BITFIELDS) {
        // The masks are read from the bytes straight after the first 40. Whether they follow a
        // 40-byte header or lie inside a larger one, they sit at the same place.
        if (40 + 12 > infoSize) return std::nullopt;
        for (int i = 0; i < 3; ++i)
            masks[i] = u32(info + 40 + 4 * i);
    }

    Dib dib;
    dib.mono = h.bitCount == 1;
    dib.bottomUp = h.height > 0;
    dib.image = QImage(int(h.width), int(height), QImage::Format_RGB32);
    if (dib.image.isNull()) return std::nullopt;
    for (qint64 row = 0; row < height; ++row) {
        // In a bottom-up bitmap the first stored row goes to the last scan line.
        const qint64 y = h.height > 0 ? height - 1 - row : row;
        const auto* src = reinterpret_cast<const uchar*>(bits + row * stride);
        auto* dst = reinterpret_cast<QRgb*>(dib.image.scanLine(int(y)));
        for (qint64 x = 0; x < h.width; ++x) {
            switch (h.bitCount) {
            case 1:
                // Pixels are taken most significant bit first. An index past a shortened table
                // wraps round modulo its size.
                dst[x] = table[size_t((src[x >> 3] >> (7 - (x & 7))) & 1) % table.size()];
                break;
            case 4:
                // The high nibble holds the left pixel of each pair.
                dst[x] = table[size_t((src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF) % table.size()];
                break;
            case 8:
                dst[x] = table[size_t(src[x]) % table.size()];
                break;
            case 24:
                // Each 24-bit pixel is stored as blue, green, red.
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            case 16: {
                const std::uint32_t p = u16(reinterpret_cast<const char*>(src + 2 * x));
                dst[x] =
                    qRgb(maskValue(p, masks[0]), maskValue(p, masks[1]), maskValue(p, masks[2]));
                break;
            }
            // Only 32-bit pixels reach this branch, since readHeader accepts no other depth.
            default: {
                const std::uint32_t p = u32(reinterpret_cast<const char*>(src + 4 * x));
                dst[x] =
                    qRgb(maskValue(p, masks[0]), maskValue(p, masks[1]), maskValue(p, masks[2]));
                break;
            }
            }
        }
    }
    return dib;
}

std::optional<Dib> decodePackedDib(const char* data, qint64 size, int usage, qint64 maxPixels) {
    const auto header = readHeader(data, size);
    if (!header) return std::nullopt;
    qint64 table = header->tableBytes;
    // With usage 1 the table holds 2-byte indices. An 8-bit info bitmap's rows then start at 40 +
    // 256 × 2 = 552.
    if (usage == 1 && header->bitCount <= 8) table = header->colours * 2; // 16-bit indices
    const qint64 offset = header->headerSize + table;
    if (offset > size) return std::nullopt;
    // The info part is the header plus the table; everything after it is the rows.
    return decodeDib(data, offset, data + offset, size - offset, usage, maxPixels);
}

} // namespace platform::metafile
