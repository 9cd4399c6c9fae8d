#pragma once
// The desktop as a picture: what the screen showed at the moment of the call, before any window
// of ours covers it.

#include <QImage>

namespace platform::screen {

// The whole primary screen in device pixels, Format_RGB32. Where the platform cannot read the
// screen (offscreen, a screen without pixels) the result is a black picture of the screen's
// size; null only when there is no screen at all.
QImage grabDesktop();

} // namespace platform::screen
