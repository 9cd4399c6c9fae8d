// The shape tools (line, rectangles, ellipses) driven through the canvas handlers: the cells they
// write are GDI's own pixels (gdi-reference), the table of tools, buttons, colours and corners
// over the three icon sizes matches the same figures drawn with the surface's GDI calls, and the
// canvas, preview and history follow every stroke.

#include "engine_fixture.h"
#include "gdi_expectation.h"
#include "support/test_paths.h"

#include <QStringList>
#include <algorithm>

namespace {

using namespace toolstest;
using lumisk::TransparentMark;
using platform::Surface;

// The ellipse grids of gdi-reference/ellipse_hollow.txt by (w, h): true where GDI's pen drew.
std::map<std::pair<int, int>, std::vector<QByteArray>> readEllipses() {
    // Each header line "ellipse ... w=W h=H" is followed by H grid rows, cut short if the file
    // ends first. A repeated (w, h) keeps the last grid read.
    std::map<std::pair<int, int>, std::vector<QByteArray>> grids;
    const QList<QByteArray> lines =
        testsupport::readTestData(QStringLiteral("gdi-reference/ellipse_hollow.txt")).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("ellipse ")) continue;
        int w = 0, h = 0;
        for (const QByteArray& field : lines[i].split(' ')) {
            if (field.startsWith("w=")) w = field.mid(2).toInt();
            if (field.startsWith("h=")) h = field.mid(2).toInt();
        }
        std::vector<QByteArray> rows;
        for (int r = 1; r <= h && i + r < lines.size(); ++r)
            rows.push_back(lines[i + r]);
        grids[{w, h}] = rows;
    }
    return grids;
}

// gdi-reference/lines.txt: the pixels of MoveToEx(0, 0) + LineTo(dx, dy).
std::map<std::pair<int, int>, std::vector<QPoint>> readLines() {
    std::map<std::pair<int, int>, std::vector<QPoint>> result;
    const QList<QByteArray> lines =
        testsupport::readTestData(QStringLiteral("gdi-reference/lines.txt")).split('\n');
    for (const QByteArray& line : lines) {
        // Skips blank lines and lines starting with ';'. A line must have a colon with at least
        // three words before it. The first two words are dx and dy, and every well-formed "x,y"
        // pair after the colon is one pixel.
        if (line.isEmpty() || line.startsWith(';')) continue;
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        const QList<QByteArray> head = line.left(colon).split(' ');
        if (head.size() < 3) continue;
        std::vector<QPoint> pixels;
        for (const QByteArray& pair : line.mid(colon + 1).trimmed().split(' ')) {
            const QList<QByteArray> xy = pair.split(',');
            if (xy.size() == 2) pixels.emplace_back(xy[0].toInt(), xy[1].toInt());
        }
        result[{head[0].toInt(), head[1].toInt()}] = pixels;
    }
    return result;
}

class ShapeTools : public EngineFixture {
protected:
    void clearPlanes() {
        doc.PicMask.Cls();
        doc.PicImage.Cls();
    }
    void choose(int tool) {
        tools.OptTool_Click(tool);
        env.checkedButton = tool;
    }
};

TEST_F(ShapeTools, EllipseCellsAreGdisEllipseInEveryBoxOfA48Icon) {
    start(2);
    choose(lumisk::ToolEllipse);
    doc.DrawColor = {Red, Green};
    const auto reference = readEllipses();
    // Every (w, h) from 1 to 48 must be present, since at() below would throw for a missing box.
    ASSERT_EQ(reference.size(), 2500u);
    for (int h = 1; h <= 48; ++h)
        for (int w = 1; w <= 48; ++w) {
            const auto& grid = reference.at({w, h});
            // Dragged down-right for even sizes, up-left for odd ones: the same ellipse.
            clearPlanes();
            // The box's corners are swapped by the parity of w + h. Since dragging either way must
            // give the same cells, the order of corners must not matter.
            if ((w + h) % 2 == 0)
                drag(1, centre(0, 0), centre(w - 1, h - 1));
            else
                drag(1, centre(w - 1, h - 1), centre(0, 0));
            for (int j = 0; j < 48; ++j)
                for (int i = 0; i < 48; ++i) {
                    // Cells outside the w x h box, and '.' cells inside it, must stay transparent,
                    // with a white mask and a black colour. The pen's cells must be opaque red.
                    const bool pen = i < w && j < h && grid[j][i] == '#';
                    if (doc.PicMask.GetPixel(i, j) != (pen ? Black : White) ||
                        doc.PicImage.GetPixel(i, j) != (pen ? Red : Black)) {
                        ADD_FAILURE()
                            << "ellipse " << w << " x " << h << " at cell " << i << ", " << j;
                        // Stops at the first wrong cell, so one broken size does not report
                        // thousands of failures.
                        return;
                    }
                }
        }
}

