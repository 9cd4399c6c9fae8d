#pragma once
// Colours travel through the whole suite as 0x00BBGGRR integers, red in the low byte. Negative
// values are markers, never real colours, and keep their meaning wherever they appear.

#include <cstdint>

namespace platform {

using Colour = std::int32_t;

inline constexpr Colour NoColour = -1;        // "no colour" (an empty slot, a failed read)
inline constexpr Colour TransparentMark = -2; // the editor's transparent drawing colour

inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;

constexpr Colour rgb(int r, int g, int b) {
    return Colour((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int red(Colour c) {
    return c & 0xFF;
}
constexpr int green(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr int blue(Colour c) {
    return (c >> 16) & 0xFF;
}

// Qt keeps 0xAARRGGBB (QRgb, an unsigned 32-bit value); the conversion happens only where pixels
// meet Qt or a picture decoder.
constexpr std::uint32_t toQRgb(Colour c) {
    return 0xFF000000u | (std::uint32_t(red(c)) << 16) | (std::uint32_t(green(c)) << 8) |
           std::uint32_t(blue(c));
}
constexpr Colour fromQRgb(std::uint32_t q) {
    return rgb(int((q >> 16) & 0xFF), int((q >> 8) & 0xFF), int(q & 0xFF));
}

} // namespace platform
