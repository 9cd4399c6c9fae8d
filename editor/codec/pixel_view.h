#pragma once
// A plane of 32-bit pixels as the codec reads it: 0xAARRGGBB words (Qt's RGB32 layout, the alpha
// byte ignored), rows `stride` words apart. The planes belong to the caller.

#include <cstddef>
#include <cstdint>

namespace lumisk::icofile {

struct PixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0; // words from one row to the next

    const std::uint32_t* row(int y) const { return pixels + stride * y; }
    bool isNull() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

} // namespace lumisk::icofile
