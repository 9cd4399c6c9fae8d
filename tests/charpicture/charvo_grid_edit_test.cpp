// Drawing on the grid (pen, fill, invert, the level) and the history of packed grids.

#include "charpicture/grid_edit.h"
#include "charpicture/grid_text.h"
#include "charvo_test_support.h"

using namespace charvo;
using namespace charvotest;

namespace {

// Points outside 0–478 across and 0–238 down give −1 even when they would round inward (−0.2,
// 478.4). Inside, the point is rounded and divided by 6 across and 8 down: (6, 8) is cell 1 + 80 =
// 81, and 17.5 rounds to 18, giving cell 3.
TEST(GridEdit, PointsMapToCellsByRoundingAndDividing) {
    struct Case {
        double x, y;
        int cell;
    } const cases[] = {
        {0, 0, 0},        {5.4, 7.4, 0},  {5.6, 0, 1},    {0, 7.6, 80},   {6, 8, 81},
        {478, 238, 2399}, {477.6, 0, 79}, {478.4, 0, -1}, {0, 238.6, -1}, {-0.2, 0, -1},
        {0, -0.2, -1},    {479, 239, -1}, {17.4, 0, 2},   {17.5, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(GridEdit, ButtonsPaintTheirColours) {
    struct Case {
        // Level 3 paints black, 2 grey and 1 white with the left button. The right button paints
        // white and the middle button black. Left and right together paint black.
        int level, button, depth;
    } const cases[] = {
        {3, LeftButton, 2},  {2, LeftButton, 1},   {1, LeftButton, 0},
        {2, RightButton, 0}, {2, MiddleButton, 2}, {1, LeftButton | RightButton, 2},
    };
    for (const Case& c : cases) {
        ModStereo state(std::make_unique<SeededRandom>(1));
        state.grid.setDepth(81, 1 - c.depth / 2); // something else than what will be painted
        const int before = state.grid.depth(81);
        state.CurrentLevel = std::int16_t(c.level);
        // The point (7, 9) is cell 81. PaintCell reports true only when that cell's depth actually
        // changed.
        EXPECT_EQ(PaintCell(state, 7, 9, c.button, PenTool, true), before != c.depth);
        EXPECT_EQ(state.grid.depth(81), c.depth) << c.level << " " << c.button;
        // Only cell 81 changes; every other cell stays white.
        EXPECT_EQ(countDepth(state.grid, c.depth), c.depth == 0 ? CellCount : 1);
    }
    ModStereo state(std::make_unique<SeededRandom>(1));
    EXPECT_FALSE(PaintCell(state, 7, 9, 0, PenTool, true)); // no button
    // x 479 lies outside the grid, so nothing is painted.
    EXPECT_FALSE(PaintCell(state, 479, 9, LeftButton, PenTool, true));
    EXPECT_EQ(countDepth(state.grid, 0), CellCount);
    EXPECT_EQ(state.history.HistoryIndex(), 0); // the pen leaves recording to the mouse-up
}

TEST(GridEdit, FillRecoloursExactlyTheEnclosedArea) {
    ModStereo state(std::make_unique<SeededRandom>(1));
    draw(state.grid, 10, 5, {"######", "#    #", "# ## #", "#    #", "######"});
    DepthGrid expected = state.grid;
    draw(expected, 11, 6, {"....", ".##.", "...."});
    state.CurrentLevel = 2;
    // The fill acts only on a press (last argument true), not on a mouse move.
    EXPECT_FALSE(PaintCell(state, 6 * 11, 8 * 6, LeftButton, FillTool, false)); // mouse-move
    // The point (66, 48) is cell (11, 6), inside the box drawn at (10, 5). The white ring inside
    // the walls becomes grey at level 2, and the black block in the middle stays.
    EXPECT_TRUE(PaintCell(state, 6 * 11, 8 * 6, LeftButton, FillTool, true));
    EXPECT_EQ(state.grid, expected);
    // Unlike the pen, the fill records its result in the history straight away.
    EXPECT_EQ(state.history.HistoryIndex(), 1);
    EXPECT_EQ(state.history.entries()[1], EncodeGrid(expected));
}

// FloodFillCells(grid, start, new, old) returns the number of cells it recoloured.
TEST(GridEdit, FillKeepsToItsSideOfAWallAndDoesNotWrapRows) {
    DepthGrid grid;
    for (int r = 0; r < GridRows; ++r)
        grid.setDepth(40 + 80 * r, 2);
    // The black wall at column 40 stops the fill, so 40 columns × 30 rows = 1200 cells turn grey.
    // None of it leaks from column 79 into the next row.
    EXPECT_EQ(FloodFillCells(grid, 0, 1, 0), 40 * GridRows);
    for (int r = 0; r < GridRows; ++r)
        for (int c = 0; c < GridColumns; ++c)
            ASSERT_EQ(grid.depth(c, r), c < 40 ? 1 : (c == 40 ? 2 : 0)) << c << "," << r;
    // Nothing to do when the cell already is new or is not old; outside the grid is ignored.
    EXPECT_EQ(FloodFillCells(grid, 0, 1, 1), 0);
    EXPECT_EQ(FloodFillCells(grid, 0, 2, 0), 0);
    EXPECT_EQ(FloodFillCells(grid, -1, 2, 0), 0);
    EXPECT_EQ(FloodFillCells(grid, CellCount, 2, 0), 0);
    // The whole grid in one fill: no recursion depth to run out of.
    DepthGrid white;
    // A fill from cell 1234 over an all-white grid reaches all 2400 cells.
    EXPECT_EQ(FloodFillCells(white, 1234, 2, 0), CellCount);
}

// Inverting maps each depth d to 2 − d. Each call records an entry, so two calls make index 2 and
// three entries with the empty first one.
TEST(GridEdit, InvertTwiceGivesTheGridBackAndTwoEntries) {
    ModStereo state(std::make_unique<SeededRandom>(1));
    state.grid = randomGrid(3);
    const DepthGrid original = state.grid;
    InvertAndRecord(state);
    for (int i = 0; i < CellCount; ++i)
        ASSERT_EQ(state.grid.depth(i), 2 - original.depth(i)) << i;
    InvertAndRecord(state);
    EXPECT_EQ(state.grid, original);
    EXPECT_EQ(state.history.HistoryIndex(), 2);
    EXPECT_EQ(state.history.entries().size(), 3);
}

// Entry 0 is empty. The start picture differs from it, so the first push records it even though no
// click changed anything.
TEST(GridHistoryTest, UndoRedoAndTheEmptyFirstEntry) {
    ModStereo state(std::make_unique<SeededRandom>(1));
    ApplyStartPicture(state.grid);
    GridHistory& history = state.history;
    EXPECT_FALSE(history.undoEnabled());
    EXPECT_FALSE(history.Undo(state.grid));

    const DepthGrid start = state.grid;
    history.PushGridHistory(state.grid); // a click that changed nothing still records
    PaintCell(state, 0, 0, LeftButton, PenTool, true);
    const DepthGrid one = state.grid;
    history.PushGridHistory(state.grid);
    history.PushGridHistory(state.grid); // unchanged: no new entry
    EXPECT_EQ(history.HistoryIndex(), 2);
    EXPECT_TRUE(history.undoEnabled());
    EXPECT_FALSE(history.redoEnabled());

    ASSERT_TRUE(history.Undo(state.grid));
    EXPECT_EQ(state.grid, start);
    ASSERT_TRUE(history.Undo(state.grid));
    // Undoing to the empty entry leaves the grid all white.
    EXPECT_EQ(countDepth(state.grid, 0), CellCount); // the empty entry whitens the grid
    EXPECT_FALSE(history.undoEnabled());
    EXPECT_TRUE(history.redoEnabled());

    ASSERT_TRUE(history.Redo(state.grid));
    ASSERT_TRUE(history.Redo(state.grid));
    EXPECT_EQ(state.grid, one);
    EXPECT_FALSE(history.redoEnabled());
    EXPECT_FALSE(history.Redo(state.grid));

    // An edit after an undo drops what could have been redone.
    history.Undo(state.grid);
    // The point (12, 0) is cell 2. Both buttons paint black.
    PaintCell(state, 12, 0, RightButton | LeftButton, PenTool, true);
    history.PushGridHistory(state.grid);
    EXPECT_EQ(history.HistoryIndex(), 2);
    EXPECT_EQ(history.entries().size(), 3);
    EXPECT_FALSE(history.redoEnabled());
    EXPECT_EQ(state.grid.depth(2), 2);
}

// The level is clamped to 1–3 whichever way it is moved.
TEST(GridEdit, LevelStaysWithinWhiteAndBlackAndNewGridResets) {
    ModStereo state(std::make_unique<SeededRandom>(1));
    for (int n = 0; n < 5; ++n)
        state.moveLevel(+1);
    EXPECT_EQ(state.CurrentLevel, 3);
    for (int n = 0; n < 7; ++n)
        state.moveLevel(-1);
    EXPECT_EQ(state.CurrentLevel, 1);
    EXPECT_EQ(state.levelColour(), platform::White);

    state.grid = randomGrid(2);
    state.StereoTool = FillTool;
    state.history.PushGridHistory(state.grid);
    // NewGrid whitens the grid, sets level 3 and the pen, and cuts the history back to the single
    // empty entry.
    state.NewGrid();
    EXPECT_EQ(countDepth(state.grid, 0), CellCount);
    EXPECT_EQ(state.CurrentLevel, 3);
    EXPECT_EQ(state.StereoTool, PenTool);
    EXPECT_EQ(state.history.entries(), QStringList{QString()});
    EXPECT_FALSE(state.history.undoEnabled());
}

} // namespace
