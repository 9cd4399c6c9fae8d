#include "platform/display/display_modes.h"

namespace platform {

int MemoryDisplayModes::change(const DisplayMode& mode) {
    changes.push_back(mode);
    if (answer == DisplayChangeSuccessful) {
        now.bitsPerPixel = mode.bitsPerPixel;
        now.width = mode.width;
        now.height = mode.height;
    }
    return answer;
}

} // namespace platform
