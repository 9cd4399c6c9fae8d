/*
 * Turns 8-bit level curves into 16-bit ramp entries laid out as three 256-entry blocks: red,
 * green, blue. rampEntry scales, clamps and rounds each value. buildLinear applies each channel's
 * offset and slope, optionally reversed. buildSpecialGamma applies one power curve to all three
 * channels.
 */
#include "gamma/ramp_build.h"

#include "platform/numbers.h"

#include <cmath>

namespace rampel {

std::uint16_t rampEntry(double level) {
    // Example: level 100.3 gives 25676.8, which rounds to 25677. Level 300 gives 76800, clamped to
    // 65280.
    double x = level * 256;
    // The ceiling is 255 x 256: the top entry of the neutral ramp, not 65535.
    if (x > 65280) x = 65280;
    if (!(x >= 0)) x = 0; // also catches NaN
    return std::uint16_t(platform::RoundHalfEven(x));
}

GammaRamp buildLinear(const Lines& lines, bool mirrored) {
    GammaRamp ramp{};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 256; ++i) {
            // Mirroring swaps the ends: entry 0 gets the value for level 255, and entry 255 the
            // value for level 0.
            const int level = mirrored ? 255 - i : i;
            ramp[size_t(c * 256 + i)] =
                rampEntry(lines[size_t(c)].offset + level * lines[size_t(c)].slope);
        }
    return ramp;
}

GammaRamp buildSpecialGamma(int position) {
    // Position 100 gives exponent 1, so entry i is i x 256. Position 0 gives exponent 2, a darker
    // curve. Position 200 gives exponent 0, so every entry becomes 65280.
    const double exponent = (200 - position) / 100.0;
    GammaRamp ramp{};
    for (int i = 0; i < 256; ++i) {
        const std::uint16_t entry = rampEntry(255 * std::pow(i / 255.0, exponent));
        for (int c = 0; c < 3; ++c)
            ramp[size_t(c * 256 + i)] = entry;
    }
    return ramp;
}

} // namespace rampel
