/*
 * Builds the identity ramp, and keeps a ramp in memory that refuses writes on request and counts
 * the writes it accepts.
 */
#include "platform/display/gamma_device.h"

namespace platform {

GammaRamp neutralRamp() {
    GammaRamp ramp{};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 256; ++i)
            ramp[size_t(c * 256 + i)] = std::uint16_t(i * 256);
    return ramp;
}

bool MemoryGammaDevice::setRamp(const GammaRamp& ramp) {
    if (refuse) return false;
    current_ = ramp;
    ++writes;
    return true;
}

} // namespace platform
