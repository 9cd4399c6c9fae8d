#pragma once
// The display rampel works on: RandR's gamma and modes when the program runs on an X server
// that offers them, in memory otherwise (the program then says once that the screen stays as
// it is, and everything else works).

#include "platform/display/display_modes.h"
#include "platform/display/gamma_device.h"

#include <memory>

class QWidget;

namespace rampel {

struct DisplayServices {
    std::unique_ptr<platform::GammaDevice> gamma;
    std::unique_ptr<platform::DisplayModes> modes;
    bool gammaReached = false;
};

DisplayServices openDisplayServices();
// The one information message of a display without a gamma ramp.
void tellGammaUnreachable(QWidget* owner);

} // namespace rampel
