/*
 * Reads Windows icon files held whole in memory: the directory header and entries, a description
 * of each image, and its decoding into colour and mask planes. ReadIconFileBytes loads the file
 * under a size cap, and CheckIconFile and ReadImageCount inspect the header. ListImages calls
 * ReadImageInfo per entry, which reads either the PNG header or the bitmap info header and checks
 * it against the directory. DecodeImage turns one ImageInfo into two RGB32 planes, by Qt's PNG
 * loader or by unpacking the palette, pixel rows and AND mask.
 */
#include "ico_reader.h"

#include "editor/codec/ico_layout.h"
#include "editor/codec/picture_planes.h"
#include "platform/bounded_file.h"
#include "platform/little_endian.h"

#include <QFile>
#include <array>

namespace lumisk::icofile {

namespace {

// Little-endian and big-endian reads over the file, each preceded by a range check of its own.
class Bytes {
public:
    explicit Bytes(const QByteArray& bytes)
        : data_(reinterpret_cast<const unsigned char*>(bytes.constData())), size_(bytes.size()) {}

    bool has(std::int64_t offset, std::int64_t length) const {
        // Written as length <= size - offset so a huge length cannot overflow; e.g. size 100,
        // offset 90, length 20 fails since 20 > 10.
        return offset >= 0 && length >= 0 && offset <= size_ && length <= size_ - offset;
    }
    const unsigned char* at(std::int64_t offset) const { return data_ + offset; }
    std::uint8_t u8(std::int64_t o) const { return data_[o]; }
    std::uint16_t u16(std::int64_t o) const { return platform::le::read16(data_ + o); }
    std::uint32_t u32(std::int64_t o) const { return platform::le::read32(data_ + o); }
    std::int32_t i32(std::int64_t o) const { return std::int32_t(u32(o)); }
    std::uint32_t be32(std::int64_t o) const {
        return std::uint32_t(data_[o]) << 24 | std::uint32_t(data_[o + 1]) << 16 |
               std::uint32_t(data_[o + 2]) << 8 | std::uint32_t(data_[o + 3]);
    }

private:
    const unsigned char* data_;
    std::int64_t size_;
};

constexpr std::array<unsigned char, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the IHDR chunk's length, type and its first ten bytes of data.
constexpr int PngHeaderBytes = 8 + 8 + 10;

// Too few bytes for the signature counts as not PNG, so the entry is read as a bitmap and that
// branch's size check decides.
bool isPng(const Bytes& bytes, std::int64_t offset) {
    if (!bytes.has(offset, 8)) return false;
    for (int i = 0; i < 8; ++i)
        if (bytes.u8(offset + i) != PngSignature[size_t(i)]) return false;
    return true;
}

// Samples per pixel for each PNG colour type; times the bit depth this gives bitCount, e.g. 8-bit
// RGBA is 8 × 4 = 32. Unknown types give 0, which is refused.
int pngChannels(int colourType) {
    switch (colourType) {
    case 0:
        return 1; // grey
    case 2:
        return 3; // rgb
    case 3:
        return 1; // palette
    case 4:
        return 2; // grey + alpha
    case 6:
        return 4; // rgba
    default:
        return 0;
    }
}

// Directory sizes count 256 as 0.
std::int64_t entrySide(std::uint8_t stored) {
    return stored == 0 ? 256 : stored;
}

// Palette entries are four bytes stored blue, green, red, then one unused; entry 3 starts at
// palette + 12.
QRgb paletteColour(const Bytes& bytes, std::int64_t palette, int index) {
    const std::int64_t o = palette + 4 * std::int64_t(index);
    return qRgb(bytes.u8(o + 2), bytes.u8(o + 1), bytes.u8(o));
}

std::optional<IconPlanes> decodePng(const QByteArray& file, const ImageInfo& info) {
    const Bytes bytes(file);
    const std::int64_t offset = info.entry.imageOffset;
    // The whole resource must lie in the file before Qt parses it.
    if (!bytes.has(offset, info.entry.bytesInRes)) return std::nullopt;
    QImage picture;
    if (!picture.loadFromData(bytes.at(offset), int(info.entry.bytesInRes), "PNG"))
        return std::nullopt;
    // The picture must match the header read earlier: same width, and height half of headerHeight,
    // which ReadImageInfo doubled for PNG.
    if (picture.width() != info.width || 2 * std::int64_t(picture.height()) != info.headerHeight)
        return std::nullopt;
    // Passes true so transparency comes from the picture's alpha.
    return PlanesOfPicture(picture, true);
}

} // namespace

std::optional<QByteArray> ReadIconFileBytes(const QString& path) {
    // Files over MaxIconFileBytes, or that fail to read, give nullopt.
    platform::BoundedRead file = platform::readWholeFile(path, MaxIconFileBytes);
    if (!file.ok()) return std::nullopt;
    return std::move(file.bytes);
}

std::optional<IconDirHeader> ReadDirHeader(const QByteArray& file) {
    const Bytes bytes(file);
    if (!bytes.has(0, IconDirHeaderSize)) return std::nullopt;
    return IconDirHeader{bytes.u16(0), bytes.u16(2), bytes.u16(4)};
}

std::optional<IconDirEntry> ReadDirEntry(const QByteArray& file, int index) {
    const Bytes bytes(file);
    // Entries follow the header back to back; computed in 64 bits so a large index cannot overflow
    // before the range check.
    const std::int64_t o = IconDirHeaderSize + std::int64_t(IconDirEntrySize) * index;
    if (index < 0 || !bytes.has(o, IconDirEntrySize)) return std::nullopt;
    return IconDirEntry{bytes.u8(o),      bytes.u8(o + 1),  bytes.u8(o + 2),  bytes.u8(o + 3),
                        bytes.u16(o + 4), bytes.u16(o + 6), bytes.u32(o + 8), bytes.u32(o + 12)};
}

bool CheckIconFile(const QByteArray& file) {
    const auto header = ReadDirHeader(file);
    const auto first = ReadDirEntry(file, 0);
    if (!header || !first) return false;
    // Count, size and offset are read as signed, so values with the top bit set fail; e.g. a count
    // of 0x8000 is negative. Only the first entry is checked.
    return header->reserved == 0 && header->type == TypeIcon && std::int16_t(header->count) > 0 &&
           first->reserved == 0 && first->width != 0 && first->height != 0 &&
           std::int32_t(first->bytesInRes) > 0 && std::int32_t(first->imageOffset) > 0;
}

std::optional<int> ReadImageCount(const QByteArray& file) {
    const auto header = ReadDirHeader(file);
    if (!header) return std::nullopt;
    // The same signed view: a stored 0xFFFF gives -1, which ListImages refuses.
    return int(std::int16_t(header->count));
}

int ImageInfo::ItemData() const {
    // Any other depth, including 16, 24, 32 and PNG products, is reported as 24.
    return bitCount == 1 || bitCount == 4 || bitCount == 8 ? bitCount : 24;
}

QString ImageInfo::WidthText() const {
    return QString::number(width);
}

QString ImageInfo::HeightText() const {
    // E.g. headerHeight 65 gives 32.5 and -1 gives -0.5; the minus is added by hand because -1 / 2
    // yields 0, which prints without sign.
    const std::int64_t half = headerHeight / 2;
    if (headerHeight % 2 == 0) return QString::number(half);
    // Half of an odd height, as a division that keeps its fraction would print it.
    return (headerHeight < 0 && half == 0 ? QStringLiteral("-") : QString()) +
           QString::number(half) + QStringLiteral(".5");
}

QString ImageInfo::Line() const {
    QString depth;
    switch (ItemData()) {
    case 1:
        depth = QStringLiteral(" ... Monochrome");
        break;
    case 4:
        depth = QStringLiteral(" ... 16 Color");
        break;
    case 8:
        depth = QStringLiteral(" ... 256 Color");
        break;
    default:
        depth = QStringLiteral(" ... True Color");
        break;
    }
    return WidthText() + QStringLiteral(" x ") + HeightText() + depth;
}

std::optional<ImageInfo> ReadImageInfo(const QByteArray& file, int index) {
    const auto entry = ReadDirEntry(file, index);
    if (!entry) return std::nullopt;
    const Bytes bytes(file);
    const std::int64_t o = entry->imageOffset;

    ImageInfo info;
    info.index = index;
    info.entry = *entry;
    std::int64_t height = 0;
    if (isPng(bytes, o)) {
        if (!bytes.has(o, PngHeaderBytes) || bytes.be32(o + 12) != 0x49484452u) // "IHDR"
            return std::nullopt;
        // In the PNG header the IHDR width and height sit at offsets 16 and 20, the bit depth and
        // colour type at 24 and 25.
        const int channels = pngChannels(bytes.u8(o + 25));
        if (channels == 0) return std::nullopt;
        info.png = true;
        info.width = bytes.be32(o + 16);
        height = bytes.be32(o + 20);
        // Doubled so PNG entries share the bitmap convention that headerHeight covers colour and
        // mask.
        info.headerHeight = 2 * height;
        info.bitCount = bytes.u8(o + 24) * channels;
    } else {
        if (!bytes.has(o, BitmapInfoHeaderSize)) return std::nullopt;
        info.headerSize = bytes.u32(o);
        // Shorter headers are refused; a larger headerSize is kept, and DecodeImage skips it to
        // reach the palette.
        if (info.headerSize < BitmapInfoHeaderSize) return std::nullopt;
        info.width = bytes.i32(o + 4);
        info.headerHeight = bytes.i32(o + 8);
        info.bitCount = bytes.u16(o + 14);
        // Integer halving drops an odd height's half here; headerHeight keeps it for HeightText
        // and the size rule.
        height = info.headerHeight / 2;
    }
    // The directory and the image must speak of the same picture. A header whose height is not
    // twice its width is left to the size rule, which says so with the numbers.
    if (entrySide(entry->width) != info.width) return std::nullopt;
    if ((info.png || info.headerHeight == 2 * info.width) && entrySide(entry->height) != height)
        return std::nullopt;
    return info;
}

std::optional<std::vector<ImageInfo>> ListImages(const QByteArray& file, int count) {
    // A zero or negative count, as the signed header count can give, yields nullopt rather than an
    // empty list.
    if (count <= 0) return std::nullopt;
    std::vector<ImageInfo> images;
    images.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        auto info = ReadImageInfo(file, i);
        if (!info) return std::nullopt;
        images.push_back(*info);
    }
    return images;
}

