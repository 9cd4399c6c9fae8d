#pragma once
// The hue strip beside the palette area: 19 x 256 pixels, one colour per row, from red at the
// top through magenta, blue, cyan, green and yellow back to red.

#include <QImage>

namespace chromik {

inline constexpr int HueStripWidth = 19;
inline constexpr int HueStripHeight = 256;

QImage HueStrip();

} // namespace chromik
