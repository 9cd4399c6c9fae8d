// Pencil, eraser, fill and colour picker through the canvas handlers, the tool buttons' rules,
// the undo points, and mouse input the tools must shrug off.

#include "editor/document/pickers.h"
#include "engine_fixture.h"
#include "platform/numbers.h"

#include <QRandomGenerator>
#include <deque>
#include <limits>

namespace {

using namespace toolstest;
using lumisk::ButtonFace;
using lumisk::TransparentMark;

// Shares the engine fixture's document, history and environment with every test in this file.
class CanvasTools : public EngineFixture {
protected:
    // Clicking the tool button and marking it checked in the environment keeps the two in step, as
    // a real button click would.
    void choose(int tool) {
        tools.OptTool_Click(tool);
        env.checkedButton = tool;
    }
    // Both planes as they are, to compare with later.
    std::pair<QImage, QImage> planes() const {
        // copy() takes deep copies, so later drawing cannot change the pair being compared
        // against.
        return {doc.PicMask.image().copy(), doc.PicImage.image().copy()};
    }
};

TEST_F(CanvasTools, PencilAndEraserStrokesWriteTheCellsUnderEveryEvent) {
    struct Stroke {
        const char* name;
        int tool;
        int button;
        std::array<Colour, 2> colours;
    };
    const Stroke strokes[] = {
        {"pencil left red", lumisk::ToolPencil, 1, {Red, Green}},
        {"pencil right green", lumisk::ToolPencil, 2, {Red, Green}},
        {"pencil right transparent", lumisk::ToolPencil, 2, {Red, TransparentMark}},
        {"pencil left transparent", lumisk::ToolPencil, 1, {TransparentMark, Green}},
        {"eraser left", lumisk::ToolEraser, 1, {Red, Green}},
        {"eraser right", lumisk::ToolEraser, 2, {Red, Green}},
    };
    // Three icon sizes; the canvas spans 384 pixels, so a cell is 384 divided by the icon size (12
    // pixels at 32).
    for (int size = 0; size < 3; ++size) {
        start(size);
        const int s = doc.IconSize;
        for (const Stroke& stroke : strokes) {
            SCOPED_TRACE(testing::Message() << "size " << s << ": " << stroke.name);
            // Start from an opaque blue icon with an inverted pixel, so that every kind of
            // stroke changes something.
            for (int j = 0; j < s; ++j)
                for (int i = 0; i < s; ++i)
                    put(i, j, Blue);
            // An inverted pixel (white mask, green colour) at (1,1) gives the transparent strokes
            // and the eraser something to change as well.
            put(1, 1, Green, true);
            lumisk::DisplayResults(doc);
            choose(stroke.tool);
            doc.DrawColor = stroke.colours;
            // Down, then moves that skip cells, cross grid lines, leave the canvas and return.
            const std::vector<QPointF> points = {
                {1.4, 1.6},     {13.0, 14.2},   {100.5, 40.0},  {383.4, 200.0}, {384.0, 200.0},
                {500.0, 20.0},  {-5.0, 30.0},   {0.0, 50.0},    {60.0, 0.0},    {60.0, 384.0},
                {250.0, 383.0}, {191.0, 191.0}, {192.0, 192.0}, {47.6, 300.2}};
            // Button 1 draws with colours[0] and button 2 with colours[1].
            const Colour colour = stroke.colours[stroke.button - 1];
            // A transparent write sets the mask white and the colour black; an opaque one sets the
            // mask black and the colour to the drawn colour.
            const bool transparent = stroke.tool == lumisk::ToolEraser || colour == TransparentMark;
            platform::Surface wantMask = doc.PicMask, wantImage = doc.PicImage;
            std::vector<QPoint> touched;
            for (const QPointF& p : points) {
                // Only the cell under each event is expected, not the cells between events; worked
                // at size 32: (1.4, 1.6) rounds to (1, 2), cell (0, 0); (383.4, 200) gives cell
                // (31, 16); 384 and -5 lie outside 1..383 and write nothing.
                const int x = platform::RoundHalfEven(p.x()), y = platform::RoundHalfEven(p.y());
                if (x < 1 || x > 383 || y < 1 || y > 383) continue;
                const QPoint cellAt(x / cell(), y / cell());
                touched.push_back(cellAt);
                wantMask.SetPixelV(cellAt.x(), cellAt.y(), transparent ? White : Black);
                wantImage.SetPixelV(cellAt.x(), cellAt.y(), transparent ? Black : colour);
            }
            lumisk::ClearRedo(env.history);
            // A dummy redo entry lets the check after the press show that the stroke cleared the
            // redo side.
            env.history.RedoStack.push_back({}); // the stroke must empty the redo side
            const size_t snapshots = env.history.UndoStack.size();
            doc.Modified = false;

            // A move with no button comes first, so the press does not arrive at a pointer
            // position never seen before.
            move(0, points[0]);
            down(stroke.button, points[0]);
            EXPECT_TRUE(env.history.RedoStack.empty());
            for (size_t k = 1; k < points.size(); ++k)
                move(stroke.button, points[k]);
            up(stroke.button);

            EXPECT_EQ(editortest::cornerDifference(doc.PicMask, wantMask, s), QString());
            EXPECT_EQ(editortest::cornerDifference(doc.PicImage, wantImage, s), QString());
            // Each written cell looks as a full redraw would draw it.
            EXPECT_EQ(editortest::canvasDifference(doc.PicMain, doc.PicMask, doc.PicImage, cell()),
                      QString());
            // The preview shows a written pixel in its colour, a transparent one in the button
            // face until the next full redraw.
            for (const QPoint& p : touched)
                EXPECT_EQ(doc.PicIcon.GetPixel(p.x(), p.y()), transparent ? ButtonFace : colour);
            // Exactly one snapshot is taken for the whole stroke, however many events it has.
            EXPECT_EQ(env.history.UndoStack.size(), snapshots + 1);
            EXPECT_TRUE(doc.Modified);
            // Stops at the first failing stroke, so one fault does not flood the output with
            // follow-on failures.
            if (HasFailure()) return;
        }
    }
}

TEST_F(CanvasTools, StrokesOnTheOutermostGridLinesDrawNothingButRecordASnapshot) {
    start(0);
    choose(lumisk::ToolPencil);
    doc.DrawColor = {Red, Green};
    const auto before = planes();
    // Every press and move lies on the grid lines at 0 or 384, which are outside the 1..383 range
    // that maps to cells.
    const QPointF edges[][2] = {{{0, 0}, {0, 200}},
                                {{0, 100}, {200, 0}},
                                {{384, 10}, {384, 380}},
                                {{10, 384}, {384, 384}},
                                {{384, 384}, {0, 384}}};
    for (const auto& stroke : edges) {
        const size_t snapshots = env.history.UndoStack.size();
        for (int button = 1; button <= 2; ++button) {
            move(0, stroke[0]);
            down(button, stroke[0]);
            move(button, stroke[1]);
            up(button);
        }
        // Each press records a snapshot even though nothing is drawn, so two per stroke, one for
        // each button.
        EXPECT_EQ(env.history.UndoStack.size(), snapshots + 2);
    }
    EXPECT_EQ(planes(), before);
    // Undoing such a snapshot changes nothing visible.
    lumisk::UndoStep(env.history, doc);
    EXPECT_EQ(planes(), before);
}

// The obvious fill: the 4-connected pixels reachable from the seed through pixels of the seed's
// mask value, intersected with those reachable through pixels of its colour.
std::vector<bool> reachable(const platform::Surface& plane, int i, int j) {
    // Breadth-first search over the four neighbours; the returned flags are indexed by y * s + x,
    // with the seed itself marked.
    const int s = plane.width();
    std::vector<bool> seen(size_t(s * s), false);
    const Colour seed = plane.GetPixel(i, j);
    std::deque<QPoint> queue{QPoint(i, j)};
    seen[size_t(j * s + i)] = true;
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (q.x() < 0 || q.y() < 0 || q.x() >= s || q.y() >= s) continue;
            if (seen[size_t(q.y() * s + q.x())] || plane.GetPixel(q.x(), q.y()) != seed) continue;
            seen[size_t(q.y() * s + q.x())] = true;
            queue.push_back(q);
        }
    }
    return seen;
}

