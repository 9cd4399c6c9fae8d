// The undo history: snapshots of both planes, undo and redo through them, the Edit menu's
// enabling rules and the selection merged before either command.

#include "editor/canvas/canvas.h"
#include "editor/history/undo_redo.h"
#include "files_fixture.h"

using namespace filetest;
using namespace lumisk;

namespace {

// A pencil stroke as the canvas records it: the redo history goes at mouse-down, the pixel is
// written, a snapshot follows at mouse-up.
void stroke(Editor& e, int x, int y, Colour c) {
    ClearRedo(e.history);
    if (c == TransparentMark) {
        e.doc->PicMask.SetPixelV(x, y, platform::White);
        e.doc->PicImage.SetPixelV(x, y, platform::Black);
    } else {
        e.doc->PicMask.SetPixelV(x, y, platform::Black);
        e.doc->PicImage.SetPixelV(x, y, c);
    }
    e.doc->Modified = true;
    PushSnapshot(e.history, *e.doc);
}

std::vector<QString> planes(const Editor& e) {
    return describe(e.doc->PicMask, e.doc->PicImage);
}

} // namespace

TEST(History, SnapshotHoldsMaskThenColourSideBySide) {
    Editor e;
    stroke(e, 3, 4, 0x0000FF);
    ASSERT_EQ(e.history.UndoStack.size(), 2u);
    EXPECT_EQ(e.history.SnapshotCounter, 2);
    EXPECT_EQ(e.history.UndoStack.back().key, "2");
    const QImage& shot = e.history.UndoStack.back().picture;
    ASSERT_EQ(shot.size(), QSize(64, 32));
    EXPECT_EQ(platform::fromQRgb(shot.pixel(3, 4)), platform::Black); // mask
    EXPECT_EQ(platform::fromQRgb(shot.pixel(32 + 3, 4)), 0x0000FF);   // colour
    EXPECT_EQ(platform::fromQRgb(shot.pixel(0, 0)), platform::White); // transparent
    EXPECT_EQ(platform::fromQRgb(shot.pixel(32, 0)), platform::Black);
    // Later drawing leaves the stored snapshot alone.
    e.doc->PicImage.SetPixelV(3, 4, 0x00FF00);
    PushSnapshot(e.history, *e.doc);
    EXPECT_EQ(platform::fromQRgb(e.history.UndoStack[1].picture.pixel(35, 4)), 0x0000FF);
}

TEST(History, ThreeStrokesUndoneAndRedoneInOrder) {
    Editor e;
    const auto blank = planes(e);
    stroke(e, 1, 1, 0x0000FF);
    const auto one = planes(e);
    stroke(e, 2, 2, 0x00FF00);
    const auto two = planes(e);
    stroke(e, 1, 1, TransparentMark);
    const auto three = planes(e);
    UndoStep(e.history, *e.doc);
    EXPECT_EQ(planes(e), two);
    UndoStep(e.history, *e.doc);
    EXPECT_EQ(planes(e), one);
    UndoStep(e.history, *e.doc);
    EXPECT_EQ(planes(e), blank);
    EXPECT_TRUE(e.doc->Modified); // undo redraws, and a redraw marks the document
    EXPECT_FALSE(EditMenuHistoryState(e.history).undoEnabled);
    EXPECT_TRUE(EditMenuHistoryState(e.history).redoEnabled);

    // One snapshot left: undo changes nothing, not even the stacks.
    e.doc->Modified = false;
    UndoStep(e.history, *e.doc);
    EXPECT_EQ(planes(e), blank);
    EXPECT_FALSE(e.doc->Modified);
    EXPECT_EQ(e.history.UndoStack.size(), 1u);
    EXPECT_EQ(e.history.RedoStack.size(), 3u);

    RedoStep(e.history, *e.doc);
    EXPECT_EQ(planes(e), one);
    RedoStep(e.history, *e.doc);
    EXPECT_EQ(planes(e), two);
    RedoStep(e.history, *e.doc);
    EXPECT_EQ(planes(e), three);
    EXPECT_FALSE(EditMenuHistoryState(e.history).redoEnabled);
    e.doc->Modified = false;
    RedoStep(e.history, *e.doc);
    EXPECT_EQ(planes(e), three);
    EXPECT_FALSE(e.doc->Modified);
}

