#pragma once
// The ramps the gamma corrector computes: the linear ramp of per-channel slopes and offsets
// (optionally mirrored for the negative effect) and the power-law curve.

#include "platform/display/gamma_device.h"

#include <array>

namespace rampel {

using platform::GammaRamp;

struct ChannelLine {
    double slope = 1;
    double offset = 0; // in 8-bit input levels
};
using Lines = std::array<ChannelLine, 3>; // red, green, blue

// x 256, clamped to 0..65280, rounded half to even.
std::uint16_t rampEntry(double level);

// Entry i of channel c is offset + i x slope; mirrored takes the value of level 255 - i.
GammaRamp buildLinear(const Lines& lines, bool mirrored = false);

// 255 x (i / 255) ^ ((200 - position) / 100) on all three channels.
GammaRamp buildSpecialGamma(int position);

} // namespace rampel