TEST_F(ShapeTools, LineCellsAreGdisLinePlusTheEndCell) {
    start(2);
    choose(lumisk::ToolLine);
    doc.DrawColor = {Red, TransparentMark};
    const auto reference = readLines();
    ASSERT_EQ(reference.size(), 97u * 97u);
    int checked = 0;
    for (int dy = -47; dy <= 47; ++dy)
        for (int dx = -47; dx <= 47; ++dx) {
            // Every direction near the axes and diagonals, and a spread of the rest.
            if (std::abs(dx) > 3 && std::abs(dy) > 3 && std::abs(std::abs(dx) - std::abs(dy)) > 3 &&
                (dx * 7 + dy * 13) % 11 != 0)
                continue;
            // A negative offset starts from cell 47, so the end cell i0 + dx stays in 0..47.
            const int i0 = dx < 0 ? 47 : 0, j0 = dy < 0 ? 47 : 0;
            clearPlanes();
            drag(1, centre(i0, j0), centre(i0 + dx, j0 + dy));
            Surface expected(48, 48, White);
            for (const QPoint& p : reference.at({dx, dy}))
                expected.SetPixelV(i0 + p.x(), j0 + p.y(), Black);
            // GDI's LineTo leaves out its last pixel, while the tool also paints the end cell, so
            // that cell is added to the reference.
            expected.SetPixelV(i0 + dx, j0 + dy, Black);
            ++checked;
            for (int j = 0; j < 48; ++j)
                for (int i = 0; i < 48; ++i)
                    if (doc.PicMask.GetPixel(i, j) != expected.GetPixel(i, j)) {
                        ADD_FAILURE()
                            << "line " << dx << ", " << dy << " at cell " << i << ", " << j;
                        return;
                    }
        }
    EXPECT_GT(checked, 1500);
}

// The cell a canvas point gives after the shape tools snap it to its cell's centre.
int snappedCell(int v, int cell) {
    // Truncating division makes this v / cell for v >= 0, such as 25 with cell 12 giving 2. For
    // negative v it rounds toward zero: -31 with cell 12 gives (-24 + 6) / 12 = -1, not -3.
    return (cell * (v / cell) + cell / 2) / cell;
}

TEST_F(ShapeTools, EveryShapeToolWithBothButtonsAndAnyCornersOnEverySize) {
    struct Corners {
        const char* name;
        // Canvas points, as fractions of the cell grid: cells, or raw points beyond the canvas.
        int x0, y0, x1, y1;
        bool raw;
    };
    for (int size = 0; size < 3; ++size) {
        start(size);
        const int s = doc.IconSize;
        const int c = doc.CellSize;
        const Corners corners[] = {
            {"down-right", 1, 1, 5, 4, false},
            {"up-left", 5, 4, 1, 1, false},
            {"one cell", 3, 3, 3, 3, false},
            {"whole icon", 0, 0, s - 1, s - 1, false},
            {"up-right", 2, s - 2, s - 3, 2, false},
            {"beyond the canvas", 2 * c + 3, 7 * c + 1, 384 + 5 * c + 2, -3 * c + 5, true},
        };
        const std::array<Colour, 2> colourSets[] = {
            {Red, TransparentMark}, {TransparentMark, Green}, {Red, Green}};
        for (int tool = lumisk::ToolLine; tool <= lumisk::ToolFilledEllipse; ++tool)
            for (int button = 1; button <= 2; ++button)
                for (const auto& colours : colourSets)
                    for (const Corners& k : corners) {
                        SCOPED_TRACE(testing::Message()
                                     << "size " << s << " tool " << tool << " button " << button
                                     << " colours " << colours[0] << "/" << colours[1] << " "
                                     << k.name);
                        StripedDocument(doc);
                        choose(tool);
                        doc.DrawColor = colours;
                        const QPointF from = k.raw ? QPointF(k.x0, k.y0) : centre(k.x0, k.y0);
                        const QPointF to = k.raw ? QPointF(k.x1, k.y1) : centre(k.x1, k.y1);
                        const int i0 = snappedCell(int(from.x()), c);
                        const int j0 = snappedCell(int(from.y()), c);
                        const int i1 = snappedCell(int(to.x()), c);
                        const int j1 = snappedCell(int(to.y()), c);
                        // The expected planes come from drawing the same snapped cells with the
                        // surface's GDI calls, so the tool is judged against GDI for every tool,
                        // button, colour pair and corner set.
                        const Expectation want = drawnWithGdi(doc, tool, button, i0, j0, i1, j1);
                        const size_t snapshots = env.history.UndoStack.size();
                        // Cleared so the check below shows that this drag, not an earlier one, set
                        // Modified.
                        doc.Modified = false;
                        drag(button, from, to);

                        EXPECT_EQ(editortest::cornerDifference(doc.PicMask, want.mask, s),
                                  QString())
                            << "mask";
                        EXPECT_EQ(editortest::cornerDifference(doc.PicImage, want.image, s),
                                  QString())
                            << "colour";
                        expectViewsShowPlanes();
                        EXPECT_EQ(env.history.UndoStack.size(), snapshots + 1);
                        EXPECT_TRUE(doc.Modified);
                        EXPECT_TRUE(doc.Readouts.Size.isEmpty());
                        EXPECT_EQ(doc.PicMain.drawMode, platform::DrawMode::CopyPen);
                        // Stops at the first failing combination, since the loops run every tool ×
                        // button × colour set × corner set on each size.
                        if (HasFailure()) return;
                    }
    }
}

