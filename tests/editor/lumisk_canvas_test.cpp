// The canvas and preview composed from the planes, the floating selection, the marquee, the
// read-outs and the coordinate helpers.

#include "canvas_expectation.h"
#include "editor/canvas/canvas.h"
#include "editor/canvas/coordinates.h"
#include "editor/canvas/layout.h"
#include "editor/canvas/readouts.h"
#include "editor/document/pixel_encoding.h"
#include "editor/canvas/reset.h"

#include <QPoint>
#include <gtest/gtest.h>

namespace {

using namespace lumisk;
using editortest::expectedMain;
using editortest::expectedMainCopy;
using editortest::firstDifference;
using editortest::Planes;
using platform::Black;
using platform::Colour;
using platform::Surface;
using platform::White;

constexpr Colour Red = 0x0000FF;
constexpr Colour Green = 0x00FF00;
constexpr Colour Blue = 0xFF0000;
constexpr Colour PreviewBackground = 0xFF8080;

void blank(EditorDocument& doc, int sizeIndex) {
    CreateSharedBitmaps(doc);
    QuietResetEnvironment env;
    ASSERT_TRUE(ResetToBlankDocument(doc, sizeIndex, env));
}

void setInverted(EditorDocument& doc, int x, int y, Colour c) {
    doc.PicMask.SetPixelV(x, y, White);
    doc.PicImage.SetPixelV(x, y, c);
}

QString canvasDifference(const EditorDocument& doc, const Planes& planes) {
    const int cell = doc.CellSize;
    QString d = firstDifference(doc.PicMainCopy, 384, 384,
                                [&](int x, int y) { return expectedMainCopy(planes, cell, x, y); });
    if (!d.isEmpty()) return "PicMainCopy " + d;
    d = firstDifference(doc.PicMain, 385, 385,
                        [&](int x, int y) { return expectedMain(planes, cell, x, y); });
    return d.isEmpty() ? d : "PicMain " + d;
}

QString previewDifference(const EditorDocument& doc, const Planes& planes) {
    const int s = doc.IconSize;
    const QString d = firstDifference(doc.PicIcon, s, s, [&](int x, int y) {
        return ComposePixel(PreviewBackground, planes.mask(x, y), planes.colour(x, y));
    });
    return d.isEmpty() ? d : "PicIcon " + d;
}

class DisplayResultsBySize : public testing::TestWithParam<int> {};

TEST_P(DisplayResultsBySize, ComposesOpaqueTransparentAndInvertedCells) {
    EditorDocument doc;
    blank(doc, GetParam());
    const int last = doc.PixelMax;
    WriteIconPixel(doc.PicMask, doc.PicImage, 0, 0, Red);
    WriteIconPixel(doc.PicMask, doc.PicImage, 5, 3, White); // opaque white next to empty cells
    WriteIconPixel(doc.PicMask, doc.PicImage, 6, 3, Black);
    WriteIconPixel(doc.PicMask, doc.PicImage, last, last, Blue);
    WriteIconPixel(doc.PicMask, doc.PicImage, last, 0, Green);
    setInverted(doc, 7, 9, Red);
    setInverted(doc, 0, last, White);
    doc.Modified = false;

    DisplayResults(doc);

    const Planes planes = editortest::planesOf(doc.PicMask, doc.PicImage);
    EXPECT_EQ(canvasDifference(doc, planes), QString());
    EXPECT_EQ(previewDifference(doc, planes), QString());
    EXPECT_TRUE(doc.Modified);
}

TEST_P(DisplayResultsBySize, CellsLookAsDescribed) {
    EditorDocument doc;
    blank(doc, GetParam());
    const int cell = doc.CellSize;
    WriteIconPixel(doc.PicMask, doc.PicImage, 1, 1, White);
    setInverted(doc, 2, 1, Red);
    DisplayResults(doc);

    // An opaque white cell is white everywhere the grid leaves it.
    for (int v = 1; v < cell; ++v)
        for (int u = 1; u < cell; ++u)
            ASSERT_EQ(doc.PicMain.GetPixel(cell + u, cell + v), White) << u << ", " << v;
    // An inverted red cell shows the hatch XOR red: cyan where the hatch is white, red on its
    // black dots, and cyan in the cell's white last row and column.
    const int x0 = 2 * cell, y0 = cell;
    EXPECT_EQ(doc.PicMain.GetPixel(x0 + 1, y0 + 1), White ^ Red); // hatch border pixel
    EXPECT_EQ(doc.PicMain.GetPixel(x0 + 1 + 2, y0 + 1 + 2), Red); // (2, 2) of the hatch
    EXPECT_EQ(doc.PicMain.GetPixel(x0 + cell - 1, y0 + cell - 1), White ^ Red);
    // A transparent cell keeps its hatch: black dots at tile (1, 3) and (3, 1).
    EXPECT_EQ(doc.PicMain.GetPixel(3 * cell + 2, cell + 4), Black);
    EXPECT_EQ(doc.PicMain.GetPixel(3 * cell + 4, cell + 2), Black);
    EXPECT_EQ(doc.PicMain.GetPixel(3 * cell + 3, cell + 4), White); // tile (2, 3)
}

INSTANTIATE_TEST_SUITE_P(AllSizes, DisplayResultsBySize, testing::Values(0, 1, 2),
                         [](const auto& info) { return "index" + std::to_string(info.param); });

TEST(Grid, BlankSixteenHasSeventeenLinesEachWay) {
    EditorDocument doc;
    blank(doc, 0);
    int vertical = 0, horizontal = 0;
    for (int g = 0; g <= 384; ++g) {
        bool columnIsLine = true, rowIsLine = true;
        for (int k = 0; k <= 384; ++k) {
            columnIsLine &= doc.PicMain.GetPixel(g, k) == editortest::dotAt(k);
            if (g % 24 != 0 && k % 24 != 0) // rows: away from the crossings
                rowIsLine &= doc.PicMain.GetPixel(k, g) == editortest::dotAt(k);
        }
        vertical += columnIsLine;
        horizontal += rowIsLine && g % 24 == 0;
    }
    EXPECT_EQ(vertical, 17);
    EXPECT_EQ(horizontal, 17);
    EXPECT_EQ(doc.PicMain.GetPixel(384, 384), Black);
    EXPECT_EQ(doc.PicMain.GetPixel(384, 383), 0xC0C0C0);
}

TEST(Grid, FollowsTheCellSizeFromDocumentToDocument) {
    EditorDocument doc;
    QuietResetEnvironment env;
    CreateSharedBitmaps(doc);
    for (int index : {0, 2, 1, 0}) {
        ASSERT_TRUE(ResetToBlankDocument(doc, index, env));
        WriteIconPixel(doc.PicMask, doc.PicImage, 1, 2, Red);
        DisplayResults(doc);
        const Planes planes = editortest::planesOf(doc.PicMask, doc.PicImage);
        EXPECT_EQ(canvasDifference(doc, planes), QString()) << index;
    }
}

TEST(Marquee, DrawnTwiceRestoresTheCanvas) {
    EditorDocument doc;
    blank(doc, 1);
    WriteIconPixel(doc.PicMask, doc.PicImage, 3, 4, Red);
    DisplayResults(doc);
    doc.SelectionRect = {24, 36, 96, 120};
    const QImage before = doc.PicMain.image();

    DrawMarquee(doc);
    const QImage shown = doc.PicMain.displayImage();
    // The 3-pixel outline is centred on the edges: one pixel either side of each.
    for (int x : {23, 24, 25, 95, 96, 97}) {
        const QRgb was = before.pixel(x, 60);
        EXPECT_EQ(shown.pixel(x, 60), 0xFF000000u | ~was) << x;
    }
    for (int y : {35, 36, 37, 119, 120, 121}) {
        const QRgb was = before.pixel(60, y);
        EXPECT_EQ(shown.pixel(60, y), 0xFF000000u | ~was) << y;
    }
    for (QPoint p : {QPoint(22, 60), QPoint(26, 60), QPoint(60, 60), QPoint(98, 60), QPoint(60, 34),
                     QPoint(60, 38), QPoint(60, 122)})
        EXPECT_EQ(shown.pixel(p), before.pixel(p)) << p.x() << ", " << p.y();
    EXPECT_EQ(doc.PicMain.drawMode, platform::DrawMode::CopyPen);
    EXPECT_EQ(doc.PicMain.drawWidth, 1);

    DrawMarquee(doc);
    EXPECT_EQ(doc.PicMain.displayImage(), before);
}

// A 2 x 2 floating selection at canvas (x1, y1): opaque green, transparent, inverted red,
// opaque white (left to right, top to bottom).
void makeSelection(EditorDocument& doc, int x1, int y1) {
    doc.PicSelMask.resize(2, 2);
    doc.PicSelImage.resize(2, 2);
    WriteIconPixel(doc.PicSelMask, doc.PicSelImage, 0, 0, Green);
    WriteIconPixel(doc.PicSelMask, doc.PicSelImage, 1, 0, TransparentMark);
    doc.PicSelMask.SetPixelV(0, 1, White);
    doc.PicSelImage.SetPixelV(0, 1, Red);
    WriteIconPixel(doc.PicSelMask, doc.PicSelImage, 1, 1, White);
    const int cell = doc.CellSize;
    doc.SelectionRect = {std::int16_t(x1), std::int16_t(y1), std::int16_t(x1 + 2 * cell),
                         std::int16_t(y1 + 2 * cell)};
    doc.SelectionFloating = true;
}

// The planes with the selection laid over them as the floating view composes it.
Planes floatingView(const EditorDocument& doc) {
    const int cell = doc.CellSize;
    const int px = doc.SelectionRect.x1 / cell, py = doc.SelectionRect.y1 / cell;
    auto inSel = [&doc, px, py](int i, int j) {
        return i >= px && j >= py && i - px < doc.PicSelMask.width() &&
               j - py < doc.PicSelMask.height();
    };
    return {[&doc, inSel, px, py](int i, int j) {
                const Colour m = doc.PicMask.GetPixel(i, j);
                return inSel(i, j) ? m & doc.PicSelMask.GetPixel(i - px, j - py) : m;
            },
            [&doc, inSel, px, py](int i, int j) {
                const Colour m = doc.PicSelMask.GetPixel(i - px, j - py);
                const Colour c = doc.PicImage.GetPixel(i, j);
                return inSel(i, j) ? (c & m) ^ doc.PicSelImage.GetPixel(i - px, j - py) : c;
            }};
}

TEST(FloatingSelection, ShowsOverTheDocumentWithoutChangingIt) {
    EditorDocument doc;
    blank(doc, 1);
    WriteIconPixel(doc.PicMask, doc.PicImage, 5, 5, Blue); // under the transparent pixel
    WriteIconPixel(doc.PicMask, doc.PicImage, 4, 6, Blue); // under the inverted red one
    ComposeMainCopy(doc);
    const QImage copyBefore = doc.PicMainCopy.image();
    const QImage maskBefore = doc.PicMask.image();
    const QImage imageBefore = doc.PicImage.image();
    makeSelection(doc, 4 * 12, 5 * 12);
    doc.Modified = false;

    ShowFloatingSelection(doc);
    EXPECT_TRUE(doc.Modified);
    EXPECT_EQ(doc.PicMainCopy.image(), copyBefore);
    EXPECT_EQ(doc.PicMask.image(), maskBefore);
    EXPECT_EQ(doc.PicImage.image(), imageBefore);

    const Planes view = floatingView(doc);
    EXPECT_EQ(previewDifference(doc, view), QString());
    // With the marquee drawn a second time (removed), PicMain is the composed view.
    DrawMarquee(doc);
    EXPECT_EQ(firstDifference(doc.PicMain, 385, 385,
                              [&](int x, int y) { return expectedMain(view, 12, x, y); }),
              QString());
    // Cell by cell: green; the blue beneath the transparent pixel; blue XOR red beneath the
    // inverted one; white.
    EXPECT_EQ(doc.PicMain.GetPixel(4 * 12 + 6, 5 * 12 + 6), Green);
    EXPECT_EQ(doc.PicMain.GetPixel(5 * 12 + 6, 5 * 12 + 6), Blue);
    EXPECT_EQ(doc.PicMain.GetPixel(4 * 12 + 6, 6 * 12 + 6), Blue ^ Red);
    EXPECT_EQ(doc.PicMain.GetPixel(5 * 12 + 6, 6 * 12 + 6), White);
}

TEST(FloatingSelection, PartlyOffTheCanvasIsClipped) {
    EditorDocument doc;
    blank(doc, 0);
    makeSelection(doc, -24, 14 * 24); // only its right column shows, at icon (0, 14..15)
    ShowFloatingSelection(doc);
    DrawMarquee(doc);
    const Planes view = floatingView(doc);
    EXPECT_EQ(previewDifference(doc, view), QString());
    EXPECT_EQ(firstDifference(doc.PicMain, 385, 385,
                              [&](int x, int y) { return expectedMain(view, 24, x, y); }),
              QString());
    EXPECT_EQ(doc.PicIcon.GetPixel(0, 15), White);
    EXPECT_EQ(doc.PicIcon.GetPixel(0, 14), PreviewBackground);
    EXPECT_EQ(doc.PicMain.GetPixel(12, 15 * 24 + 12), White);
}

TEST(ApplySelectionInPlace, CopiesTheSelectionPlanesOverThePixels) {
    EditorDocument doc;
    blank(doc, 1);
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i)
            WriteIconPixel(doc.PicMask, doc.PicImage, i, j, Blue);
    makeSelection(doc, 10 * 12, 20 * 12);
    doc.SelectionFloating = false;
    doc.SelectionPlaced = true;
    doc.Modified = false;

