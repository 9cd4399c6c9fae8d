#pragma once
// The canvas pointers of tool buttons 0 to 5: select, pencil, eraser, colour picker, fill and
// the move pointer the select tool shows over its selection. Our own artwork, drawn at 32 x 32
// with the hot spot where the tool acts.

#include <QCursor>

namespace lumisk {

// index 0..5; any other index gives the select pointer.
QCursor ToolPointer(int index);

} // namespace lumisk
