#include "icon_encoder.h"

#include "colour_index.h"

namespace lumisk::icofile {

using platform::Colour;

namespace {

using platform::le::append16;
using platform::le::append32;

// The 40-byte header both an icon image and a bitmap file start their picture with.
void putInfoHeader(EncodedBytes& out, int width, int height, int bitCount,
                   std::uint32_t imageSize) {
    append32(out, BitmapInfoHeaderSize);
    append32(out, std::uint32_t(width));
    append32(out, std::uint32_t(height));
    append16(out, 1);
    append16(out, unsigned(bitCount));
    append32(out, 0); // compression
    append32(out, imageSize);
    out.append(16, '\0'); // resolutions, colours used, colours important
}

bool squareOfOneSize(const PixelView& a, const PixelView& b) {
    return !a.isNull() && a.width == a.height && a.width == b.width && a.height == b.height;
}

// One plane, bottom row first, each row padded to whole 32-bit words with zeros. valueOf gives
// a pixel's palette index (1, 4, 8 bits) and is called in writing order, bottom row first.
template <typename ValueOf>
void putPlane(EncodedBytes& out, const PixelView& image, int bitCount, ValueOf valueOf) {
    const int size = image.width;
    const auto rowBytes = std::size_t(RowBytes(size, bitCount));
    const std::size_t start = out.size();
    out.append(rowBytes * std::size_t(size), '\0');
    auto* plane = reinterpret_cast<unsigned char*>(out.data()) + start;
    for (int y = size - 1; y >= 0; --y) {
        const std::uint32_t* line = image.row(y);
        unsigned char* p = plane + (size - 1 - y) * rowBytes;
        switch (bitCount) {
        case 1:
            for (int x = 0; x < size; ++x)
                if (valueOf(platform::fromQRgb(line[x]))) p[x >> 3] |= (0x80 >> (x & 7));
            break;
        case 4:
            for (int x = 0; x < size; ++x) {
                const int v = valueOf(platform::fromQRgb(line[x]));
                p[x >> 1] |= (x & 1) ? v : v << 4;
            }
            break;
        case 8:
            for (int x = 0; x < size; ++x)
                p[x] = (unsigned char)valueOf(platform::fromQRgb(line[x]));
            break;
        default:
            for (int x = 0; x < size; ++x) {
                p[3 * x] = (unsigned char)(line[x] & 0xFF);
                p[3 * x + 1] = (unsigned char)((line[x] >> 8) & 0xFF);
                p[3 * x + 2] = (unsigned char)((line[x] >> 16) & 0xFF);
            }
            break;
        }
    }
}

int whiteBit(Colour c) {
    return c == platform::White ? 1 : 0;
}

// Visits the pixels in scanning order (top row first); the visitor returns false to stop.
template <typename Visit> void scan(const PixelView& image, Visit visit) {
    const int width = image.width, height = image.height;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* line = image.row(y);
        for (int x = 0; x < width; ++x)
            if (!visit(platform::fromQRgb(line[x]))) return;
    }
}

// Palette256 of icons and cursors: black at 0, white at 255, the other colours from entry 1 in
// scanning order while entries last. The index holds where each colour went.
void buildIconPalette(ModPalette& palettes, const PixelView& image, ColourIndex& index) {
    std::uint8_t* block = palettes.Palette256.data();
    palettes.Palette256.fill(0);
    SetPaletteEntry(block, 255, platform::White);
    int next = 1;
    Colour last = -1;
    scan(image, [&](Colour c) {
        if (c == last) return true;
        last = c;
        if (c == platform::Black || c == platform::White || index.find(c) >= 0) return true;
        if (next > 254) return false;
        SetPaletteEntry(block, next, c);
        index.insert(c, next++);
        return true;
    });
}

// Palette256 of bitmaps: every colour from entry 0 in scanning order while entries last.
void buildBitmapPalette(ModPalette& palettes, const PixelView& image, ColourIndex& index) {
    std::uint8_t* block = palettes.Palette256.data();
    palettes.Palette256.fill(0);
    int next = 0;
    Colour last = -1;
    scan(image, [&](Colour c) {
        if (c == last) return true;
        last = c;
        if (index.find(c) >= 0) return true;
        SetPaletteEntry(block, next, c);
        index.insert(c, next++);
        return next <= 255;
    });
}

// The palette block and the colour plane of an image in the class's encoding. icon selects the
// palette layout of 8 bits: black and white reserved (icons, cursors) or not (bitmaps). A colour
// the palette lacks keeps the index of the pixel written before it.
void putPaletteAndColours(EncodedBytes& out, const PixelView& image, int bitCount,
                          ModPalette& palettes, bool icon) {
    int previous = 0;
    ColourIndex index;
    // Neighbouring pixels mostly share their colour: look each run up once.
    Colour last = -1;
    int lastFound = -1;
    const auto lookup = [&](Colour c) {
        if (c != last) {
            last = c;
            lastFound = index.find(c);
        }
        return previous = lastFound >= 0 ? lastFound : previous;
    };
    switch (bitCount) {
    case 1:
        out.append(reinterpret_cast<const char*>(palettes.MonoPalette.data()), 8);
        putPlane(out, image, 1, whiteBit);
        break;
    case 4:
        for (int i = 0; i < 16; ++i)
            index.insert(PaletteEntry(palettes.Palette16.data(), i), i);
        out.append(reinterpret_cast<const char*>(palettes.Palette16.data()), 64);
        putPlane(out, image, 4, lookup);
        break;
    case 8:
        if (icon)
            buildIconPalette(palettes, image, index);
        else
            buildBitmapPalette(palettes, image, index);
        out.append(reinterpret_cast<const char*>(palettes.Palette256.data()), 1024);
        putPlane(out, image, 8, [&](Colour c) {
            if (icon && c == platform::Black) return previous = 0;
            if (icon && c == platform::White) return previous = 255;
            return lookup(c);
        });
        break;
    default:
        putPlane(out, image, 24, [](Colour) { return 0; });
        break;
    }
}

EncodedBytes encodeSingle(std::uint16_t type, std::uint16_t field10, std::uint16_t field12,
                          const PixelView& mask, const PixelView& colour, int iconDepth,
                          ModPalette& palettes) {
    const EncodedBytes image = EncodeIconImage(mask, colour, iconDepth, palettes);
    if (image.empty()) return {};
    const int size = colour.width;
    EncodedBytes out;
    out.reserve(SingleImageOffset + image.size());
    AppendDirHeader(out, type, 1);
    // The colour count is 0 for every depth.
    AppendDirEntry(out, {std::uint8_t(size), std::uint8_t(size), 0, 0, field10, field12,
                         std::uint32_t(image.size()), SingleImageOffset});
    out.append(image);
    return out;
}

} // namespace