    ApplySelectionInPlace(doc);
    EXPECT_TRUE(doc.Modified);
    // A plain copy: the transparent selection pixel replaces the blue beneath it.
    for (int v = 0; v < 2; ++v)
        for (int u = 0; u < 2; ++u) {
            EXPECT_EQ(doc.PicMask.GetPixel(10 + u, 20 + v), doc.PicSelMask.GetPixel(u, v));
            EXPECT_EQ(doc.PicImage.GetPixel(10 + u, 20 + v), doc.PicSelImage.GetPixel(u, v));
        }
    EXPECT_EQ(doc.PicMask.GetPixel(12, 20), Black);
    EXPECT_EQ(doc.PicImage.GetPixel(12, 20), Blue);

    const Planes planes = editortest::planesOf(doc.PicMask, doc.PicImage);
    EXPECT_EQ(previewDifference(doc, planes), QString());
    DrawMarquee(doc);
    EXPECT_EQ(canvasDifference(doc, planes), QString());
}

TEST(Readouts, PositionIsTheCellUnderThePointerCappedAtTheLastPixel) {
    EditorDocument doc;
    blank(doc, 0); // 16 x 16, cells of 24
    struct Case {
        int x, y;
        const char* text;
    } cases[] = {
        {0, 0, "00, 00"},    {384, 384, "15, 15"},   {383, 24, "15, 01"}, {239, 240, "09, 10"},
        {-5, -23, "00, 00"}, {-24, -30, "-01, -01"}, {1000, 5, "15, 00"},
    };
    for (const Case& c : cases) {
        doc.CurrentX = std::int16_t(c.x);
        doc.CurrentY = std::int16_t(c.y);
        ShowReadouts(doc, 0);
        EXPECT_EQ(doc.Readouts.Position, QString::fromLatin1(c.text)) << c.x << ", " << c.y;
    }
    EXPECT_TRUE(doc.Readouts.Size.isEmpty());
}

