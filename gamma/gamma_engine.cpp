/*
 * Turns slider moves into gamma ramps sent to the display device. setPosition clamps and stores a
 * position, notifies, then dispatches by slider. Brightness, contrast and temperature shift
 * per-channel offsets and slopes by the difference from the value each channel last had, rebuild
 * the linear ramp and record the value in the remembered table. The special gamma slider resets
 * the main sliders and lines, then applies its own curve. The negative flag reapplies the linear
 * lines.
 */
#include "gamma/gamma_engine.h"

#include <algorithm>

namespace rampel {

namespace {

// The remembered table is ordered red, green, blue, RGB.
int rowOf(ChannelMode mode) {
    // Red, green and blue map to rows 0..2 (their enum value minus one) and RGB maps to row 3.
    return mode == ChannelMode::RGB ? 3 : int(mode) - 1;
}

// Brightness, contrast and temperature map to rows 0..2 of last_.
int lastIndex(Slider slider) {
    return int(slider) - int(Slider::Brightness);
}

} // namespace

// Every last and remembered value starts at 100 while positions start at 0, so the first
// setPosition to 100 counts as a change and runs its handling.
GammaEngine::GammaEngine(platform::GammaDevice& device) : device_(device) {
    for (auto& row : last_)
        row.fill(100);
    for (auto& row : remembered_)
        row.fill(100);
}

void GammaEngine::start() {
    // Special gamma goes first; its handling resets the main sliders and lines before it applies
    // its curve.
    setPosition(Slider::SpecialGamma, 100);
    for (Slider s : {Slider::Gamma, Slider::Brightness, Slider::Contrast, Slider::Temperature})
        setPosition(s, 100);
}

void GammaEngine::setPosition(Slider slider, int position) {
    position = std::clamp(position, 0, maximum(slider));
    // An equal position returns here, so handlers and callbacks run only on a real change;
    // onPositionChange fires before the ramp is rebuilt.
    if (positions_[size_t(slider)] == position) return;
    positions_[size_t(slider)] = position;
    if (onPositionChange) onPositionChange(slider);
    positionChanged(slider, position);
}

void GammaEngine::positionChanged(Slider slider, int value) {
    switch (slider) {
    case Slider::Gamma:
        return; // the hidden gamma slider does nothing
    case Slider::Brightness:
    case Slider::Contrast:
    case Slider::Temperature:
        linearChanged(slider, value);
        return;
    case Slider::SpecialGamma:
        specialGammaChanged(value);
        return;
    }
}

void GammaEngine::linearChanged(Slider slider, int value) {
    const size_t kind = size_t(lastIndex(slider));
    const bool all = mode_ == ChannelMode::RGB;
    // Example: with last brightness 100 on every channel, moving to 120 gives a difference of 20.
    // In RGB mode that adds 20 to each offset; in a single-channel mode it adds 20 to the chosen
    // channel only.
    std::array<int, 3> diff{};
    for (size_t c = 0; c < 3; ++c)
        diff[c] = value - last_[kind][c];
    for (size_t c = 0; c < 3; ++c) {
        if (!all && int(c) != int(mode_) - 1) continue;
        ChannelLine& line = lines_[c];
        switch (slider) {
        case Slider::Brightness:
            line.offset += diff[c];
            break;
        case Slider::Contrast:
            // A contrast difference of 20 raises the slope by 0.2.
            line.slope += diff[c] / 100.0;
            break;
        default: {
            // Temperature tilts the channels unevenly: a difference of 40 adds 0.2 to red, adds
            // 0.05 to green and subtracts 0.2 from blue.
            static constexpr double weights[3] = {1 / 200.0, 1 / 800.0, -1 / 200.0};
            line.slope += diff[c] * weights[c];
        }
        }
    }
    apply(buildLinear(lines_));
    const size_t column = size_t(slider);
    // Only the channels that moved take the new last value, so each channel's later differences
    // are measured from its own history.
    for (size_t c = 0; c < 3; ++c)
        if (all || int(c) == int(mode_) - 1) last_[kind][c] = value;
    // The column is the slider's enum value (1..3). RGB mode writes every row, the single-channel
    // rows included; a single-channel mode writes only its own row.
    if (all)
        for (auto& row : remembered_)
            row[column] = value;
    else
        remembered_[size_t(rowOf(mode_))][column] = value;
    if (onLinearChange) onLinearChange();
    // A linear change switches the negative effect off, which reapplies the lines; onLinearChange
    // has already run by then.
    if (negative_) setNegative(false);
}

void GammaEngine::specialGammaChanged(int value) {
    // Resetting the sliders runs each main slider's handling, but the lines are then cleared and
    // the special curve is applied last, so that curve is what stays on the display.
    resetSliders();
    lines_ = Lines{};
    apply(buildSpecialGamma(value));
}

void GammaEngine::setNegative(bool on) {
    if (negative_ == on) return;
    negative_ = on;
    if (onNegativeChange) onNegativeChange();
    negativeChanged();
}

void GammaEngine::negativeChanged() {
    // Always from the linear lines: a special gamma curve in effect is not mirrored.
    apply(buildLinear(lines_, negative_));
}

void GammaEngine::cycleChannelMode() {
    // Wraps from BlueOnly back to RGB. Each restored position is handled in the new mode, so it
    // moves only that mode's channels.
    mode_ = ChannelMode((int(mode_) + 1) % 4);
    const auto& row = remembered_[size_t(rowOf(mode_))];
    for (Slider s : {Slider::Brightness, Slider::Temperature, Slider::Contrast})
        setPosition(s, row[size_t(s)]);
}

void GammaEngine::resetSliders() {
    for (Slider s : {Slider::Gamma, Slider::Brightness, Slider::Contrast, Slider::Temperature})
        setPosition(s, 100);
}

void GammaEngine::resetToNeutral() {
    resetSliders();
    lines_ = Lines{};
    // resetSliders has just put brightness at 100, so each offset comes out 0.
    for (ChannelLine& line : lines_)
        line.offset = position(Slider::Brightness) - 100;
    apply(buildLinear(lines_));
    if (negative_) setNegative(false);
}

void GammaEngine::finish() {
    // With keep-on-exit chosen, the display keeps its current ramp; otherwise it goes back to
    // neutral the same way resetToNeutral does, without touching the negative flag.
    if (keepOnExit_) return;
    resetSliders();
    lines_ = Lines{};
    for (ChannelLine& line : lines_)
        line.offset = position(Slider::Brightness) - 100;
    apply(buildLinear(lines_));
}

int GammaEngine::lastApplied(Slider slider, int channel) const {
    if (slider == Slider::Gamma || slider == Slider::SpecialGamma) return 100;
    // channel must be 0..2 and is not checked here.
    return last_[size_t(lastIndex(slider))][size_t(channel)];
}

int GammaEngine::remembered(ChannelMode mode, Slider slider) const {
    // The slider indexes the column directly, so Gamma through Temperature give columns 0..3;
    // nothing writes column 0, so it keeps its starting 100.
    if (slider == Slider::SpecialGamma) return 100;
    return remembered_[size_t(rowOf(mode))][size_t(slider)];
}

void GammaEngine::apply(const GammaRamp& ramp) {
    // A ramp the display refuses changes nothing; the graph shows what is really in effect.
    device_.setRamp(ramp);
}

} // namespace rampel
