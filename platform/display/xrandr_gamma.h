#pragma once
// The gamma ramp of an X screen through RandR: written to every CRTC, read from the first active
// one. The ramp lasts as long as the connection that set it, so the device borrows a connection
// that lives as long as the program (the application's own).

#include "platform/display/gamma_device.h"

typedef struct _XDisplay Display;

namespace platform {

// A device on the given connection's default screen; nothing when the display is null, has no
// RandR 1.2 or no CRTC with a gamma ramp.
std::unique_ptr<GammaDevice> openXRandRGamma(Display* display);

// The application's X display when there is one, else nothing. Callers fall back to memory.
std::unique_ptr<GammaDevice> openApplicationGamma();

} // namespace platform
