// The selection engine and the Edit commands: marking, lifting and dragging in whole cells, the
// transparent merge, delete and cut, copy to the clipboard, the two pastes with FrmPaste's
// choices, and pastes of pictures that are empty, tiny, huge or gone.

#include "editor/selection/edit_commands.h"
#include "engine_fixture.h"
#include "platform/clipboard.h"

namespace {

using namespace toolstest;
using lumisk::ModPaste;
using lumisk::TransparentMark;

namespace clip = platform::clipboard;

// Clears the clipboard before and after every test, so a picture left by one test cannot switch on
// Paste, or feed a paste, in the next.
class Selection : public EngineFixture {
protected:
    void SetUp() override { clip::clear(); }
    void TearDown() override { clip::clear(); }

    void choose(int tool) {
        // Both steps are needed: the tool set gets the click, and the environment is told which
        // button is checked, so the two agree on the chosen tool.
        tools.OptTool_Click(tool);
        env.checkedButton = tool;
    }
    // Marks the cells from (i0, j0) to (i1, j1) inclusive with a select-tool drag.
    void mark(int i0, int j0, int i1, int j1, int button = 1) {
        // Each corner point is one pixel inside a cell. The far point lies just inside cell (i1 +
        // 1, j1 + 1), whose top-left corner is the marked area's far edge. With 12-pixel cells,
        // mark(2, 2, 4, 4) drags from (25, 25) to (61, 61) and marks cells 2..4 each way.
        choose(lumisk::ToolSelect);
        drag(button, QPointF(i0 * cell() + 1, j0 * cell() + 1),
             QPointF((i1 + 1) * cell() + 1, (j1 + 1) * cell() + 1));
    }
    // Item numbers as these tests use them: 3 cut, 4 copy, 5 paste, 6 paste keeping white opaque,
    // 7 delete, 9 deselect (which merges a floating selection), 10 select all.
    void run(int item) { lumisk::RunEditAction(doc, env, paste, item); }
    void expectPixel(int i, int j, Colour mask, Colour colour) {
        // A white mask with a black colour is a transparent cell, and a white mask with any other
        // colour is an inverted one, so both planes are checked together.
        EXPECT_EQ(doc.PicMask.GetPixel(i, j), mask) << "mask at " << i << ", " << j;
        EXPECT_EQ(doc.PicImage.GetPixel(i, j), colour) << "colour at " << i << ", " << j;
    }
    // A picture for the clipboard: red, with pure white and near-white pixels.
    static QImage picture(int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        // The pixels cycle along diagonals: pure white where (x + y) % 3 is 0, near-white (254,
        // 255, 255) where it is 1, and a colour from the position otherwise. The near-white pixels
        // must stay opaque even when Paste turns pure white transparent.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y,
                               (x + y) % 3 == 0   ? qRgb(255, 255, 255)
                               : (x + y) % 3 == 1 ? qRgb(254, 255, 255)
                                                  : qRgb(x % 256, y % 256, 40));
        return image;
    }

    // Paste state handed to every run, so the FrmPaste answers and results carry from one command
    // to the next.
    ModPaste paste;
};

TEST(FitPasteSize, ShrinksToTheIconKeepingTheShape) {
    struct Case {
        int cw, ch, s, w, h;
    };
    // Each row is the picture's width and height, the icon size, then the expected width and
    // height. 40 x 20 into 32 keeps the 2:1 shape as 32 x 16, and 48 x 100 into 48 gives 23 x 48.
    // A side never falls below 1, as 10000 x 1 into 16 shows.
    const Case cases[] = {
        {40, 20, 32, 32, 16},   {20, 40, 32, 16, 32},  {10000, 10000, 48, 48, 48},
        {10000, 1, 16, 16, 1},  {1, 10000, 16, 1, 16}, {33, 33, 32, 32, 32},
        {48, 100, 48, 23, 48},  {64, 48, 48, 48, 36},  {17, 9, 16, 16, 8},
        {100000, 3, 32, 30, 1}, // steps of 10 jump from 40 to 30
    };
    for (const Case& c : cases)
        EXPECT_EQ(lumisk::FitPasteSize(c.cw, c.ch, c.s), QSize(c.w, c.h))
            << c.cw << " x " << c.ch << " into " << c.s;
}

