#pragma once
// The per-pixel work arrays of the colour adjustment. They live with the document because every
// new document resizes them; only the adjustment fills and reads them.

#include <array>
#include <cstdint>
#include <vector>

namespace lumisk {

// A transparent pixel in all three channels of all three arrays.
inline constexpr std::int16_t TransparentCell = 1000;

using AdjustCell = std::array<std::int16_t, 3>; // r, g, b

struct ColourAdjustWork {
    std::vector<AdjustCell> AdjOriginal;
    std::vector<AdjustCell> AdjWorking;
    std::vector<AdjustCell> AdjShown;

    // One entry per icon pixel, index y x S + x, all zero.
    void resize(int iconSize) {
        const auto count = std::size_t(iconSize) * std::size_t(iconSize);
        AdjOriginal.assign(count, AdjustCell{});
        AdjWorking.assign(count, AdjustCell{});
        AdjShown.assign(count, AdjustCell{});
    }
};

} // namespace lumisk
