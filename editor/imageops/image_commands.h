#pragma once
// The image menu: flips, quarter turns and half mirrors of the whole icon or of the selection.
// The whole icon is redrawn and recorded; a selection is only redrawn (a placed one written back
// where it is, a floating one shown floating) and records nothing.

#include "editor/document/editor_document.h"
#include "editor/selection/selection_environment.h"

namespace lumisk {

// MnuImageAction(index): 0 and 1 flip, 3 and 4 turn, 6 to 9 mirror; the separators (2 and 5)
// and any other index do nothing.
void RunImageAction(EditorDocument& doc, SelectionEnvironment& env, int index);

// The mirror items as the image menu opens: a selection of odd width cannot be mirrored
// left-right, one of odd height not top-bottom. Flips and turns are always enabled.
struct ImageMenuState {
    bool mirrorLeftRight = true; // items 6 and 7
    bool mirrorTopBottom = true; // items 8 and 9
};
ImageMenuState ImageMenuEnabled(const FrmEditorState& editor);

} // namespace lumisk
