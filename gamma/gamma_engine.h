#pragma once
// The adjustment state behind the gamma corrector's sliders: slopes and offsets per channel, the
// slider values last applied, the positions remembered per channel mode, the negative effect
// and the keep-on-exit choice. The engine owns the slider positions; a position set by the
// program runs the slider's handling exactly when it changes, as a user's move does, and the
// windows mirror the positions.

#include "gamma/ramp_build.h"

#include <functional>

namespace rampel {

// The four sliders of the main window and the special gamma slider of "Other Settings".
enum class Slider { Gamma, Brightness, Contrast, Temperature, SpecialGamma };
inline constexpr int SliderCount = 5;

// All channels, or one of them.
enum class ChannelMode { RGB, RedOnly, GreenOnly, BlueOnly };

class GammaEngine {
public:
    explicit GammaEngine(platform::GammaDevice& device);

    // Start: the sliders go from 0 to 100 (the special gamma first, then the main four), which
    // applies the neutral ramp over whatever the display held.
    void start();

    int position(Slider slider) const { return positions_[size_t(slider)]; }
    static int maximum(Slider slider) { return slider == Slider::SpecialGamma ? 190 : 200; }
    // Clamped to the slider's range; runs the slider's handling when the position changes.
    void setPosition(Slider slider, int position);

    bool negative() const { return negative_; }
    // The check box; runs the negative handling when the state changes.
    void setNegative(bool on);
    void toggleNegative() { setNegative(!negative_); }

    ChannelMode channelMode() const { return mode_; }
    // RGB -> red -> green -> blue -> RGB, then the brightness, temperature and contrast sliders
    // take the positions remembered for the new mode.
    void cycleChannelMode();

    // "Default": the sliders to 100, neutral lines, the neutral ramp, negative off.
    void resetToNeutral();

    bool keepOnExit() const { return keepOnExit_; }
    void toggleKeepOnExit() { keepOnExit_ = !keepOnExit_; }
    // The end of the program: back to neutral unless the user keeps the adjustment.
    void finish();

    const Lines& lines() const { return lines_; }
    int lastApplied(Slider slider, int channel) const;
    // Row by mode (RGB included), column by slider (gamma, brightness, contrast, temperature).
    int remembered(ChannelMode mode, Slider slider) const;
    platform::GammaDevice& device() { return device_; }

    // Runs after a brightness, contrast or temperature change has been applied (the main
    // window redraws its graph) and whenever a position changes (the windows mirror it).
    std::function<void()> onLinearChange;
    std::function<void(Slider)> onPositionChange;
    std::function<void()> onNegativeChange;

private:
    void positionChanged(Slider slider, int value);
    // Brightness, contrast, temperature: each channel of the mode moves by its difference.
    void linearChanged(Slider slider, int value);
    void specialGammaChanged(int value);
    void negativeChanged();
    void resetSliders();
    void apply(const GammaRamp& ramp);

    platform::GammaDevice& device_;
    std::array<int, SliderCount> positions_{};
    Lines lines_{};
    // lastBrightness, lastContrast, lastTemperature per channel (lastGamma never changes).
    std::array<std::array<int, 3>, 3> last_{};
    std::array<std::array<int, 4>, 4> remembered_{};
    ChannelMode mode_ = ChannelMode::RGB;
    bool negative_ = false;
    bool keepOnExit_ = false;
};

} // namespace rampel