TEST_F(ShapeTools, OneCellShapesShowOnlyTheOutlineColour) {
    start(1);
    doc.DrawColor = {Red, Green};
    for (int tool = lumisk::ToolLine; tool <= lumisk::ToolFilledEllipse; ++tool) {
        SCOPED_TRACE(tool);
        clearPlanes();
        choose(tool);
        const size_t snapshots = env.history.UndoStack.size();
        drag(1, centre(4, 6), centre(4, 6));
        int opaque = 0;
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i)
                if (doc.PicMask.GetPixel(i, j) == Black) ++opaque;
        // Even an ellipse, which draws nothing here, adds one snapshot.
        EXPECT_EQ(env.history.UndoStack.size(), snapshots + 1);
        if (lumisk::ShapeToolOf(tool).figure == lumisk::Figure::Ellipse) {
            // GDI draws nothing for an ellipse in a one-pixel box, pen or brush.
            EXPECT_EQ(opaque, 0);
            continue;
        }
        // A line or rectangle in one cell paints just that cell, and in the outline colour
        // DrawColor[0] (red), not the fill colour green.
        EXPECT_EQ(opaque, 1);
        EXPECT_EQ(doc.PicImage.GetPixel(4, 6), Red);
        EXPECT_EQ(doc.PicMask.GetPixel(4, 6), Black);
    }
}

TEST_F(ShapeTools, FilledRectangleWithTransparentOtherColourLeavesATransparentInside) {
    start(1);
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            put(i, j, Blue);
    lumisk::DisplayResults(doc);
    choose(lumisk::ToolFilledRectangle);
    doc.DrawColor = {Red, TransparentMark};
    drag(1, centre(2, 3), centre(8, 9));
    for (int j = 3; j <= 9; ++j)
        for (int i = 2; i <= 8; ++i) {
            // With a transparent second colour, only the red border is opaque, and the inside
            // becomes transparent over the blue. Cells (1, 3) and (9, 9) outside the rectangle
            // stay blue.
            const bool edge = i == 2 || i == 8 || j == 3 || j == 9;
            EXPECT_EQ(doc.PicMask.GetPixel(i, j), edge ? Black : White) << i << "," << j;
            EXPECT_EQ(doc.PicImage.GetPixel(i, j), edge ? Red : Black) << i << "," << j;
        }
    EXPECT_EQ(doc.PicImage.GetPixel(1, 3), Blue);
    EXPECT_EQ(doc.PicImage.GetPixel(9, 9), Blue);
}

TEST_F(ShapeTools, RubberBandFollowsInInvertModeAndLeavesNothingBehind) {
    start(1);
    choose(lumisk::ToolRectangle);
    const QImage before = doc.PicMain.image().copy();
    move(0, centre(2, 2));
    down(1, centre(2, 2));
    EXPECT_EQ(doc.PicMain.drawMode, platform::DrawMode::Invert);
    move(1, centre(6, 5));
    // The band from the start cell's centre to the current cell's centre, inverted.
    const int c = cell();
    // The band runs between cell centres, so a is the middle of cell (2, 2), and b the middle of
    // cell (6, 5). Each checked pixel is one step inside the band's outline and must be the
    // complement of the canvas beneath it.
    const QPoint a(2 * c + c / 2, 2 * c + c / 2), b(6 * c + c / 2, 5 * c + c / 2);
    EXPECT_EQ(doc.PicMain.GetPixel(a.x() + 1, a.y()), 0xFFFFFF & ~before.pixel(a.x() + 1, a.y()));
    EXPECT_EQ(doc.PicMain.GetPixel(b.x(), b.y() - 1), 0xFFFFFF & ~before.pixel(b.x(), b.y() - 1));
    // The readout counts cells inclusively: columns 2..6 are 5 and rows 2..5 are 4.
    EXPECT_EQ(doc.Readouts.Size, QStringLiteral("05 x 04"));
    move(1, centre(3, 7));
    // The old band is gone where the new one does not pass.
    EXPECT_EQ(doc.PicMain.GetPixel(b.x(), b.y() - 1),
              platform::fromQRgb(before.pixel(b.x(), b.y() - 1)));
    up(1);
    expectViewsShowPlanes();
}

} // namespace
