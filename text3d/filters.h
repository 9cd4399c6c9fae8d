#pragma once
// The three pixel filters of the design-image state. They work on a copy of the picture in a
// 32-bit buffer stored bottom-up (row 0 is the bottom row of the picture), in place.

#include "platform/surface.h"

#include <cstdint>
#include <vector>

namespace glyphor {

// W x H cells of blue, green, red and a fourth byte no filter touches.
struct PixelBuffer {
    int W = 0;
    int H = 0;
    std::vector<std::uint32_t> cells; // row y (from the bottom) starts at y * W

    std::uint32_t& at(int x, int y) { return cells[std::size_t(y) * W + x]; }
    std::uint32_t at(int x, int y) const { return cells[std::size_t(y) * W + x]; }
};

PixelBuffer readBuffer(const QImage& picture);
QImage writeBuffer(const PixelBuffer& buffer);

void Monochrome(PixelBuffer& buffer);
void Blur(PixelBuffer& buffer);
void DePixel(PixelBuffer& buffer);

// The entries of the filter list; NoFilter is the list without a selection.
enum FilterIndex { NoFilter = -1, FilterMonochrome = 0, FilterBlur = 1, FilterDePixel = 2 };

// Reads the persistent picture of the surface, applies the filter and writes it back whole.
void ApplyFilter(platform::Surface& picture, int index);

} // namespace glyphor
