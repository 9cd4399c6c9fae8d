/*
 * Finds a colour's depth by a linear search of the three DepthColors; DepthIndex maps any other
 * colour to background.
 */
#include "depth_grid.h"

namespace charvo {

int ExactDepth(Colour colour) {
    for (int d = 0; d < int(DepthColors.size()); ++d)
        if (DepthColors[size_t(d)] == colour) return d;
    return -1;
}

int DepthIndex(Colour colour) {
    const int d = ExactDepth(colour);
    return d < 0 ? 0 : d;
}

} // namespace charvo
