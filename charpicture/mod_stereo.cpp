/*
 * Steps the drawing level within 1..3, and resets to a blank grid with emptied history.
 */
#include "mod_stereo.h"

#include <algorithm>

namespace charvo {

void ModStereo::moveLevel(int step) {
    CurrentLevel = std::int16_t(std::clamp(CurrentLevel + step, 1, 3));
}

void ModStereo::NewGrid() {
    history.Clear();
    CurrentLevel = 3;
    grid.clear();
    StereoTool = PenTool;
}

} // namespace charvo
