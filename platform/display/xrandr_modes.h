#pragma once
// Display modes through RandR: the modes of the primary output (else the first connected one),
// each with the screen's root depth as its bits per pixel. A change sets only that output's
// size, keeping its refresh rate where the size offers it; when the size is already in effect
// it answers 0 without touching the display.

#include "platform/display/display_modes.h"

typedef struct _XDisplay Display;

namespace platform {

// Nothing when the display is null or has no RandR 1.2 output.
std::unique_ptr<DisplayModes> openXRandRModes(Display* display);
std::unique_ptr<DisplayModes> openApplicationModes();

} // namespace platform