TEST(Readouts, SizeWhileSelectingAndWhileDrawingShapes) {
    EditorDocument doc;
    blank(doc, 0);
    struct Case {
        int tool;
        int x0, y0, x, y;
        const char* text;
    } cases[] = {
        // Selecting counts the cells between the corners.
        {0, 24, 48, 100, 200, "03 x 06"},
        {0, 24, 48, 384, 600, "15 x 14"}, // past the last cell: up to the edge
        {0, 72, 48, -30, -24, "03 x 02"}, // above and left of the canvas: to the edge
        {0, 72, 48, -5, 10, "03 x 02"},   // -5 div 24 is 0, still on the canvas
        // Shapes count both end cells.
        {5, 24, 48, 100, 200, "04 x 07"},
        {11, 24, 48, 384, 600, "15 x 14"},
        {8, 72, 48, -30, -24, "04 x 03"},
        {6, 100, 100, 100, 100, "01 x 01"},
    };
    for (const Case& c : cases) {
        doc.CurrentTool = std::int16_t(c.tool);
        doc.StartX = std::int16_t(c.x0);
        doc.StartY = std::int16_t(c.y0);
        doc.CurrentX = std::int16_t(c.x);
        doc.CurrentY = std::int16_t(c.y);
        doc.Readouts.Size.clear();
        ShowReadouts(doc, 1);
        EXPECT_EQ(doc.Readouts.Size, QString::fromLatin1(c.text)) << c.tool << " " << c.x;
    }

    // No button, another tool, or a selection being dragged: the size box is left alone.
    doc.CurrentTool = 0;
    doc.Readouts.Size = "kept";
    ShowReadouts(doc, 0);
    EXPECT_EQ(doc.Readouts.Size, "kept");
    doc.SelectionDragging = true;
    ShowReadouts(doc, 1);
    EXPECT_EQ(doc.Readouts.Size, "kept");
    doc.SelectionDragging = false;
    for (int tool : {1, 2, 3, 4}) {
        doc.CurrentTool = std::int16_t(tool);
        ShowReadouts(doc, 2);
        EXPECT_EQ(doc.Readouts.Size, "kept") << tool;
    }
    BlankSizeReadout(doc);
    EXPECT_TRUE(doc.Readouts.Size.isEmpty());
}