// A fixed seed makes the 40 random rounds per size repeat exactly on every run.
TEST_F(CanvasTools, FillWritesExactlyTheCommonRegionOfEqualMaskAndEqualColour) {
    QRandomGenerator random(20041910);
    const Colour palette[] = {Red, Green, Blue, Black, White, 0x123456};
    for (int size = 0; size < 3; ++size) {
        start(size);
        const int s = doc.IconSize;
        choose(lumisk::ToolFill);
        for (int round = 0; round < 40; ++round) {
            // Blobs of few values, so that regions are large and touch each other.
            for (int j = 0; j < s; ++j)
                for (int i = 0; i < s; ++i) {
                    const int k = int(random.bounded(10));
                    // Six times in ten, a pixel copies a neighbour: odd k or the first row takes
                    // the left one, otherwise the upper one, and the first column always takes the
                    // upper; for example, k = 2 at j > 0 copies from above.
                    if (k < 6 && (i > 0 || j > 0)) { // mostly continue a neighbour
                        const QPoint from =
                            i > 0 && (k % 2 || j == 0) ? QPoint(i - 1, j) : QPoint(i, j - 1);
                        doc.PicMask.SetPixelV(i, j, doc.PicMask.GetPixel(from.x(), from.y()));
                        doc.PicImage.SetPixelV(i, j, doc.PicImage.GetPixel(from.x(), from.y()));
                        continue;
                    }
                    // Otherwise the mask is black two times in three and the colour is any of the
                    // six palette entries.
                    doc.PicMask.SetPixelV(i, j, random.bounded(3) ? Black : White);
                    doc.PicImage.SetPixelV(i, j, palette[random.bounded(6)]);
                }
            const int button = 1 + int(random.bounded(2));
            // The fill colour is transparent one round in four.
            const Colour colour = random.bounded(4) ? palette[random.bounded(6)] : TransparentMark;
            doc.DrawColor[button - 1] = colour;
            const int i = int(random.bounded(s)), j = int(random.bounded(s));
            // The expected area is the intersection of the two reachable sets, each written as
            // WriteIconPixel would write it.
            const auto byMask = reachable(doc.PicMask, i, j);
            const auto byColour = reachable(doc.PicImage, i, j);
            platform::Surface wantMask = doc.PicMask, wantImage = doc.PicImage;
            for (int y = 0; y < s; ++y)
                for (int x = 0; x < s; ++x)
                    if (byMask[size_t(y * s + x)] && byColour[size_t(y * s + x)])
                        lumisk::WriteIconPixel(wantMask, wantImage, x, y, colour);

            const size_t snapshots = env.history.UndoStack.size();
            // The release lands three columns on, wrapping at the edge, and the expectation
            // ignores it: only the pressed cell seeds the fill.
            drag(button, centre(i, j), centre((i + 3) % s, j));
            ASSERT_EQ(editortest::firstDifference(
                          doc.PicMask, s, s, [&](int x, int y) { return wantMask.GetPixel(x, y); }),
                      QString())
                << "size " << s << " round " << round;
            ASSERT_EQ(
                editortest::firstDifference(doc.PicImage, s, s,
                                            [&](int x, int y) { return wantImage.GetPixel(x, y); }),
                QString())
                << "size " << s << " round " << round;
            EXPECT_EQ(env.history.UndoStack.size(), snapshots + 1);
        }
        expectViewsShowPlanes();
    }
}