TEST_F(Selection, SelectToolMarksWholeCellsAndShowsTheSize) {
    start(1);
    choose(lumisk::ToolSelect);
    // Dragged up-left from inside cell (9, 8) to inside cell (2, 3): corners snap to cell
    // corners, so cells 2..8 and 3..7 are marked.
    move(0, QPointF(9 * 12 + 5, 8 * 12 + 7));
    down(1, QPointF(9 * 12 + 5, 8 * 12 + 7));
    move(1, QPointF(2 * 12 + 3, 3 * 12 + 9));
    // The readout counts the marked cells while the button is still down: columns 2..8 are 7 and
    // rows 3..7 are 5.
    EXPECT_EQ(doc.Readouts.Size, QStringLiteral("07 x 05"));
    up(1);
    EXPECT_TRUE(doc.SelectionPlaced);
    // The rectangle is in canvas pixels at 12 per cell: x from 2 * 12 to 9 * 12 and y from 3 * 12
    // to 8 * 12. The far edges are the corners of the cells just past the marked ones.
    EXPECT_EQ(doc.SelectionRect, (lumisk::SelectionRectangle{24, 36, 108, 96}));
    EXPECT_EQ(doc.PicSelMask.width(), 7);
    EXPECT_EQ(doc.PicSelMask.height(), 5);
    // Releasing clears the size readout and puts PicMain back into CopyPen.
    EXPECT_TRUE(doc.Readouts.Size.isEmpty());
    EXPECT_EQ(doc.PicMain.drawMode, platform::DrawMode::CopyPen);
    // A click without a drag marks nothing.
    choose(lumisk::ToolSelect);
    drag(1, centre(3, 3), centre(3, 3));
    EXPECT_FALSE(doc.SelectionPlaced || doc.SelectionFloating);
}

TEST_F(Selection, RightButtonDragMovesTheSelectionAndTheMergeKeepsWhatLiesUnderItsHoles) {
    start(1);
    // The selection holds red with a transparent middle; the document below it is blue.
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i)
            put(i, j, Blue);
    for (int j = 2; j <= 4; ++j)
        for (int i = 2; i <= 4; ++i)
            put(i, j, i == 3 && j == 3 ? TransparentMark : Red);
    lumisk::DisplayResults(doc);
    mark(2, 2, 4, 4);
    // The history size is taken after marking, so the checks below count only the move and the
    // merge.
    const size_t snapshots = env.history.UndoStack.size();

    // Grab it with the right button and move it by (+5, +1) cells.
    move(0, centre(3, 3));
    // A press with the right button inside a placed selection lifts it into a floating one and
    // starts the drag at once.
    down(2, centre(3, 3));
    EXPECT_TRUE(doc.SelectionFloating);
    EXPECT_TRUE(doc.SelectionDragging);
    move(2, centre(8, 4));
    up(2);
    // Moving from centre (3, 3) to centre (8, 4) is +5, +1 cells, or +60, +12 pixels. The
    // rectangle {24, 24, 60, 60} becomes {84, 36, 120, 72}.
    EXPECT_EQ(doc.SelectionRect, (lumisk::SelectionRectangle{84, 36, 120, 72}));
    EXPECT_FALSE(doc.SelectionDragging);
    EXPECT_GT(env.pendingEventRuns, 0) << "the drag lets the window catch up";
    EXPECT_EQ(env.history.UndoStack.size(), snapshots) << "moving records nothing yet";

    run(9); // deselect: the merge
    EXPECT_FALSE(doc.SelectionFloating);
    EXPECT_EQ(env.history.UndoStack.size(), snapshots + 1);
    // Lifting the selection leaves its old cells 2..4 transparent, and the moved block (now cells
    // 7..9 by 3..5) does not cover cell (3, 3).
    expectPixel(3, 3, White, Black); // the lifted hole is transparent
    expectPixel(7, 3, Black, Red);   // moved
    expectPixel(8, 4, Black, Blue);  // the selection's transparent middle kept the blue
    expectPixel(9, 5, Black, Red);
    // Cell (10, 5) is just right of the moved block, so it keeps the original blue.
    expectPixel(10, 5, Black, Blue);
    expectViewsShowPlanes();
}