TEST(Coordinates, RoundSnapAndClamp) {
    EXPECT_EQ(ToCanvasCoordinate(2.5), 2);
    EXPECT_EQ(ToCanvasCoordinate(3.5), 4);
    EXPECT_EQ(ToCanvasCoordinate(-0.5), 0);
    EXPECT_EQ(ToCanvasCoordinate(-1.5), -2);
    EXPECT_EQ(ToCanvasCoordinate(383.49), 383);
    EXPECT_EQ(ToCanvasCoordinate(1e9), 32767);
    EXPECT_EQ(ToCanvasCoordinate(-1e9), -32768);
    EXPECT_EQ(ToCanvasCoordinate(std::nan("")), 0);

    ModPixmoor pix;
    pix.CellSize = 12;
    struct Case {
        int x, y, cornerX, cornerY, centreX, centreY;
    } cases[] = {
        {25, 0, 24, 0, 30, 6},
        {11, 383, 0, 372, 6, 378},
        {-5, -13, 0, -12, 6, -6}, // division truncates toward zero
        {384, 384, 384, 384, 390, 390},
    };
    for (const Case& c : cases) {
        std::int16_t x = std::int16_t(c.x), y = std::int16_t(c.y);
        SnapToCellCorner(pix, x, y);
        EXPECT_EQ(x, c.cornerX) << c.x;
        EXPECT_EQ(y, c.cornerY) << c.y;
        x = std::int16_t(c.x), y = std::int16_t(c.y);
        SnapToCellCentre(pix, x, y);
        EXPECT_EQ(x, c.centreX) << c.x;
        EXPECT_EQ(y, c.centreY) << c.y;
    }
    pix.CellSize = 24;
    std::int16_t x = 32767, y = -32768;
    SnapToCellCentre(pix, x, y); // the far end saturates instead of wrapping
    EXPECT_EQ(x, 32767);
    EXPECT_EQ(y, -32760 + 12);

    x = -1, y = 385;
    ClampToCanvas(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 384);
    x = 200, y = 0;
    ClampToCanvas(x, y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 0);
}