TEST_F(CanvasTools, FillThroughTransparentAreaStopsAtInvertedPixels) {
    start(1);
    choose(lumisk::ToolFill);
    // A transparent icon split by a column of inverted pixels (white mask, red colour).
    for (int j = 0; j < 32; ++j)
        put(10, j, Red, true);
    lumisk::DisplayResults(doc);
    doc.DrawColor = {Green, White};
    drag(1, centre(3, 3), centre(3, 3));
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i) {
            const Colour mask = doc.PicMask.GetPixel(i, j), colour = doc.PicImage.GetPixel(i, j);
            if (i < 10) {
                EXPECT_EQ(mask, Black);
                EXPECT_EQ(colour, Green);
            } else if (i == 10) {
                EXPECT_EQ(mask, White) << "the inverted column stays";
                EXPECT_EQ(colour, Red);
            } else {
                EXPECT_EQ(mask, White);
                EXPECT_EQ(colour, Black);
            }
        }
    expectViewsShowPlanes();
}

TEST_F(CanvasTools, TransparentFillMakesAnOpaqueAreaTransparent) {
    start(2);
    choose(lumisk::ToolFill);
    // The mask is black everywhere, so it is the red/blue colour boundary at column 20 that limits
    // the fill started from (5, 40).
    for (int j = 0; j < 48; ++j)
        for (int i = 0; i < 48; ++i)
            put(i, j, i < 20 ? Red : Blue);
    lumisk::DisplayResults(doc);
    doc.DrawColor = {Black, TransparentMark};
    drag(2, centre(5, 40), centre(5, 40));
    for (int j = 0; j < 48; ++j)
        for (int i = 0; i < 48; ++i) {
            EXPECT_EQ(doc.PicMask.GetPixel(i, j), i < 20 ? White : Black);
            EXPECT_EQ(doc.PicImage.GetPixel(i, j), i < 20 ? Black : Blue);
        }
}