TEST_F(Selection, InvertedPixelsSurviveBeingSelectedDeselectedAndMoved) {
    start(1);
    put(4, 4, Green, true); // white mask, green colour: shows the background XOR green
    put(5, 4, Red);
    lumisk::DisplayResults(doc);
    mark(3, 3, 6, 6);
    size_t snapshots = env.history.UndoStack.size();
    // Deselecting a selection that was only marked, never lifted, leaves the planes as they were
    // and records no snapshot.
    run(9);
    expectPixel(4, 4, White, Green);
    expectPixel(5, 4, Black, Red);
    EXPECT_EQ(env.history.UndoStack.size(), snapshots) << "only placed: nothing to record";

    mark(3, 3, 6, 6);
    // A left-button drag inside the marked area moves it by 10 cells. The inverted cell must
    // arrive still inverted, with the same white mask and green colour.
    drag(1, centre(4, 4), centre(14, 4));
    snapshots = env.history.UndoStack.size();
    run(9);
    expectPixel(14, 4, White, Green);
    expectPixel(15, 4, Black, Red);
    expectPixel(4, 4, White, Black);
    EXPECT_EQ(env.history.UndoStack.size(), snapshots + 1);
    expectViewsShowPlanes();
}

TEST_F(Selection, AFloatingSelectionDraggedPartlyOffTheCanvasLosesItsOutsidePixels) {
    start(1);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            put(i, j, Red);
            put(28 + i, 10 + j, Green);
        }
    lumisk::DisplayResults(doc);
    // The left block goes two cells off the left edge and one above the top.
    mark(0, 0, 3, 3);
    // From centre (2, 2) to centre (0, 1) is -2, -1 cells. The block's corner goes to (-24, -12)
    // in pixels, with part of it above and to the left of the canvas.
    drag(1, centre(2, 2), centre(0, 1));
    EXPECT_EQ(doc.SelectionRect.x1, -24);
    EXPECT_EQ(doc.SelectionRect.y1, -12);
    run(9);
    // The right block goes three cells off the right edge.
    mark(28, 10, 31, 13);
    drag(1, centre(29, 11), centre(32, 11));
    run(9);
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i) {
            // The red block, cells 0..3 moved by -2, -1, keeps only columns 0..1 and rows 0..2.
            // The green block, cells 28..31 moved by +3, keeps only column 31. The rest of both
            // blocks' old cells are now transparent.
            const bool red = i < 2 && j < 3;
            const bool green = i == 31 && j >= 10 && j <= 13;
            expectPixel(i, j, red || green ? Black : White, red ? Red : green ? Green : Black);
        }
    // Nothing comes back: what fell off is gone from the selection planes' merge too.
    expectViewsShowPlanes();
}

TEST_F(Selection, DeleteLeavesAHoleForAPlacedSelectionAndNothingForAPastedOne) {
    start(1);
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i)
            put(i, j, Blue);
    lumisk::DisplayResults(doc);
    mark(5, 5, 9, 7);
    size_t snapshots = env.history.UndoStack.size();
    // Deleting a placed selection records one snapshot, clears SelectionPlaced and resets the
    // rectangle to its default value.
    run(7);
    EXPECT_FALSE(doc.SelectionPlaced);
    EXPECT_EQ(doc.SelectionRect, lumisk::SelectionRectangle{});
    EXPECT_EQ(env.history.UndoStack.size(), snapshots + 1);
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i) {
            const bool hole = i >= 5 && i <= 9 && j >= 5 && j <= 7;
            expectPixel(i, j, hole ? White : Black, hole ? Black : Blue);
        }
    expectViewsShowPlanes();

    // A pasted selection deleted leaves the document as before the paste, and is recorded.
    const QImage mask = doc.PicMask.image().copy(), image = doc.PicImage.image().copy();
    clip::setBitmap(picture(6, 4));
    run(5);
    ASSERT_TRUE(doc.SelectionFloating);
    snapshots = env.history.UndoStack.size();
    // The floating pasted pixels are thrown away, so the planes come back as they were, yet the
    // delete still adds one snapshot.
    run(7);
    EXPECT_EQ(doc.PicMask.image(), mask);
    EXPECT_EQ(doc.PicImage.image(), image);
    EXPECT_EQ(env.history.UndoStack.size(), snapshots + 1);
    expectViewsShowPlanes();
}

