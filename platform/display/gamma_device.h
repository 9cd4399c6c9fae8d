#pragma once
// The display's gamma ramp: 3 x 256 unsigned 16-bit entries, red 0..255, then green, then blue.
// A device writes it for the whole screen and reads back the one in effect.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

using GammaRamp = std::array<std::uint16_t, 768>;

// Entry i of every channel is i x 256.
GammaRamp neutralRamp();

class GammaDevice {
public:
    virtual ~GammaDevice() = default;
    // False when the display refuses the ramp; the ramp in effect is then unchanged.
    virtual bool setRamp(const GammaRamp& ramp) = 0;
    // Nothing when the ramp cannot be read.
    virtual std::optional<GammaRamp> ramp() const = 0;
};

// A ramp held in memory: for tests and for displays whose gamma cannot be reached.
class MemoryGammaDevice : public GammaDevice {
public:
    MemoryGammaDevice() : current_(neutralRamp()) {}
    bool setRamp(const GammaRamp& ramp) override;
    std::optional<GammaRamp> ramp() const override { return current_; }

    // A test may make the device refuse every ramp (a driver that deems them too steep).
    bool refuse = false;
    int writes = 0;

private:
    GammaRamp current_;
};

} // namespace platform
