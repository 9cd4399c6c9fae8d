#pragma once
// Where the pickers and colour chips sit in FrmEditor's client area (client pixels, the top-left
// of each picture's client area inside its 2-pixel frame). The canvas, preview, read-outs and
// tool buttons take their places from the canvas layout.

#include <QPoint>
#include <QSize>

namespace lumisk {

// The client area below the menu bar must reach below the lowest edge (the canvas's and the tool
// buttons', ending at 402).
inline constexpr int MinimumClientHeight = 402;

// The right-hand column: the spectrum above the two chips and the transparent chooser.
inline constexpr QPoint PicPalPosition{514, 13};     // 51 x 335
inline constexpr QPoint PicLeftPosition{514, 362};   // 23 x 13
inline constexpr QPoint PicRightPosition{542, 362};  // 23 x 13
inline constexpr QPoint PicScreenPosition{514, 387}; // 51 x 13
// Between the read-outs and the tool buttons: the grey ramp and the sixteen swatches.
inline constexpr QPoint PicGreyPalPosition{410, 132}; // 92 x 32
inline constexpr QPoint PicMiniPalPosition{408, 176}; // 96 x 52, no frame

inline constexpr QSize ReadoutMarkerSize{13, 13}; // ImgXY, ImgToXY

} // namespace lumisk
