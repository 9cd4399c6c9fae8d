#pragma once
// The pictures the main window draws: the ramp graph, the test patterns and the grey background
// of every window, and the texts of the display-mode list.

#include "gamma/captions.h"
#include "platform/display/display_modes.h"
#include "platform/display/gamma_device.h"

#include <QImage>
#include <QStringList>
#include <array>
#include <vector>

namespace rampel {

inline constexpr int GraphSize = 131;
inline constexpr int PatternWidth = 131;
inline constexpr int PatternHeight = 107;

// White, the three curves in red, green, blue, then the curve of channel `onTop` once more.
// Without a ramp all three curves lie at level 0.
QImage drawGraph(const std::optional<platform::GammaRamp>& ramp, int onTop);

// The graphs of one ramp for the three top curves, each drawn when first wanted: the refresh
// tick mostly reads the same ramp again and only turns the top curve.
class GraphPictures {
public:
    // The same pixels as drawGraph(ramp, onTop).
    const QImage& graph(const std::optional<platform::GammaRamp>& ramp, int onTop);

private:
    std::optional<platform::GammaRamp> drawnFor_;
    std::array<QImage, 3> graphs_;
};

// Red, green, blue and cyan corners blended (the stored picture of pattern 0).
QImage colourMixImage();
// The level of column x of the gradient patterns: 255 at 0, 0 at 131.
int patternLevel(int x);
QImage drawPattern(int entry);

// One grey row per pixel row, from 255 at the top dropping by 100 over the height.
int backgroundLevel(int y, int height);
QImage backgroundImage(int height);

// "W X H depth" for every mode; a depth without a text repeats the one before it.
QStringList displayModeEntries(const std::vector<platform::DisplayMode>& modes, Language language);
// The entries that match the mode in effect (depth and size), in order; the last one stays
// selected.
std::vector<int> currentModeEntries(const std::vector<platform::DisplayMode>& modes,
                                    const platform::DisplayMode& now);

} // namespace rampel
