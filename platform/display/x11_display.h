#pragma once
// The X connection of the running Qt application, when it runs on X: only then may the display
// services call Xlib (the offscreen platform has none).

typedef struct _XDisplay Display;

namespace platform {

Display* applicationXDisplay();

} // namespace platform