EncodedBytes EncodeIconImage(const PixelView& mask, const PixelView& colour, int iconDepth,
                             ModPalette& palettes, std::uint32_t imageSizeField) {
    const int bitCount = BitCountOfDepth(iconDepth);
    if (bitCount == 0 || !squareOfOneSize(colour, mask) || colour.width > 255) return {};
    const int size = colour.width;
    EncodedBytes out;
    out.reserve(std::size_t(IconImageBytes(size, bitCount)));
    putInfoHeader(out, size, 2 * size, bitCount, imageSizeField); // colour and mask planes
    putPaletteAndColours(out, colour, bitCount, palettes, true);
    putPlane(out, mask, 1, whiteBit);
    return out;
}

EncodedBytes EncodeIcon(const PixelView& mask, const PixelView& colour, int iconDepth,
                        ModPalette& palettes) {
    const int bitCount = BitCountOfDepth(iconDepth);
    return encodeSingle(TypeIcon, 1, std::uint16_t(bitCount), mask, colour, iconDepth, palettes);
}

EncodedBytes EncodeCursor(const PixelView& mask, const PixelView& colour, int iconDepth,
                          ModPalette& palettes, int hotSpotX, int hotSpotY) {
    return encodeSingle(TypeCursor, std::uint16_t(hotSpotX), std::uint16_t(hotSpotY), mask, colour,
                        iconDepth, palettes);
}

EncodedBytes EncodeBitmap(const PixelView& composite, int iconDepth, ModPalette& palettes) {
    const int bitCount = BitCountOfDepth(iconDepth);
    if (bitCount == 0 || !squareOfOneSize(composite, composite)) return {};
    const int size = composite.width;
    const auto imageBytes = std::uint32_t(size * RowBytes(size, bitCount));
    EncodedBytes out;
    out.reserve(std::size_t(BitmapFileBytes(size, bitCount)));
    out.append("BM", 2);
    append32(out, std::uint32_t(BitmapFileBytes(size, bitCount)));
    append32(out, 0);
    append32(out, std::uint32_t(BitmapPixelOffset(bitCount)));
    putInfoHeader(out, size, size, bitCount, imageBytes);
    putPaletteAndColours(out, composite, bitCount, palettes, false);
    return out;
}

} // namespace lumisk::icofile