TEST_F(Selection, SelectAllThenDeleteMakesTheWholeIconTransparent) {
    start(2);
    for (int j = 0; j < 48; ++j)
        for (int i = 0; i < 48; ++i)
            put(i, j, (i + j) % 2 ? Red : Green, i == j);
    lumisk::DisplayResults(doc);
    choose(lumisk::ToolPencil);
    // Select All from the pencil also switches to the select tool and presses its button. At 8
    // pixels per cell in a 48-cell icon, it covers 0..384 both ways.
    run(10);
    EXPECT_EQ(doc.CurrentTool, lumisk::ToolSelect);
    EXPECT_EQ(env.pressed.back(), lumisk::ToolSelect);
    EXPECT_TRUE(doc.SelectionPlaced);
    EXPECT_EQ(doc.SelectionRect, (lumisk::SelectionRectangle{0, 0, 384, 384}));
    run(7);
    for (int j = 0; j < 48; ++j)
        for (int i = 0; i < 48; ++i)
            expectPixel(i, j, White, Black);
    expectViewsShowPlanes();
}

TEST_F(Selection, CopyPutsOpaquePixelsInColourAndTransparentOnesWhite) {
    start(0);
    put(3, 4, Red);
    put(4, 4, Green, true); // inverted
    lumisk::DisplayResults(doc);
    mark(2, 3, 5, 5);
    run(4);
    ASSERT_TRUE(clip::hasBitmap());
    QImage copied = clip::bitmap();
    ASSERT_EQ(copied.size(), QSize(4, 3));
    EXPECT_EQ(copied.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(copied.pixel(0, 0), qRgb(255, 255, 255));
    // Cell (4, 4) is inverted green, so it copies as white XOR green, which is (255, 0, 255).
    // Transparent cells, such as (2, 3) at (0, 0), copy as white.
    EXPECT_EQ(copied.pixel(2, 1), qRgb(255, 0, 255)) << "an inverted pixel: white XOR its colour";
    EXPECT_TRUE(doc.SelectionPlaced) << "copying leaves the selection";

    // All transparent: a white bitmap of the selection's size.
    mark(10, 10, 15, 11);
    run(4);
    copied = clip::bitmap();
    ASSERT_EQ(copied.size(), QSize(6, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(copied.pixel(x, y), qRgb(255, 255, 255));
}

TEST_F(Selection, CutRemovesThePixelsAndPutsThemOnTheClipboard) {
    start(1);
    put(6, 6, Red);
    lumisk::DisplayResults(doc);
    mark(5, 5, 7, 7);
    // Cut removes the pixels, puts them on the clipboard and ends the selection in one command.
    // The red cell (6, 6) sits at (1, 1) in the 3 x 3 bitmap.
    run(3);
    expectPixel(6, 6, White, Black);
    ASSERT_TRUE(clip::hasBitmap());
    EXPECT_EQ(clip::bitmap().pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_FALSE(doc.SelectionPlaced || doc.SelectionFloating);
}

TEST_F(Selection, PasteMakesPureWhiteTransparentAndPasteClipboardKeepsItOpaque) {
    start(1);
    const QImage source = picture(7, 5);
    for (int opaque = 0; opaque <= 1; ++opaque) {
        SCOPED_TRACE(opaque ? "粘贴剪贴板" : "粘贴");
        clip::setBitmap(source);
        // Iteration 0 runs Paste (5) and iteration 1 runs the paste that keeps white opaque (6). A
        // 7 x 5 picture fits a 32-cell icon, so no dialog is shown and it lands at the top-left
        // corner as 84 x 60 pixels.
        run(opaque ? 6 : 5);
        ASSERT_TRUE(doc.SelectionFloating);
        EXPECT_EQ(doc.CurrentTool, lumisk::ToolSelect);
        EXPECT_EQ(env.pasteDialogs, 0) << "a picture that fits needs no question";
        EXPECT_EQ(doc.SelectionRect, (lumisk::SelectionRectangle{0, 0, 84, 60}));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                const Colour c = platform::fromQRgb(source.pixel(x, y));
                const bool transparent = !opaque && c == White;
                EXPECT_EQ(doc.PicSelMask.GetPixel(x, y), transparent ? White : Black);
                EXPECT_EQ(doc.PicSelImage.GetPixel(x, y), transparent ? Black : c);
            }
        run(9);
        // Merged over the blank icon: the pixels at the top-left.
        EXPECT_EQ(doc.PicMask.GetPixel(0, 0), opaque ? Black : White);
        EXPECT_EQ(doc.PicImage.GetPixel(1, 0), platform::fromQRgb(source.pixel(1, 0)));
        // Both planes are blanked so the second iteration merges over the same empty icon.
        doc.PicMask.Cls();
        doc.PicImage.Cls();
    }
}

TEST_F(Selection, ALargePictureIsShrunkAsFrmPasteSays) {
    start(1);
    const QImage source = picture(40, 20);
    struct Case {
        int choice;
        QSize size;
    };
    // A 40 x 20 picture is too big for 32, so FrmPaste is asked once. Answer 1 keeps the shape as
    // 32 x 16, and answer 0 fills the icon as 32 x 32.
    for (const Case& c : {Case{1, QSize(32, 16)}, Case{0, QSize(32, 32)}}) {
        SCOPED_TRACE(c.choice);
        clip::setBitmap(source);
        env.pasteAnswers = {c.choice};
        env.pasteDialogs = 0;
        run(6);
        EXPECT_EQ(env.pasteDialogs, 1);
        ASSERT_TRUE(doc.SelectionFloating);
        EXPECT_EQ(QSize(doc.PicSelImage.width(), doc.PicSelImage.height()), c.size);
        EXPECT_EQ(doc.SelectionRect.x2, 12 * c.size.width());
        EXPECT_EQ(doc.SelectionRect.y2, 12 * c.size.height());
        // Rows and columns are dropped, never blended.
        platform::Surface whole(0, 0);
        whole.setImage(source);
        platform::Surface want(c.size.width(), c.size.height(), White);
        // The expected pixels come from the surface's own StretchBlt in ColorOnColor mode from the
        // full 40 x 20 picture, so each result pixel must equal one of the source pixels.
        want.StretchBlt(0, 0, c.size.width(), c.size.height(), whole, 0, 0, 40, 20,
                        platform::Rop::SrcCopy, platform::StretchMode::ColorOnColor);
        EXPECT_EQ(editortest::firstDifference(doc.PicSelImage, c.size.width(), c.size.height(),
                                              [&](int x, int y) { return want.GetPixel(x, y); }),
                  QString());
        run(9);
    }
}

TEST_F(Selection, CancellingFrmPasteKeepsTheSelectionAsItWas) {
    start(1);
    put(4, 4, Red);
    lumisk::DisplayResults(doc);
    mark(3, 3, 6, 6);
    drag(1, centre(4, 4), centre(9, 9)); // now floating elsewhere
    const auto rect = doc.SelectionRect;
    const QImage main = doc.PicMain.image().copy();
    const size_t snapshots = env.history.UndoStack.size();
    clip::setBitmap(picture(33, 8));
    // A 33-pixel-wide picture does not fit 32, so FrmPaste is asked, and the answer -1 cancels it.
    // The floating selection, the canvas and the history must all stay untouched.
    env.pasteAnswers = {-1};
    run(5);
    EXPECT_EQ(env.pasteDialogs, 1);
    EXPECT_TRUE(doc.SelectionFloating);
    EXPECT_EQ(doc.SelectionRect, rect);
    EXPECT_EQ(doc.PicSelImage.GetPixel(1, 1), Red);
    EXPECT_EQ(doc.PicMain.image(), main);
    EXPECT_EQ(env.history.UndoStack.size(), snapshots);
}

TEST_F(Selection, EmptyTinyHugeAndVanishedPicturesPasteSafely) {
    start(0);
    put(0, 0, Green);
    lumisk::DisplayResults(doc);
    const QImage mask = doc.PicMask.image().copy(), image = doc.PicImage.image().copy();

    // Nothing on the clipboard, text, an empty picture: nothing happens.
    run(5);
    clip::setText(QStringLiteral("not a picture"));
    run(6);
    clip::setBitmap(QImage());
    run(5);
    EXPECT_FALSE(doc.SelectionFloating);
    EXPECT_EQ(doc.PicMask.image(), mask);
    EXPECT_EQ(doc.PicImage.image(), image);

    // The menu saw a picture, then another program took the clipboard before the command ran.
    clip::setBitmap(picture(3, 3));
    // The menu is enabled while a picture is there, but the command reads the clipboard again when
    // it runs, so the text put there in between makes it do nothing and ask nothing.
    EXPECT_TRUE(lumisk::EditMenuEnabled(doc).paste);
    clip::setText(QStringLiteral("changed"));
    run(5);
    EXPECT_FALSE(doc.SelectionFloating);
    EXPECT_EQ(env.pasteDialogs, 0);

    // One pixel.
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(qRgb(0, 0, 255));
    clip::setBitmap(one);
    run(5);
    ASSERT_TRUE(doc.SelectionFloating);
    EXPECT_EQ(doc.PicSelImage.width(), 1);
    EXPECT_EQ(doc.PicSelImage.GetPixel(0, 0), Blue);
    run(9);
    expectPixel(0, 0, Black, Blue);

    // 10000 x 10000 shrinks to the icon, both ways, without keeping the huge picture.
    QImage huge(10000, 10000, QImage::Format_RGB32);
    ASSERT_FALSE(huge.isNull());
    huge.fill(qRgb(0, 255, 0));
    clip::setBitmap(huge);
    // Drops the test's own reference, so only the clipboard holds the 10000 x 10000 picture.
    huge = QImage();
    // The picture is square, so both FrmPaste answers give 16 x 16. The later check bounds PicClip
    // at 48 x 48 pixels.
    for (int choice : {0, 1}) {
        env.pasteAnswers = {choice};
        env.pasteDialogs = 0;
        run(5);
        ASSERT_TRUE(doc.SelectionFloating);
        EXPECT_EQ(doc.PicSelImage.width(), 16);
        EXPECT_EQ(doc.PicSelImage.height(), 16);
        EXPECT_EQ(doc.PicSelImage.GetPixel(15, 15), Green);
        EXPECT_LE(qint64(doc.PicClip.width()) * doc.PicClip.height(), 48 * 48)
            << "the scratch surface lets the picture go";
        run(9);
    }
    clip::clear();
    expectViewsShowPlanes();
}

TEST_F(Selection, EditMenuEnablesTheSelectionItemsOnlyWithASelectionAndPasteOnlyWithAPicture) {
    start(1);
    auto state = lumisk::EditMenuEnabled(doc);
    EXPECT_FALSE(state.cut || state.copy || state.remove || state.deselect);
    EXPECT_FALSE(state.paste || state.pasteOpaque);
    EXPECT_TRUE(state.selectAll);
    clip::setBitmap(picture(2, 2));
    mark(1, 1, 2, 2);
    state = lumisk::EditMenuEnabled(doc);
    EXPECT_TRUE(state.cut && state.copy && state.remove && state.deselect);
    EXPECT_TRUE(state.paste && state.pasteOpaque);

    // A stale shortcut without a selection changes nothing.
    run(9);
    const size_t snapshots = env.history.UndoStack.size();
    for (int item : {3, 4, 7, 9})
        run(item);
    EXPECT_EQ(env.history.UndoStack.size(), snapshots);
}

} // namespace