bool PassesSizeRule(double width, double height) {
    return (width == 16 || width == 32 || width == 48) && height == width;
}

bool PassesSizeRule(const ImageInfo& info) {
    // An odd headerHeight fails outright, since half of it is not a whole side.
    return info.headerHeight % 2 == 0 &&
           PassesSizeRule(double(info.width), double(info.headerHeight / 2));
}

IconPlanes PlanesOfPicture(const QImage& picture, bool alpha) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    IconPlanes planes{QImage(argb.size(), QImage::Format_RGB32),
                      QImage(argb.size(), QImage::Format_RGB32)};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(planes.mask.scanLine(y));
        auto* colour = reinterpret_cast<QRgb*>(planes.colour.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const PlanePixels pixels = PlanesOfPixel(in[x], alpha);
            mask[x] = pixels.mask;
            colour[x] = pixels.colour;
        }
    }
    return planes;
}

std::optional<IconPlanes> DecodeImage(const QByteArray& file, const ImageInfo& info) {
    // Limits both sides to MaxDecodedSide before any allocation; the height must be even and at
    // least 2, so each plane is at least one row.
    if (info.width < 1 || info.width > MaxDecodedSide || info.headerHeight < 2 ||
        info.headerHeight % 2 != 0 || info.headerHeight / 2 > MaxDecodedSide)
        return std::nullopt;
    if (info.png) return decodePng(file, info);

    const int c = info.bitCount;
    if (c != 1 && c != 4 && c != 8 && c != 24 && c != 32) return std::nullopt;
    const int w = int(info.width);
    const int h = int(info.headerHeight / 2);
    const Bytes bytes(file);
    const std::int64_t start = info.entry.imageOffset;
    // The palette follows the info header at its stated size, the colour rows follow the palette,
    // and the AND mask follows the colour rows.
    const std::int64_t palette = start + info.headerSize;
    const std::int64_t colourPlane = palette + PaletteBytes(c);
    const std::int64_t colourRow = RowBytes(w, c);
    const std::int64_t maskPlane = colourPlane + h * colourRow;
    const std::int64_t maskRow = RowBytes(w, 1);
    const std::int64_t colourEnd = maskPlane;
    const std::int64_t maskEnd = maskPlane + h * maskRow;

    // Everything the planes need must lie in the file and in the image's own resource.
    auto available = [&](std::int64_t end) {
        // The range must lie in the file and stay within bytesInRes counted from the image start.
        return bytes.has(start, end - start) && end - start <= std::int64_t(info.entry.bytesInRes);
    };
    if (!available(colourEnd)) return std::nullopt;

    IconPlanes planes{QImage(w, h, QImage::Format_RGB32), QImage(w, h, QImage::Format_RGB32)};
    if (planes.mask.isNull() || planes.colour.isNull()) return std::nullopt;

    std::array<QRgb, 256> lookup{};
    // Only depths up to 8 bits have a palette; 24 and 32 leave the table at zeros and read colours
    // directly.
    for (int i = 0; i < (c <= 8 ? 1 << c : 0); ++i)
        lookup[size_t(i)] = paletteColour(bytes, palette, i);

    // A 32-bit image with an alpha channel carries its transparency there; without one (every
    // alpha byte 0) the AND plane decides, as for the other depths.
    bool alpha = false;
    if (c == 32)
        for (std::int64_t o = colourPlane + 3; o < colourEnd && !alpha; o += 4)
            alpha = bytes.u8(o) != 0;
    // The mask plane is needed, and checked, only when the alpha channel does not decide.
    if (!alpha && !available(maskEnd)) return std::nullopt;

    for (int r = 0; r < h; ++r) {
        // Rows are stored bottom-up, so file row 0 fills the last picture row.
        const int y = h - 1 - r; // bottom row first
        const unsigned char* in = bytes.at(colourPlane + r * colourRow);
        auto* colour = reinterpret_cast<QRgb*>(planes.colour.scanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(planes.mask.scanLine(y));
        switch (c) {
        case 1:
            for (int x = 0; x < w; ++x)
                colour[x] = lookup[(in[x >> 3] >> (7 - (x & 7))) & 1];
            break;
        case 4:
            for (int x = 0; x < w; ++x)
                colour[x] = lookup[(x & 1) ? (in[x >> 1] & 0x0F) : (in[x >> 1] >> 4)];
            break;
        case 8:
            for (int x = 0; x < w; ++x)
                colour[x] = lookup[in[x]];
            break;
        case 24:
            for (int x = 0; x < w; ++x)
                colour[x] = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
            break;
        case 32:
            for (int x = 0; x < w; ++x) {
                // Blue, green, red, alpha in the file: one little-endian 0xAARRGGBB word.
                const PlanePixels pixels = PlanesOfPixel(platform::le::read32(in + 4 * x), alpha);
                colour[x] = pixels.colour;
                mask[x] = pixels.mask;
            }
            break;
        }
        // With alpha the 32-bit case has already filled the mask, so the AND plane is skipped.
        if (alpha) continue;
        const unsigned char* bits = bytes.at(maskPlane + r * maskRow);
        for (int x = 0; x < w; ++x)
            mask[x] = (bits[x >> 3] >> (7 - (x & 7))) & 1 ? TransparentMask : OpaqueMask;
    }
    return planes;
}

} // namespace lumisk::icofile
