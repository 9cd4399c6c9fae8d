#pragma once
// How a picture's pixel becomes an icon's pair of plane pixels (0xAARRGGBB words): opaque, the
// mask black and the colour the pixel's; transparent where the picture's alpha counts and is
// below 128, the mask white and the colour black.

#include <cstdint>

namespace lumisk::icofile {

inline constexpr std::uint32_t OpaqueMask = 0xFF000000u;      // black
inline constexpr std::uint32_t TransparentMask = 0xFFFFFFFFu; // white

struct PlanePixels {
    std::uint32_t mask;
    std::uint32_t colour;
};

constexpr PlanePixels PlanesOfPixel(std::uint32_t argb, bool alpha) {
    const bool opaque = !alpha || (argb >> 24) >= 128;
    return opaque ? PlanePixels{OpaqueMask, argb | OpaqueMask}
                  : PlanePixels{TransparentMask, OpaqueMask};
}

} // namespace lumisk::icofile
