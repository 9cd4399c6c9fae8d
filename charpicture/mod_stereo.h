#pragma once
// The character picture converter's state: the grid, the drawing level and tool, the history and
// the style of rendered pictures, with the random source they draw from.

#include "depth_grid.h"
#include "grid_history.h"
#include "random_source.h"
#include "stereo_render.h"

#include <cstdint>
#include <memory>

namespace charvo {

enum StereoTools { PenTool = 0, FillTool = 1, InvertTool = 2 };

struct ModStereo {
    explicit ModStereo(std::unique_ptr<RandomSource> source = ClockSeededRandom())
        : random(std::move(source)) {}

    DepthGrid grid;
    std::int16_t CurrentLevel = 3; // the left button's colour as depth + 1
    std::int16_t StereoTool = PenTool;
    GridHistory history;
    StereoStyle style;
    std::unique_ptr<RandomSource> random;

    // The left button's colour.
    Colour levelColour() const { return DepthColors[size_t(CurrentLevel - 1)]; }
    // Adds step to the level, kept within 1..3.
    void moveLevel(int step);
    // A blank grid: history emptied, black level, pen.
    void NewGrid();
};

} // namespace charvo
