#pragma once
// The character autostereogram: 30 lines of 96 letters and digits. Each line starts with 16
// random characters; every later character copies the one a period before it, the period being
// 16 minus the depth of the grid cell beneath, so nearer cells repeat sooner and float forward.

#include "depth_grid.h"
#include "random_source.h"

#include <QString>

namespace charvo {

inline constexpr int StereoSeed = 16; // random characters a line starts with
inline constexpr int StereoLineLength = StereoSeed + GridColumns; // 96

inline int PeriodAt(const DepthGrid& grid, int column, int row) {
    return StereoSeed - grid.depth(column, row);
}

// 30 lines, each followed by CR LF. The random characters are RandomChars entries 0..60 (the
// last entry never comes up).
QString BuildStereoText(const DepthGrid& grid, RandomSource& random);

} // namespace charvo
