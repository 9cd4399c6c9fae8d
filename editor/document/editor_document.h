#pragma once
// Everything an editing routine of lumisk may touch, in one place: the module state, the main
// window's surfaces and variables, and the shared bitmaps. The names are the ones every routine
// uses (doc.PicMain, doc.CellSize, doc.HatchTile); a routine that needs only one part takes
// that part (ModPixmoor&, FrmEditorState&).

#include "colour_adjust_work.h"
#include "editor_state.h"
#include "pixmoor.h"
#include "shared_bitmaps.h"

namespace lumisk {

struct EditorDocument : ModPixmoor, FrmEditorState, SharedBitmaps {
    ColourAdjustWork ColourAdjust;
};

} // namespace lumisk
