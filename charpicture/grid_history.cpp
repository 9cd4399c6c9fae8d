/*
 * Keeps packed grid texts in a list with a current index. A push discards the redo tail, and undo
 * and redo move the index and reapply that entry's text to the grid.
 */
#include "grid_history.h"

#include "grid_text.h"

namespace charvo {

void GridHistory::PushGridHistory(const DepthGrid& grid) {
    const QString t = EncodeGrid(grid);
    if (t != GridHistory_[HistoryIndex_]) {
        ++HistoryIndex_;
        // Resizing to the new index drops every redo entry before the append: at index 1 of
        // entries 0..3, the index becomes 2 and the list becomes entries 0, 1 and the new text.
        GridHistory_.resize(HistoryIndex_);
        GridHistory_.append(t);
    }
    undoEnabled_ = true;
    redoEnabled_ = false;
}

bool GridHistory::Undo(DepthGrid& grid) {
    if (HistoryIndex_ <= 0) return false;
    --HistoryIndex_;
    ApplyGridText(grid, GridHistory_[HistoryIndex_]);
    undoEnabled_ = HistoryIndex_ > 0;
    redoEnabled_ = true;
    return true;
}

bool GridHistory::Redo(DepthGrid& grid) {
    if (HistoryIndex_ + 1 >= GridHistory_.size()) return false;
    ++HistoryIndex_;
    ApplyGridText(grid, GridHistory_[HistoryIndex_]);
    redoEnabled_ = HistoryIndex_ + 1 < GridHistory_.size();
    undoEnabled_ = true;
    return true;
}

void GridHistory::Clear() {
    GridHistory_ = QStringList{QString()};
    HistoryIndex_ = 0;
    undoEnabled_ = false;
    redoEnabled_ = false;
}

} // namespace charvo
