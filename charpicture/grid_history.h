#pragma once
// Undo and redo over packed grids. Entry 0 is the empty text, so undoing all the way back turns
// every cell white; the picture the window opens with is never recorded.

#include "depth_grid.h"

#include <QString>
#include <QStringList>

namespace charvo {

class GridHistory {
public:
    // Records the grid after an edit when it differs from the current entry, dropping what
    // could have been redone; undo becomes possible and redo not.
    void PushGridHistory(const DepthGrid& grid);
    // Both false (and the grid untouched) when there is nothing to go back or forth to.
    bool Undo(DepthGrid& grid);
    bool Redo(DepthGrid& grid);
    // Back to the single empty entry, undo and redo disabled.
    void Clear();

    const QStringList& entries() const { return GridHistory_; }
    int HistoryIndex() const { return HistoryIndex_; }
    bool undoEnabled() const { return undoEnabled_; }
    bool redoEnabled() const { return redoEnabled_; }

private:
    QStringList GridHistory_{QString()};
    int HistoryIndex_ = 0;
    bool undoEnabled_ = false;
    bool redoEnabled_ = false;
};

} // namespace charvo
