#pragma once
// The select tool as the mouse drives it: a rubber band that marks a new selection, or, pressed
// inside an existing one, a drag that lifts it and moves it in whole cells.

#include "editor/document/editor_document.h"
#include "editor/tools/tool_environment.h"
#include "editor/tools/tool_gesture.h"

namespace lumisk {

// StartX/StartY hold the rounded mouse-down point; the tool snaps them to the cell corner.
void SelectToolDown(EditorDocument& doc, ToolEnvironment& env, ToolGesture& gesture);
// CurrentX/CurrentY hold the rounded point of the move.
void SelectToolMove(EditorDocument& doc, ToolEnvironment& env, ToolGesture& gesture);
void SelectToolUp(EditorDocument& doc);

// Whether a canvas point lies in SelectionRect, edges included.
bool InsideSelection(const FrmEditorState& editor, int x, int y);

} // namespace lumisk