TEST(History, UndoRedrawsCanvasAndPreview) {
    Editor e;
    stroke(e, 0, 0, 0x0000FF);
    RedoStep(e.history, *e.doc); // nothing to redo
    UndoStep(e.history, *e.doc);
    // The blank icon again: the first cell hatched on the canvas, the preview background.
    EXPECT_EQ(e.doc->PicIcon.GetPixel(0, 0), 0xFF8080);
    EXPECT_NE(e.doc->PicMainCopy.GetPixel(5, 5), 0x0000FF);
    RedoStep(e.history, *e.doc);
    EXPECT_EQ(e.doc->PicIcon.GetPixel(0, 0), 0x0000FF);
    EXPECT_EQ(e.doc->PicMainCopy.GetPixel(5, 5), 0x0000FF);
}

TEST(History, DrawingAfterUndoLosesTheRedoBranch) {
    Editor e;
    stroke(e, 1, 1, 0x0000FF);
    UndoStep(e.history, *e.doc);
    EXPECT_TRUE(EditMenuHistoryState(e.history).redoEnabled);
    stroke(e, 2, 2, 0x00FF00);
    EXPECT_FALSE(EditMenuHistoryState(e.history).redoEnabled);
    EXPECT_TRUE(EditMenuHistoryState(e.history).undoEnabled);
}

TEST(History, AStrokeThatChangedNothingStillCounts) {
    Editor e;
    const auto blank = planes(e);
    stroke(e, 5, 5, TransparentMark); // already transparent
    EXPECT_TRUE(EditMenuHistoryState(e.history).undoEnabled);
    UndoStep(e.history, *e.doc);
    EXPECT_EQ(planes(e), blank);
}

TEST(History, MenuCommandsMergeASelectionFirst) {
    // A pasted picture floats; undo first commits it (which records it), then undoes that.
    Editor e;
    const auto blank = planes(e);
    e.doc->SelectionFloating = true;
    int commits = 0;
    auto commit = [&] {
        ++commits;
        e.doc->SelectionFloating = false;
        e.doc->PicMask.SetPixelV(7, 7, platform::Black);
        e.doc->PicImage.SetPixelV(7, 7, 0x123456);
        ClearRedo(e.history);
        PushSnapshot(e.history, *e.doc);
    };
    const auto pasted = [&] {
        Editor other;
        other.doc->PicMask.SetPixelV(7, 7, platform::Black);
        other.doc->PicImage.SetPixelV(7, 7, 0x123456);
        return planes(other);
    }();
    MnuUndo(e.history, *e.doc, commit);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(planes(e), blank);
    MnuRedo(e.history, *e.doc, commit);
    EXPECT_EQ(commits, 1); // nothing selected any more
    EXPECT_EQ(planes(e), pasted);
}

TEST(History, ClearingEmptiesBothStacks) {
    Editor e;
    stroke(e, 1, 1, 0x0000FF);
    stroke(e, 1, 2, 0x0000FF);
    UndoStep(e.history, *e.doc);
    ClearHistory(e.history);
    EXPECT_TRUE(e.history.UndoStack.empty());
    EXPECT_TRUE(e.history.RedoStack.empty());
    EXPECT_EQ(e.history.SnapshotCounter, 0);
    // Nothing to step through: both commands leave the document alone.
    const auto now = planes(e);
    UndoStep(e.history, *e.doc);
    RedoStep(e.history, *e.doc);
    EXPECT_EQ(planes(e), now);
}