TEST(Layout, SunkenEdgesFrameWhatTheyDecorate) {
    const std::vector<Decoration> edges = WindowDecorations(576);
    ASSERT_EQ(edges.size(), 6u);
    // The top rule spans the client width and one pixel more.
    EXPECT_EQ(edges[0].rect, QRect(0, 0, 577, 2));
    // The canvas grown by 3 on each side.
    const QRect canvas(PicMainPosition, QSize(385, 385));
    EXPECT_EQ(edges[1].rect, canvas.adjusted(-3, -3, 3, 3));
    // Every preview position lies inside the preview frame.
    for (const SizeGeometry& g : SizeTable)
        EXPECT_TRUE(
            edges[2].rect.contains(QRect(g.PreviewLeft, g.PreviewTop, g.IconSize, g.IconSize)))
            << g.IconSize;
    EXPECT_TRUE(edges[3].rect.contains(PositionReadoutBox));
    EXPECT_TRUE(edges[4].rect.contains(SizeReadoutBox));
    // Two pixels around the twelve tool buttons, in a full sunken edge.
    QRect buttons;
    for (int i = 0; i < 12; ++i)
        buttons |= ToolButtonRect(i);
    EXPECT_EQ(edges[5].rect, buttons.adjusted(-2, -2, 2, 2));
    EXPECT_EQ(edges[5].edge, unsigned(platform::EDGE_SUNKEN));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(edges[i].edge, unsigned(platform::BDR_SUNKENOUTER)) << i;
    // OptTool(2k) left, OptTool(2k + 1) right, row k.
    EXPECT_EQ(ToolButtonRect(0).topLeft(), QPoint(410, 238));
    EXPECT_EQ(ToolButtonRect(5).topLeft(), QPoint(456, 292));
    EXPECT_EQ(ToolButtonRect(10).topLeft(), QPoint(410, 373));
}

} // namespace
