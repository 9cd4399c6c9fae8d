#pragma once
// The picker's own pointer (over the colour bar, the palette area, the hue strip, the slots and
// the frozen screen) and its window icon, drawn rather than shipped as files.

#include <QCursor>
#include <QIcon>

namespace chromik {

QCursor PickPointer();
QIcon PickerIcon();

} // namespace chromik
