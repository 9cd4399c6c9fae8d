#include "ico_writer.h"

#include "ico_layout.h"
#include "platform/atomic_file.h"

namespace lumisk::icofile {

using platform::Colour;

namespace {

void put8(QByteArray& out, unsigned value) {
    out.append(char(value & 0xFF));
}
void put16(QByteArray& out, unsigned value) {
    put8(out, value);
    put8(out, value >> 8);
}
void put32(QByteArray& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

bool squareOfOneSize(const platform::Surface& a, const platform::Surface& b) {
    return !a.isNull() && a.width() == a.height() && a.width() == b.width() &&
           a.height() == b.height();
}

QImage rgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

Colour pixelAt(const QImage& image, int x, int y) {
    return platform::fromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}

// One plane, bottom row first, each row padded to whole 32-bit words with zeros. valueOf gives
// a pixel's palette index (1, 4, 8 bits) and is called in writing order, bottom row first.
template <typename ValueOf>
void putPlane(QByteArray& out, const QImage& image, int bitCount, ValueOf valueOf) {
    const int size = image.width();
    const auto rowBytes = qsizetype(RowBytes(size, bitCount));
    QByteArray row;
    for (int y = size - 1; y >= 0; --y) {
        row.fill('\0', rowBytes);
        auto* p = reinterpret_cast<unsigned char*>(row.data());
        for (int x = 0; x < size; ++x) {
            const Colour c = pixelAt(image, x, y);
            switch (bitCount) {
            case 1:
                if (valueOf(c)) p[x >> 3] |= (0x80 >> (x & 7));
                break;
            case 4:
                p[x >> 1] |= (x & 1) ? valueOf(c) : valueOf(c) << 4;
                break;
            case 8:
                p[x] = (unsigned char)valueOf(c);
                break;
            default:
                p[3 * x] = (unsigned char)platform::blue(c);
                p[3 * x + 1] = (unsigned char)platform::green(c);
                p[3 * x + 2] = (unsigned char)platform::red(c);
                break;
            }
        }
        out.append(row);
    }
}

int whiteBit(Colour c) {
    return c == platform::White ? 1 : 0;
}

// The palette block and the colour plane of an image in the class's encoding. icon selects the
// palette layout of 8 bits: black and white reserved (icons, cursors) or not (bitmaps).
void putPaletteAndColours(QByteArray& out, const QImage& image, const platform::Surface& surface,
                          int bitCount, ModPalette& palettes, bool icon) {
    int previous = 0; // an unmatched colour keeps the index of the pixel before it
    switch (bitCount) {
    case 1:
        out.append(reinterpret_cast<const char*>(palettes.MonoPalette.data()), 8);
        putPlane(out, image, 1, whiteBit);
        break;
    case 4:
        out.append(reinterpret_cast<const char*>(palettes.Palette16.data()), 64);
        putPlane(out, image, 4,
                 [&](Colour c) { return previous = IndexInPalette16(palettes, c, previous); });
        break;
    case 8:
        if (icon)
            BuildIconPalette(palettes, surface);
        else
            BuildBitmapPalette(palettes, surface);
        out.append(reinterpret_cast<const char*>(palettes.Palette256.data()), 1024);
        putPlane(out, image, 8, [&](Colour c) {
            return previous = icon ? IndexInIconPalette256(palettes, c, previous)
                                   : IndexInBitmapPalette256(palettes, c, previous);
        });
        break;
    default:
        putPlane(out, image, 24, [](Colour) { return 0; });
        break;
    }
}

QByteArray encodeSingle(std::uint16_t type, std::uint16_t field10, std::uint16_t field12,
                        const platform::Surface& mask, const platform::Surface& colour,
                        int iconDepth, ModPalette& palettes) {
    const QByteArray image = EncodeIconImage(mask, colour, iconDepth, palettes);
    if (image.isEmpty()) return {};
    const int size = colour.width();
    QByteArray out;
    out.reserve(SingleImageOffset + image.size());
    put16(out, 0);
    put16(out, type);
    put16(out, 1);
    put8(out, unsigned(size));
    put8(out, unsigned(size));
    put8(out, 0); // colour count: 0 for every depth
    put8(out, 0);
    put16(out, field10);
    put16(out, field12);
    put32(out, std::uint32_t(image.size()));
    put32(out, SingleImageOffset);
    out.append(image);
    return out;
}

} // namespace

QByteArray EncodeIconImage(const platform::Surface& mask, const platform::Surface& colour,
                           int iconDepth, ModPalette& palettes, std::uint32_t imageSizeField) {
    const int bitCount = BitCountOfDepth(iconDepth);
    if (bitCount == 0 || !squareOfOneSize(colour, mask) || colour.width() > 255) return {};
    const int size = colour.width();
    QByteArray out;
    out.reserve(qsizetype(IconImageBytes(size, bitCount)));
    put32(out, BitmapInfoHeaderSize);
    put32(out, std::uint32_t(size));
    put32(out, std::uint32_t(2 * size)); // colour and mask planes
    put16(out, 1);
    put16(out, unsigned(bitCount));
    put32(out, 0); // compression
    put32(out, imageSizeField);
    out.append(16, '\0'); // resolutions, colours used, colours important
    putPaletteAndColours(out, rgb32(colour.image()), colour, bitCount, palettes, true);
    putPlane(out, rgb32(mask.image()), 1, whiteBit);
    return out;
}

QByteArray EncodeIcon(const platform::Surface& mask, const platform::Surface& colour, int iconDepth,
                      ModPalette& palettes) {
    const int bitCount = BitCountOfDepth(iconDepth);
    return encodeSingle(TypeIcon, 1, std::uint16_t(bitCount), mask, colour, iconDepth, palettes);
}

QByteArray EncodeCursor(const platform::Surface& mask, const platform::Surface& colour,
                        int iconDepth, ModPalette& palettes, int hotSpotX, int hotSpotY) {
    return encodeSingle(TypeCursor, std::uint16_t(hotSpotX), std::uint16_t(hotSpotY), mask, colour,
                        iconDepth, palettes);
}

QByteArray EncodeBitmap(const platform::Surface& composite, int iconDepth, ModPalette& palettes) {
    const int bitCount = BitCountOfDepth(iconDepth);
    if (bitCount == 0 || !squareOfOneSize(composite, composite)) return {};
    const int size = composite.width();
    const auto imageBytes = std::uint32_t(size * RowBytes(size, bitCount));
    QByteArray out;
    out.reserve(qsizetype(BitmapFileBytes(size, bitCount)));
    out.append("BM", 2);
    put32(out, std::uint32_t(BitmapFileBytes(size, bitCount)));
    put32(out, 0);
    put32(out, std::uint32_t(BitmapPixelOffset(bitCount)));
    put32(out, BitmapInfoHeaderSize);
    put32(out, std::uint32_t(size));
    put32(out, std::uint32_t(size));
    put16(out, 1);
    put16(out, unsigned(bitCount));
    put32(out, 0); // compression
    put32(out, imageBytes);
    out.append(16, '\0'); // resolutions, colours used, colours important
    putPaletteAndColours(out, rgb32(composite.image()), composite, bitCount, palettes, false);
    return out;
}

bool WriteIcon(const platform::Surface& mask, const platform::Surface& colour, int iconDepth,
               ModPalette& palettes, const QString& path) {
    const QByteArray bytes = EncodeIcon(mask, colour, iconDepth, palettes);
    return !bytes.isEmpty() && platform::writeFileAtomically(path, bytes);
}

bool WriteCursor(const platform::Surface& mask, const platform::Surface& colour, int iconDepth,
                 ModPalette& palettes, int hotSpotX, int hotSpotY, const QString& path) {
    const QByteArray bytes = EncodeCursor(mask, colour, iconDepth, palettes, hotSpotX, hotSpotY);
    return !bytes.isEmpty() && platform::writeFileAtomically(path, bytes);
}

bool WriteBitmap(const platform::Surface& composite, int iconDepth, ModPalette& palettes,
                 const QString& path) {
    const QByteArray bytes = EncodeBitmap(composite, iconDepth, palettes);
    return !bytes.isEmpty() && platform::writeFileAtomically(path, bytes);
}

} // namespace lumisk::icofile