TEST_F(CanvasTools, ColourPickerReadsTheCellAndGivesWayToThePreviousTool) {
    start(1);
    put(2, 2, Red);
    put(3, 3, Green, true); // inverted: white mask, green colour
    lumisk::DisplayResults(doc);
    choose(lumisk::ToolLine);
    // Choosing the picker while the line tool is current records the line tool as PreviousTool.
    choose(lumisk::ToolPicker);
    EXPECT_EQ(doc.PreviousTool, lumisk::ToolLine);
    const size_t snapshots = env.history.UndoStack.size();
    env.history.RedoStack.push_back({});

    // Picking an inverted pixel yields its colour plane, updates the left chip, and hands the
    // canvas back to the line tool, pressing its button.
    drag(1, centre(3, 3), centre(3, 3));
    EXPECT_EQ(doc.DrawColor[0], Green) << "an inverted pixel picks its colour plane";
    EXPECT_EQ(doc.PicLeft.GetPixel(10, 5), Green);
    EXPECT_EQ(doc.CurrentTool, lumisk::ToolLine);
    EXPECT_EQ(env.pressed.back(), lumisk::ToolLine);

    choose(lumisk::ToolPicker);
    // Dragging picks continuously; the last cell under the pointer wins.
    move(0, centre(2, 2));
    down(2, centre(2, 2));
    EXPECT_EQ(doc.DrawColor[1], Red);
    move(2, centre(7, 7));
    up(2);
    EXPECT_EQ(doc.DrawColor[1], TransparentMark);
    EXPECT_EQ(doc.PicRight.GetPixel(0, 0), White);
    EXPECT_EQ(doc.PicRight.GetPixel(3, 1), Black) << "the hatch of a transparent chip";
    EXPECT_EQ(doc.PicRight.GetPixel(0, 12), White);

    EXPECT_EQ(env.history.UndoStack.size(), snapshots) << "picking records nothing";
    EXPECT_EQ(env.history.RedoStack.size(), 1u) << "and keeps the redo side";
}

TEST_F(CanvasTools, ToolButtonsKeepThePreviousToolAndThePointers) {
    start(1);
    struct Step {
        int click;
        int previous;
        int pointer;
    };
    // PreviousTool follows only when leaving a tool other than select, eraser and picker.
    const Step steps[] = {{6, 1, 0}, {2, 6, 2},  {0, 6, 0},  {3, 6, 3}, {4, 6, 4},
                          {5, 4, 0}, {11, 5, 0}, {1, 11, 1}, {3, 1, 3}, {9, 1, 0}};
    for (const Step& step : steps) {
        // Cleared before each click, so the last pointer recorded is the one set by this click,
        // and every click must set one.
        env.pointers.clear();
        tools.OptTool_Click(step.click);
        EXPECT_EQ(doc.CurrentTool, step.click);
        EXPECT_EQ(doc.PreviousTool, step.previous) << "after clicking " << step.click;
        ASSERT_FALSE(env.pointers.empty());
        EXPECT_EQ(env.pointers.back(), step.pointer);
    }
}

