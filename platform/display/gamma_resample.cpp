/*
 * Converts one colour channel between a fixed 256-entry table and a hardware gamma ramp of any
 * size. Each table entry is placed at an anchor index, and gatherChannel reads back from those
 * same anchors, so for sizes of 256 and above a spread followed by a gather returns the table.
 */
#include "platform/display/gamma_resample.h"

namespace platform {

namespace {

// The hardware index table entry i lands on: the first index whose scaled position reaches i.
long anchor(int i, long size) {
    // Ceiling of i x size / 256: for size 1024, entry 3 lands on 12, and for size 300, entry 1
    // lands on 2.
    return (long(i) * size + 255) / 256;
}

} // namespace

std::vector<std::uint16_t> spreadChannel(std::span<const std::uint16_t, 256> table, int size) {
    if (size <= 0) return {};
    std::vector<std::uint16_t> out(static_cast<size_t>(size));
    // Smaller ramps sample the table, with index j taking entry floor(j x 255 / (size - 1)).
    if (size < 256) {
        for (long j = 0; j < size; ++j)
            out[size_t(j)] = table[size_t(j * 255 / (size > 1 ? size - 1 : 1))];
        return out;
    }
    for (int i = 0; i < 256; ++i) {
        const long from = anchor(i, size);
        const long to = i < 255 ? anchor(i + 1, size) : size;
        const long next = i < 255 ? table[size_t(i + 1)] : table[255];
        const long here = table[size_t(i)];
        const long span = to - from;
        for (long j = from; j < to; ++j) {
            // Round to nearest between the two anchors; the tail after 255 stays flat.
            const long step = (next - here) * (j - from);
            // Rounds half away from zero for both signs: for size 1024, with entries 0 and 100,
            // indices 1 to 3 get 25, 50 and 75.
            const long offset = step >= 0 ? (step + span / 2) / span : -((-step + span / 2) / span);
            out[size_t(j)] = std::uint16_t(here + (i < 255 ? offset : 0));
        }
    }
    return out;
}

void gatherChannel(std::span<const std::uint16_t> hardware, std::span<std::uint16_t, 256> table) {
    const long size = long(hardware.size());
    for (int i = 0; i < 256; ++i) {
        if (size == 0) {
            table[size_t(i)] = 0;
        } else if (size < 256) {
            table[size_t(i)] = hardware[size_t((long(i) * (size - 1) + 127) / 255)];
        } else {
            table[size_t(i)] = hardware[size_t(anchor(i, size))];
        }
    }
}

} // namespace platform
