/*
 * Holds a page start clamped to 0..196, so the 60 rows shown always stay inside the 256 levels. It
 * also holds a buffer ramp that copies each device read until edit mode starts. Typed values then
 * go into the buffer, and leaveEdit ends editing and returns the buffer as the ramp to apply.
 */
#include "gamma/ramp_table.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace rampel {

void RampTable::movePage(int by) {
    // Example: start 190 plus a page of 60 clamps to 196, and 10 minus 60 clamps to 0.
    pageStart_ = std::clamp(pageStart_ + by, 0, LastPageStart);
}

void RampTable::follow(const GammaRamp& ramp) {
    // While editing, refresh reads do not overwrite typed values.
    if (!editing_) buffers_ = ramp;
}

GammaRamp RampTable::leaveEdit() {
    editing_ = false;
    return buffers_;
}

QString RampTable::typed(int row, int channel, const QString& text) {
    if (!editing_ || row < 0 || row >= Rows || channel < 0 || channel > 2) return text;
    const double value = platform::Val(text);
    // The box shows the number as read; the buffer takes it clamped and rounded.
    const double clamped = std::clamp(value, 0.0, 65535.0);
    // The buffer index is the channel's block plus the row's level. For example, channel 2, row 5
    // on page start 60 writes entry 512 + 65 = 577.
    buffers_[size_t(channel * 256 + level(row))] = std::uint16_t(platform::RoundHalfEven(clamped));
    // The box shows the value before clamping: typing 70000 shows 70000 while the buffer holds
    // 65535, and 12.5 is stored as 12.
    return QString::number(value, 'g', 17);
}

std::uint16_t RampTable::entry(int row, int channel) const {
    return buffers_[size_t(channel * 256 + level(row))];
}

} // namespace rampel
