#include "platform/display/display_modes.h"

namespace platform {

int MemoryDisplayModes::change(const DisplayMode& mode) {
    changes.push_back(mode);
    // As on a real display: the size in effect needs no change.
    if (mode.width == now.width && mode.height == now.height) return DisplayChangeSuccessful;
    if (answer == DisplayChangeSuccessful) {
        now.bitsPerPixel = mode.bitsPerPixel;
        now.width = mode.width;
        now.height = mode.height;
    }
    return answer;
}

} // namespace platform