TEST_F(CanvasTools, SwitchingToolsCommitsAFloatingSelection) {
    start(1);
    put(4, 4, Red);
    lumisk::DisplayResults(doc);
    choose(lumisk::ToolSelect);
    // The selection starts inside cell (3, 3) and ends inside cell (6, 6), so it covers the red
    // cell at (4, 4).
    drag(1, QPointF(3 * cell() + 2, 3 * cell() + 2), QPointF(6 * cell() + 2, 6 * cell() + 2));
    ASSERT_TRUE(doc.SelectionPlaced);
    // Drag it two cells right: it floats.
    drag(1, centre(4, 4), centre(6, 4));
    ASSERT_TRUE(doc.SelectionFloating);
    const size_t snapshots = env.history.UndoStack.size();
    // Switching tools commits the floating block: red lands at (6, 4), the cell it left at (4, 4)
    // is transparent, and one snapshot is recorded.
    tools.OptTool_Click(lumisk::ToolPencil);
    EXPECT_FALSE(doc.SelectionFloating);
    EXPECT_FALSE(doc.SelectionPlaced);
    EXPECT_EQ(doc.PicImage.GetPixel(6, 4), Red);
    EXPECT_EQ(doc.PicMask.GetPixel(4, 4), White);
    EXPECT_EQ(env.history.UndoStack.size(), snapshots + 1);
    expectViewsShowPlanes();
}

TEST_F(CanvasTools, OtherButtonsBothButtonsAndFarOffPointsChangeNothingTheyShouldNot) {
    start(1);
    choose(lumisk::ToolRectangle);
    doc.DrawColor = {Red, Green};
    const auto blank = planes();
    const size_t snapshots = env.history.UndoStack.size();
    // Middle (4), both (3), none (0) and nonsense values are ignored by all three handlers.
    for (int button : {0, 3, 4, 8, -1}) {
        move(button, centre(1, 1));
        down(button, centre(1, 1));
        move(button, centre(9, 9));
        up(button);
    }
    EXPECT_EQ(planes(), blank);
    EXPECT_EQ(env.history.UndoStack.size(), snapshots);

    // The right button pressed while the left one draws is ignored, and so is its release; the
    // left stroke ends as if alone.
    move(0, centre(1, 1));
    down(1, centre(1, 1));
    move(1, centre(3, 3));
    down(2, centre(3, 3));
    // While both buttons are held no tool follows the pointer, so (20, 20) stays black; the left
    // stroke ends at (4, 5) with one snapshot, and cell (2, 2) inside the rectangle stays
    // transparent.
    move(3, centre(20, 20)); // both held: no tool follows
    up(2);
    move(1, centre(4, 5));
    up(1);
    EXPECT_EQ(env.history.UndoStack.size(), snapshots + 1);
    EXPECT_EQ(doc.PicImage.GetPixel(4, 5), Red);
    EXPECT_EQ(doc.PicImage.GetPixel(20, 20), Black);
    EXPECT_EQ(doc.PicMask.GetPixel(2, 2), White);
    expectViewsShowPlanes();

    // Points far beyond the canvas in every direction, for every tool.
    const double far = 1e12;
    // Huge coordinates in each direction and a NaN x exercise every tool's handling of points off
    // the canvas.
    const QPointF points[] = {{far, far},
                              {-far, -far},
                              {far, -far},
                              {-far, 12},
                              {std::numeric_limits<double>::quiet_NaN(), 5}};
    for (int tool = 0; tool < lumisk::ToolTotal; ++tool) {
        choose(tool);
        for (const QPointF& p : points) {
            move(0, p);
            down(1, p);
            move(1, points[0]);
            move(1, p);
            up(1);
        }
        // After each tool's far strokes, the canvas must be back in CopyPen drawing mode.
        EXPECT_EQ(doc.PicMain.drawMode, platform::DrawMode::CopyPen) << tool;
    }
    // Whatever the far strokes drew is clipped to the icon; the views still show the planes.
    EXPECT_EQ(doc.PicMask.width(), 32);
    expectViewsShowPlanes();
}

} // namespace
