#include "undo_redo.h"

#include "editor/canvas/canvas.h"

namespace lumisk {

namespace {

// Copies a snapshot back into both planes through PicCol, then redraws everything.
void restoreNewest(ModUndoRedo& history, EditorDocument& doc) {
    const int size = doc.PicIcon.width();
    doc.PicCol.setImage(history.UndoStack.back().picture);
    doc.PicMask.BitBlt(0, 0, size, size, doc.PicCol, 0, 0);
    doc.PicImage.BitBlt(0, 0, size, size, doc.PicCol, size, 0);
    DisplayResults(doc);
}

} // namespace

void ClearHistory(ModUndoRedo& history) {
    history.UndoStack.clear();
    history.RedoStack.clear();
    history.SnapshotCounter = 0;
}

void ClearRedo(ModUndoRedo& history) {
    history.RedoStack.clear();
}

void PushSnapshot(ModUndoRedo& history, EditorDocument& doc) {
    const int size = doc.PicIcon.width();
    ++history.SnapshotCounter;
    // An empty picture of PicCol's size on its white background, then both planes side by side.
    doc.PicCol.resize(doc.PicCol.width(), doc.PicCol.height());
    doc.PicCol.BitBlt(0, 0, size, size, doc.PicMask, 0, 0);
    doc.PicCol.BitBlt(size, 0, size, size, doc.PicImage, 0, 0);
    // QImage shares until written, so each snapshot is an independent copy once PicCol changes.
    history.UndoStack.push_back({doc.PicCol.image(), QString::number(history.SnapshotCounter)});
}

void UndoStep(ModUndoRedo& history, EditorDocument& doc) {
    if (history.UndoStack.size() < 2) return;
    Snapshot newest = std::move(history.UndoStack.back());
    newest.key.clear();
    history.UndoStack.pop_back();
    history.RedoStack.push_back(std::move(newest));
    restoreNewest(history, doc);
}

void RedoStep(ModUndoRedo& history, EditorDocument& doc) {
    if (history.RedoStack.empty()) return;
    history.UndoStack.push_back(std::move(history.RedoStack.back()));
    history.RedoStack.pop_back();
    restoreNewest(history, doc);
}

HistoryMenuState EditMenuHistoryState(const ModUndoRedo& history) {
    return {history.UndoStack.size() > 1, !history.RedoStack.empty()};
}

void MnuUndo(ModUndoRedo& history, EditorDocument& doc,
             const std::function<void()>& commitSelection) {
    if ((doc.SelectionPlaced || doc.SelectionFloating) && commitSelection) commitSelection();
    UndoStep(history, doc);
}

void MnuRedo(ModUndoRedo& history, EditorDocument& doc,
             const std::function<void()>& commitSelection) {
    if ((doc.SelectionPlaced || doc.SelectionFloating) && commitSelection) commitSelection();
    RedoStep(history, doc);
}

} // namespace lumisk
