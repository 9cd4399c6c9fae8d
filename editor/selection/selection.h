#pragma once
// The selection: a cell-aligned rectangle of the canvas, either placed (its pixels still in the
// planes, a copy in PicSelMask/PicSelImage) or floating (its pixels only in PicSelMask and
// PicSelImage, above a transparent hole or above nothing). CommitSelection merges a floating
// selection back with transparency; every document command calls it first.

#include "editor/document/editor_document.h"
#include "editor/selection/selection_environment.h"

namespace lumisk {

inline bool SelectionExists(const FrmEditorState& editor) {
    return editor.SelectionPlaced || editor.SelectionFloating;
}

// PicSelMask and PicSelImage sized to SelectionRect and filled from the planes under it.
void CopyRegionToSelection(EditorDocument& doc);
// The selected pixels leave the planes (transparent there, the button face in the preview) and
// PicMainCopy is rebuilt; the selection floats.
void LiftSelection(EditorDocument& doc);
// Removes the marquee and ends the selection; SelectionUnlifted tells whether it had only been
// placed (nothing moved, so nothing to record).
void DropSelection(EditorDocument& doc);
// Merges the selection into the planes where it is opaque, rebuilds the canvas and records a
// snapshot unless the selection had only been placed.
void CommitSelection(EditorDocument& doc, SelectionEnvironment& env);
// A selection just built from the clipboard, shown floating at the top-left of the canvas with
// the select tool active.
void ShowPastedSelection(EditorDocument& doc, SelectionEnvironment& env);

} // namespace lumisk
