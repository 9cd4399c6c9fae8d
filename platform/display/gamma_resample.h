#pragma once
// Display hardware holds ramps of 256, 1024, 4096 or other sizes per channel. Our table has 256
// entries; these map one channel to a hardware ramp and back so that reading returns exactly
// what was written for every size that is a multiple of 256 and for every size above 256.

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Entry i of the table lands on hardware index i x size / 256 (exact for multiples of 256); the
// entries between are interpolated so that a finer ramp stays smooth, and the tail after the
// last entry repeats it.
std::vector<std::uint16_t> spreadChannel(std::span<const std::uint16_t, 256> table, int size);
// The hardware entries at the indices spreadChannel placed the table on. Sizes below 256 give
// the nearest entry.
void gatherChannel(std::span<const std::uint16_t> hardware, std::span<std::uint16_t, 256> table);

} // namespace platform
