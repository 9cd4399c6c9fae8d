#pragma once
// The undo history: whole-document snapshots of both planes, unlimited. The newest snapshot of
// UndoStack is always the document as it is; undo moves it to RedoStack and restores the one
// before it, redo moves it back.

#include "editor/document/editor_document.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

namespace lumisk {

// One snapshot: 2S x S pixels, the mask plane at x 0..S-1, the colour plane at x S..2S-1.
struct Snapshot {
    QImage picture;
    QString key; // the counter's text when pushed; empty for snapshots that came back by redo
};

struct ModUndoRedo {
    std::vector<Snapshot> UndoStack; // oldest first
    std::vector<Snapshot> RedoStack; // most recently undone last
    std::int32_t SnapshotCounter = 0;
};

void ClearHistory(ModUndoRedo& history);
void ClearRedo(ModUndoRedo& history);
// Records the document's planes (through PicCol) as the newest snapshot.
void PushSnapshot(ModUndoRedo& history, EditorDocument& doc);
// Back to the snapshot before the newest, and full redraw (which marks the document modified).
// With fewer than two snapshots nothing happens at all.
void UndoStep(ModUndoRedo& history, EditorDocument& doc);
// Forward to the most recently undone snapshot, and full redraw. Nothing when none is left.
void RedoStep(ModUndoRedo& history, EditorDocument& doc);

// The Edit menu's two history items, enabled as the menu opens.
struct HistoryMenuState {
    bool undoEnabled = false; // "撤销操作": more than one snapshot
    bool redoEnabled = false; // "重复操作": at least one undone snapshot
};
HistoryMenuState EditMenuHistoryState(const ModUndoRedo& history);

// The menu commands: a selection is merged (and so recorded) first, then the step.
void MnuUndo(ModUndoRedo& history, EditorDocument& doc,
             const std::function<void()>& commitSelection);
void MnuRedo(ModUndoRedo& history, EditorDocument& doc,
             const std::function<void()>& commitSelection);

} // namespace lumisk
