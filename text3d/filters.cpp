/*
 * Pixel filters for the design image. readBuffer copies a picture bottom-up into a PixelBuffer,
 * one filter changes it in place, and writeBuffer turns it back into an opaque image. ApplyFilter
 * chains these by list index and replaces the surface's image. Blur and DePixel overwrite cells
 * while later cells still read them, so the visiting order shapes the result.
 */
#include "filters.h"

#include <array>

namespace glyphor {

namespace {

// Round to nearest, ties to even, for values well inside +/- 2^51: adding and taking away
// 1.5 * 2^52 leaves the nearest integer under the default rounding mode.
inline double roundEven(double value) {
    constexpr double magic = 6755399441055744.0;
    return (value + magic) - magic;
}

// round(s / 8) for every sum of eight 8-bit values, halves to even.
const std::array<std::uint8_t, 8 * 255 + 1>& eighths() {
    // The table is built once, on the first call, and then shared.
    static const auto table = [] {
        std::array<std::uint8_t, 8 * 255 + 1> t{};
        for (int s = 0; s <= 8 * 255; ++s) {
            int q = s / 8;
            const int rest = s % 8;
            // A remainder of exactly 4 is a half and goes to the even quotient. So s 12 gives 2,
            // while s 20 stays 2.
            if (rest > 4 || (rest == 4 && (q & 1))) ++q;
            t[s] = std::uint8_t(q);
        }
        return t;
    }();
    return table;
}

} // namespace

PixelBuffer readBuffer(const QImage& picture) {
    PixelBuffer buffer;
    // After conversion each pixel is one 32-bit cell, whatever the source format was.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    buffer.W = image.width();
    buffer.H = image.height();
    buffer.cells.resize(std::size_t(buffer.W) * buffer.H);
    for (int y = 0; y < buffer.H; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(buffer.H - 1 - y));
        std::copy(row, row + buffer.W, buffer.cells.begin() + std::ptrdiff_t(y) * buffer.W);
    }
    return buffer;
}

QImage writeBuffer(const PixelBuffer& buffer) {
    QImage image(buffer.W, buffer.H, QImage::Format_RGB32);
    if (image.isNull()) return image;
    for (int y = 0; y < buffer.H; ++y) {
        const auto* row = buffer.cells.data() + std::size_t(y) * buffer.W;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(buffer.H - 1 - y));
        for (int x = 0; x < buffer.W; ++x)
            out[x] = row[x] | 0xFF000000u;
    }
    return image;
}

void Monochrome(PixelBuffer& buffer) {
    for (std::uint32_t& cell : buffer.cells) {
        const double r = (cell >> 16) & 0xFF, g = (cell >> 8) & 0xFF, b = cell & 0xFF;
        // The weights add up to 1, so grey stays within 0 to 255. The fourth byte is kept.
        const auto grey = std::uint32_t(roundEven(0.3 * r + 0.59 * g + 0.11 * b));
        cell = (cell & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
    }
}

// Both in-place filters visit x from 2 to W - 2 (outer) and y from 2 to H - 2 (inner); a cell
// reads the new values of the cells visited before it.

void Blur(PixelBuffer& buffer) {
    const auto& round8 = eighths();
    const std::ptrdiff_t W = buffer.W;
    // Reading neighbours at x - 1 to x + 1 stays inside the buffer. A buffer narrower or lower
    // than 4 cells is left as it was.
    for (int x = 2; x <= buffer.W - 2; ++x) {
        for (int y = 2; y <= buffer.H - 2; ++y) {
            std::uint32_t* c = &buffer.at(x, y);
            const std::uint32_t n[8] = {c[-W - 1], c[-1],     c[W - 1], c[-W],
                                        c[W],      c[-W + 1], c[1],     c[W + 1]};
            // Blue and red add up in separate 16-bit lanes, green in a third.
            std::uint32_t redBlue = 0, green = 0;
            for (std::uint32_t v : n) {
                // Each 16-bit lane can reach at most 8 x 255 = 2040, so blue never carries into
                // red.
                redBlue += v & 0x00FF00FFu;
                green += (v >> 8) & 0xFFu;
            }
            // Only the eight neighbours count: the centre's own value is not part of the average.
            const std::uint32_t blue = round8[redBlue & 0xFFFF];
            const std::uint32_t red = round8[redBlue >> 16];
            *c = (*c & 0xFF000000u) | (red << 16) | (std::uint32_t(round8[green]) << 8) | blue;
        }
    }
}

void DePixel(PixelBuffer& buffer) {
    const std::ptrdiff_t W = buffer.W;
    for (int x = 2; x <= buffer.W - 2; ++x) {
        for (int y = 2; y <= buffer.H - 2; ++y) {
            std::uint32_t* c = &buffer.at(x, y);
            const std::uint32_t lowerLeft = c[-W - 1];
            // common holds the bits set in all seven neighbours other than the upper right one.
            const std::uint32_t common =
                c[-W] & c[W - 1] & c[-1] & lowerLeft & c[1] & c[-W + 1] & c[W];
            const std::uint32_t upperRight = c[W + 1];
            std::uint32_t value = *c;
            for (int shift = 0; shift <= 16; shift += 8) {
                const std::uint32_t byte = 0xFFu << shift;
                // This covers blue, green and red in turn. The centre byte takes the lower left
                // value when the seven neighbours share a set bit in that byte and the upper right
                // byte matches the lower left one.
                if ((common & byte) && (upperRight & byte) == (lowerLeft & byte))
                    value = (value & ~byte) | (lowerLeft & byte);
            }
            *c = value;
        }
    }
}

void ApplyFilter(platform::Surface& picture, int index) {
    // NoFilter and any other index outside the list, and an empty surface, all leave the picture
    // unchanged.
    if (index < FilterMonochrome || index > FilterDePixel || picture.isNull()) return;
    PixelBuffer buffer = readBuffer(picture.image());
    switch (index) {
    case FilterMonochrome:
        Monochrome(buffer);
        break;
    case FilterBlur:
        Blur(buffer);
        break;
    case FilterDePixel:
        DePixel(buffer);
        break;
    }
    picture.setImage(writeBuffer(buffer));
}

} // namespace glyphor
