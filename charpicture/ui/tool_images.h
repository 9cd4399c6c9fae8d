#pragma once
// The window's drawn artwork: tool images, the pen and fill pointers, the level arrows and the
// program icon.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace charvo {

QPixmap PenImage();
QPixmap FillImage();
QPixmap InvertImage();
// Pointer resources 101 (pen) and 102 (fill).
QCursor PenPointer();
QCursor FillPointer();
// 8 x 16 arrows of the level selector.
QPixmap ArrowImage(bool right);
QIcon ProgramIcon();

} // namespace charvo
