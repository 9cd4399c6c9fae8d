#pragma once
// The ramp table: the ramp in effect as numbers, 60 levels a page, with edit buffers that an
// advanced user types into and applies as a whole.

#include "platform/display/gamma_device.h"

#include <QString>
#include <array>

namespace rampel {

using platform::GammaRamp;

class RampTable {
public:
    static constexpr int Rows = 60;
    static constexpr int LastPageStart = 256 - Rows;

    int pageStart() const { return pageStart_; }
    void previousPage() { movePage(-Rows); }
    void previousOne() { movePage(-1); }
    void nextOne() { movePage(1); }
    void nextPage() { movePage(Rows); }

    bool editing() const { return editing_; }
    // Outside edit mode the buffers follow the ramp read from the display.
    void follow(const GammaRamp& ramp);
    // Enter edit mode: nothing is applied. Leave it: the buffers become the ramp to apply.
    void enterEdit() { editing_ = true; }
    GammaRamp leaveEdit();

    // A typed box: its leading number, clamped to 0..65535 and rounded, stored for the row's
    // level; returns the text the box shows afterwards. Ignored (nothing returned changes) when
    // not editing.
    QString typed(int row, int channel, const QString& text);

    int level(int row) const { return pageStart_ + row; }
    std::uint16_t entry(int row, int channel) const;
    const GammaRamp& buffers() const { return buffers_; }

private:
    void movePage(int by);

    GammaRamp buffers_{};
    int pageStart_ = 0;
    bool editing_ = false;
};

} // namespace rampel
