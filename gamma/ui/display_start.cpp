/*
 * Opens RandR's gamma and mode services and substitutes in-memory ones for whichever is absent, so
 * the caller always gets two usable objects. gammaReached records whether the real gamma device
 * opened; a false value is the case tellGammaUnreachable reports. The message goes through the
 * platform prompter as an information note owned by the given widget.
 */
#include "gamma/ui/display_start.h"

#include "platform/display/xrandr_gamma.h"
#include "platform/display/xrandr_modes.h"
#include "platform/prompter.h"

namespace rampel {

DisplayServices openDisplayServices() {
    DisplayServices services;
    services.gamma = platform::openApplicationGamma();
    // The flag must be read before the fallback fills the pointer, or it would always be true.
    services.gammaReached = bool(services.gamma);
    if (!services.gamma) services.gamma = std::make_unique<platform::MemoryGammaDevice>();
    services.modes = platform::openApplicationModes();
    // Without RandR the list is empty and nothing is ever switched.
    if (!services.modes) services.modes = std::make_unique<platform::MemoryDisplayModes>();
    return services;
}

void tellGammaUnreachable(QWidget* owner) {
    platform::MessageRequest note;
    note.text = QStringLiteral("This display offers no gamma ramp to change. The adjustments "
                               "are shown here but the screen stays as it is.");
    note.title = QStringLiteral("rampel");
    note.icon = platform::MessageIcon::Information;
    platform::prompter().message(owner, note);
}

} // namespace rampel
