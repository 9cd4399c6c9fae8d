#pragma once
// The Edit menu's selection commands and the system clipboard: cut, copy, the two pastes,
// delete, deselect and select all. Pictures larger than the icon are shrunk after FrmPaste.

#include "editor/document/editor_document.h"
#include "editor/selection/selection_environment.h"

#include <QSize>

namespace lumisk {

// The selection as a bitmap on the system clipboard: opaque pixels in their colour,
// transparent ones white.
void CopySelectionToClipboard(EditorDocument& doc);
// Ends the selection and discards its pixels; clearHole (the selection was only placed) makes
// its pixels transparent in the planes. Records a snapshot either way.
void DeleteSelection(EditorDocument& doc, SelectionEnvironment& env, bool clearHole);
void CutSelection(EditorDocument& doc, SelectionEnvironment& env);
// The whole icon placed as the selection, with the select tool active.
void SelectWholeIcon(EditorDocument& doc, SelectionEnvironment& env);
// The clipboard's bitmap as a floating selection at the top-left. allOpaque keeps pure white
// pixels opaque; without it they become transparent. A clipboard without a picture changes
// nothing.
void PasteFromClipboard(EditorDocument& doc, SelectionEnvironment& env, ModPaste& paste,
                        bool allOpaque);

// The size of a cw x ch picture shrunk in ten thousand single-precision steps until its longer
// side is at most iconSize; each side at least 1.
QSize FitPasteSize(int cw, int ch, int iconSize);
// PicSelMask and PicSelImage (w x h) from PicClip, scaled by dropping or repeating rows and
// columns when stretch is set, else taken from its top-left corner.
void BuildSelectionFromClip(EditorDocument& doc, int w, int h, bool stretch, bool allOpaque);

// MnuEditAction(index) for the selection items, 3 to 10; undo and redo (0 and 1) belong to the
// history. Commands that need a selection or a clipboard picture do nothing without one, so a
// shortcut that meets a stale menu changes nothing.
void RunEditAction(EditorDocument& doc, SelectionEnvironment& env, ModPaste& paste, int index);

// Enabled states of the selection items as the Edit menu opens (undo and redo apart).
struct EditMenuState {
    bool cut = false;         // 3
    bool copy = false;        // 4
    bool paste = false;       // 5
    bool pasteOpaque = false; // 6
    bool remove = false;      // 7
    bool deselect = false;    // 9
    bool selectAll = true;    // 10
};
EditMenuState EditMenuEnabled(const FrmEditorState& editor);

} // namespace lumisk
