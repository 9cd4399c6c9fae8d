// Clicking colours: the gradient bar with its ruler, the palette area open and closed with its
// tint square and two grids, the hue strip, and the screen pick on a picture handed in.

#include "colorpicker/colour_model.h"
#include "colorpicker/colour_tables.h"
#include "colorpicker/ui/frm_screen.h"
#include "picker_fixture.h"
#include "platform/numbers.h"
#include "support/scoped_env.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace chromiktest;
using chromik::frmColorPicker;
using chromik::GradientColor;
using chromik::InvertColor;
using chromik::TintSquarePixel;

namespace {

const Colour Orange = platform::rgb(255, 128, 0);

// The bar's ruler sits at two thirds of its 43-pixel height.
constexpr int RulerY = 29;

// Typing 33023 into the decimal box makes orange current; a Shift-click on the black swatch then
// draws a gradient from that colour to black and makes black current.
TEST_F(PickerTest, ShiftClickOnASwatchDrawsTheGradientWithItsRuler) {
    typeAndEnter(0, "33023");
    QTest::mouseClick(picker.pcSmall[3], Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
    EXPECT_EQ(picker.currentColour(), platform::Black);
    EXPECT_EQ(picker.txCol[2]->text(), "0,0,0");
    // Columns 0 to 255 each show one gradient step at step size 1, and every row above the ruler
    // carries the same colour as the top row.
    for (int x : {0, 1, 64, 128, 200, 255})
        for (int y : {0, 10, 20})
            EXPECT_EQ(barPixel(x, y), GradientColor(Orange, platform::Black, x, 1))
                << x << "," << y;
    EXPECT_EQ(barPixel(0, 10), Orange);
    EXPECT_EQ(barPixel(255, 10), platform::Black);
    EXPECT_EQ(barPixel(257, 10), platform::Black); // beyond the 256 steps: the background
    // The ruler line and a tick are the gradient inverted.
    EXPECT_EQ(barPixel(100, RulerY), InvertColor(GradientColor(Orange, platform::Black, 100, 1)));
    // The tick at x 25 reaches at least three rows above the ruler. Column 24 beside it keeps the
    // plain gradient, so a tick is one pixel wide.
    EXPECT_EQ(barPixel(25, RulerY - 3), InvertColor(GradientColor(Orange, platform::Black, 25, 1)));
    EXPECT_EQ(barPixel(24, RulerY - 3), GradientColor(Orange, platform::Black, 24, 1));
    // Tick number 1 is printed under the second tick, inverted.
    int inverted = 0;
    // Scans the band from below the ruler to the bar's 43-pixel bottom, in columns 18 to 33 around
    // the x-25 tick. More than three inverted pixels there means a digit was drawn, without tying
    // the test to the exact glyph shapes.
    for (int y = RulerY + 1; y < 43; ++y)
        for (int x = 18; x < 34; ++x)
            if (barPixel(x, y) == InvertColor(GradientColor(Orange, platform::Black, x, 1)))
                ++inverted;
    EXPECT_GT(inverted, 3);

    // A click on the bar picks what it shows.
    QTest::mouseClick(picker.lbColor, Qt::LeftButton, {}, QPoint(0, 5));
    // A click at x 0 picks the gradient's first step, which is the orange it started from.
    EXPECT_EQ(picker.currentColour(), Orange);
    EXPECT_EQ(barPixel(200, 10), Orange); // the bar is plain again
}

TEST_F(PickerTest, GradientFollowsThePrecision) {
    // opModify[2] is the web-safe precision; its ColorStep of 51 is checked in the picker tests.
    QTest::mouseClick(picker.opModify[2], Qt::LeftButton);
    QTest::mouseClick(picker.pcSmall[3], Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
    for (int x = 0; x < 256; x += 5) {
        const Colour p = barPixel(x, 5);
        // Every sampled red is a multiple of 51, so the drawn gradient is quantised to the
        // precision and not only the picked colour.
        EXPECT_EQ(platform::red(p) % 51, 0) << x;
    }
}

TEST_F(PickerTest, PaletteAreaOpensAndCloses) {
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    // Width() reports the width in the units of OpenWidth. The widget's pixel width is that value
    // over 15, less 6: 9200/15 is 613 with integer division, so 607.
    EXPECT_EQ(picker.Width(), frmColorPicker::OpenWidth);
    EXPECT_EQ(picker.width(), 9200 / 15 - 6);
    EXPECT_EQ(picker.btPalette->text(), QStringLiteral("关闭色谱区"));
    // Open, the hue strip lies wholly inside the window.
    EXPECT_GT(picker.width(), picker.pcVertical->geometry().right());
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    EXPECT_EQ(picker.Width(), frmColorPicker::ClosedWidth);
    EXPECT_EQ(picker.btPalette->text(), QStringLiteral("色谱区"));
    // Closed, the palette area starts beyond the window's right edge.
    EXPECT_LT(picker.width(), picker.pcMain->x()); // the area is out of the window
}

TEST_F(PickerTest, TintSquareIsRedrawnOnReopeningOnlyForKindZero) {
    typeAndEnter(0, "33023");
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    QTest::mouseClick(picker.opPal[0], Qt::LeftButton);
    // In the tint square, the top-right corner is the pure colour, the top-left is white and the
    // bottom-right is black.
    EXPECT_EQ(areaPixel(255, 0), Orange);
    EXPECT_EQ(areaPixel(0, 0), platform::White);
    EXPECT_EQ(areaPixel(255, 255), platform::Black);
    // A sparse sample, every 51 rows and every 37 columns, is checked against TintSquarePixel at
    // step 1.
    for (int y = 0; y < 256; y += 51)
        for (int x = 0; x < 256; x += 37)
            EXPECT_EQ(areaPixel(x, y), TintSquarePixel(Orange, x, y, 1));
    // x 258 lies outside the 256-pixel square, so it shows the surface background.
    EXPECT_EQ(areaPixel(258, 10), picker.pcMain->surface.backColor);

    // Closed, the square is left alone; reopened, it follows the current colour.
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    // A colour entered while the area is closed leaves the square holding orange.
    typeAndEnter(2, "10,20,200");
    EXPECT_EQ(areaPixel(255, 0), Orange);
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    EXPECT_EQ(areaPixel(255, 0), platform::rgb(10, 20, 200));

    // With the named grid showing, reopening changes nothing.
    QTest::mouseClick(picker.opPal[2], Qt::LeftButton);
    // copy() takes a deep snapshot, so later drawing on the surface cannot change the image it is
    // compared against.
    const QImage grid = picker.pcMain->surface.image().copy();
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    typeAndEnter(2, "1,2,3");
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    EXPECT_EQ(picker.pcMain->surface.image(), grid);
}

// Changing the precision redraws a shown square quantised to 51. The corner (200,100,50) becomes
// (153,51,0), each channel floored to a multiple of 51: 200→153, 100→51, 50→0.
TEST_F(PickerTest, PrecisionRedrawsAShownTintSquareWithoutReshowingTheColour) {
    typeAndEnter(2, "200,100,50");
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    QTest::mouseClick(picker.opPal[0], Qt::LeftButton);
    QTest::mouseClick(picker.opModify[2], Qt::LeftButton);
    EXPECT_EQ(areaPixel(255, 0), platform::rgb(153, 51, 0));
    EXPECT_EQ(areaPixel(100, 100), TintSquarePixel(platform::rgb(200, 100, 50), 100, 100, 51));
    // The text boxes and the current colour keep the exact 200,100,50; only the square is redrawn.
    EXPECT_EQ(picker.txCol[2]->text(), "200,100,50");
    EXPECT_EQ(picker.currentColour(), platform::rgb(200, 100, 50));
}

TEST_F(PickerTest, UnwritableTemporaryFolderLeavesThePaletteAreaAsItWas) {
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    QTest::mouseClick(picker.opPal[0], Qt::LeftButton);
    const QImage before = picker.pcMain->surface.image().copy();
    // TMPDIR points at a folder that does not exist for the rest of the test, and square redraws
    // are expected to depend on it.
    testsupport::ScopedEnv tmpdir("TMPDIR", "/nonexistent/chromik/tmp");
    typeAndEnter(0, "33023");
    QTest::mouseClick(picker.opPal[0], Qt::LeftButton);
    // Neither re-selecting kind 0 nor a precision change may alter the area. The colour still
    // changes, and no message is shown.
    QTest::mouseClick(picker.opModify[1], Qt::LeftButton);
    EXPECT_EQ(picker.pcMain->surface.image(), before);
    EXPECT_EQ(picker.currentColour(), Orange);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(PickerTest, SystemGridOutlinesTheCurrentColourInWhite) {
    // Index 2, CC6600, is column 0, row 1: x 0..16, y 19..37 on the 260-pixel area.
    EXPECT_EQ(areaPixel(0, 25), platform::Black);
    typeAndEnter(1, "#CC6600");
    EXPECT_EQ(areaPixel(0, 25), platform::White);
    // x 8 is inside the cell, so the fill keeps CC6600 and only the edge turns white.
    EXPECT_EQ(areaPixel(8, 25), platform::rgb(0xCC, 0x66, 0x00));
    typeAndEnter(1, "#CC6601"); // no cell has it: every outline is black again
    EXPECT_EQ(areaPixel(0, 25), platform::Black);
}

// The grids against a plain drawing of the same cells with the surface's own filled and
// outlined boxes.
QImage referenceGrid(const platform::Surface& like, int columns, int rows, bool byColumn, int count,
                     Colour (*colourOf)(int), Colour k) {
    // A fresh surface of the same size and background, so the reference holds nothing but the
    // cells drawn below.
    platform::Surface area(like.width(), like.height(), like.backColor);
    // Cell edges come from fractional sizes rounded half to even. On a 260-pixel width with 16
    // columns a cell is 16.25 wide, so column 1 runs from RoundHalfEven(16.25)=16 to
    // RoundHalfEven(32.5)=32.
    const double cw = area.width() / double(columns);
    const double ch = area.height() / double(rows);
    for (int j = 1; j <= count; ++j) {
        // byColumn fills each column top to bottom. With 14 rows, j 15 lands in column 1 row 0.
        // Row-major with 12 columns puts j 13 in column 0 row 1.
        const int col = byColumn ? (j - 1) / rows : (j - 1) % columns;
        const int row = byColumn ? (j - 1) % rows : (j - 1) / columns;
        const int x1 = platform::RoundHalfEven(cw * col),
                  x2 = platform::RoundHalfEven(cw * (col + 1));
        const int y1 = platform::RoundHalfEven(ch * row),
                  y2 = platform::RoundHalfEven(ch * (row + 1));
        // Each cell is filled first and then outlined over the same box. The outline is white only
        // where the cell's colour equals k.
        area.foreColor = colourOf(j);
        area.Box(x1, y1, x2, y2, true);
        area.foreColor = colourOf(j) == k ? platform::White : platform::Black;
        area.Box(x1, y1, x2, y2, false);
    }
    return area.image();
}

// Indexes NamedColors() directly with j, which runs from 1, so entry 0 is never drawn.
Colour namedColourOf(int j) {
    return chromik::NamedColors()[j].value;
}

TEST_F(PickerTest, GridsMatchAPlainDrawingOfTheirCells) {
    // A reference to the live surface, so area.image() reflects each Draw call made after it.
    const platform::Surface& area = picker.pcMain->surface;
    // NoColour comes back after white and after CC6600, so each redraw must also clear an outline
    // drawn white before.
    for (Colour k : {platform::NoColour, platform::White, platform::rgb(0xCC, 0x66, 0x00),
                     platform::NoColour, platform::Black}) {
        picker.DrawSystemGrid(k);
        // 16 columns by 14 rows gives 224 cells, all drawn column by column.
        EXPECT_EQ(area.image(), referenceGrid(area, 16, 14, true, 224, chromik::SystemColorGrid, k))
            << "system grid, outlined " << k;
    }
    for (Colour k :
         {platform::NoColour, platform::rgb(0xF0, 0xF8, 0xFF), platform::rgb(0x9A, 0xCD, 0x32)}) {
        picker.DrawNamedGrid(k);
        // 12 by 12 gives 144 cells, but only 140 are drawn, row by row.
        EXPECT_EQ(area.image(), referenceGrid(area, 12, 12, false, 140, namedColourOf, k))
            << "named grid, outlined " << k;
    }
}

TEST_F(PickerTest, NamedGridFillsRowByRowAndLeavesTheLastFourCells) {
    QTest::mouseClick(picker.opPal[2], Qt::LeftButton);
    const auto names = chromik::NamedColors();
    // Cells are 260/12, about 21.7 pixels wide, so x 10 falls in cell 1 and x 32 in cell 2.
    EXPECT_EQ(areaPixel(10, 10), names[1].value);                     // aliceblue, row 0
    EXPECT_EQ(areaPixel(32, 10), names[2].value);                     // antiquewhite beside it
    EXPECT_EQ(areaPixel(10, 32), names[13].value);                    // row 1 starts with entry 13
    // x 185 is column 8 and y 250 is row 11, giving cell 11*12+8+1 = 141, one past the last drawn.
    EXPECT_EQ(areaPixel(185, 250), picker.pcMain->surface.backColor); // cell 141 not drawn
    EXPECT_EQ(areaPixel(0, 10), platform::Black);
    typeAndEnter(1, "#F0F8FF");
    // The names list follows the entered colour.
    EXPECT_EQ(picker.cbWeb->currentText(), "aliceblue");
    EXPECT_EQ(areaPixel(0, 10), platform::White);
    // A click picks a cell; with Shift it draws the gradient to it.
    QTest::mouseClick(picker.pcMain, Qt::LeftButton, {}, QPoint(32, 10));
    EXPECT_EQ(picker.currentColour(), names[2].value);
    // The Shift-click draws a gradient from the previous colour, cell 2, to the clicked cell 13,
    // and makes the clicked cell current.
    QTest::mouseClick(picker.pcMain, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 32));
    EXPECT_EQ(picker.currentColour(), names[13].value);
    EXPECT_EQ(barPixel(0, 5), names[2].value);
    EXPECT_EQ(barPixel(255, 5), names[13].value);
}

TEST_F(PickerTest, DraggingOverThePaletteAreaFollowsThePointerUntilRelease) {
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    // The area opens on the system grid, whose rows are 260/14, about 18.6 pixels high. The press
    // at y 8 picks index 1, and the move to y 28, in row 1, picks index 2.
    QTest::mousePress(picker.pcMain, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(picker.currentColour(), chromik::SystemColorGrid(1));
    QTest::mouseMove(picker.pcMain, QPoint(8, 28));
    EXPECT_EQ(picker.currentColour(), chromik::SystemColorGrid(2));
    QTest::mouseRelease(picker.pcMain, Qt::LeftButton, {}, QPoint(8, 28));
    // After the release, moving the pointer no longer picks.
    QTest::mouseMove(picker.pcMain, QPoint(8, 48));
    EXPECT_EQ(picker.currentColour(), chromik::SystemColorGrid(2));
}

TEST_F(PickerTest, HueStripPicksOnReleaseAndShiftDrawsAGradient) {
    // Hue strip: row 0 is red and row 86 is blue, and a single row down already shifts blue by 6.
    QTest::mouseClick(picker.pcVertical, Qt::LeftButton, {}, QPoint(5, 0));
    EXPECT_EQ(picker.currentColour(), platform::rgb(255, 0, 0));
    QTest::mouseClick(picker.pcVertical, Qt::LeftButton, {}, QPoint(5, 86));
    EXPECT_EQ(picker.currentColour(), platform::rgb(0, 0, 255));
    QTest::mouseClick(picker.pcVertical, Qt::LeftButton, {}, QPoint(5, 1));
    EXPECT_EQ(picker.currentColour(), platform::rgb(255, 0, 6));
    // A Control-click draws a gradient from the previous colour to the clicked one.
    QTest::mouseClick(picker.pcVertical, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 86));
    EXPECT_EQ(picker.currentColour(), platform::rgb(0, 0, 255));
    EXPECT_EQ(barPixel(0, 5), platform::rgb(255, 0, 6));
    EXPECT_EQ(barPixel(255, 5), platform::rgb(0, 0, 255));
    // With the tint square selected, the square follows the clicked colour.
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    QTest::mouseClick(picker.opPal[0], Qt::LeftButton);
    // With tint square kind 0 shown, a hue pick redraws the square from the picked colour.
    QTest::mouseClick(picker.pcVertical, Qt::LeftButton, {}, QPoint(5, 0));
    EXPECT_EQ(areaPixel(255, 0), platform::rgb(255, 0, 0));
}

TEST_F(PickerTest, ScreenPickPreviewsOnMoveAndPicksOnClick) {
    const Colour left = platform::rgb(12, 200, 77);
    const Colour right = platform::rgb(250, 3, 130);
    int captures = 0;
    bool visibleDuringCapture = true;
    // Replaces the desktop grab with an 800×800 image, left half `left` and right half `right`. It
    // counts calls and records whether the pick window was visible at the moment of capture.
    picker.captureDesktop = [&] {
        ++captures;
        visibleDuringCapture = picker.screenWindow()->isVisible();
        QImage desktop(800, 800, QImage::Format_RGB32);
        desktop.fill(QColor::fromRgb(platform::toQRgb(left)));
        for (int y = 0; y < 800; ++y)
            for (int x = 400; x < 800; ++x)
                desktop.setPixel(x, y, platform::toQRgb(right));
        return desktop;
    };
    QTest::mouseClick(picker.btPick, Qt::LeftButton);
    chromik::frmScreen* screen = picker.screenWindow();
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(captures, 1);
    // The pick window is still hidden during the grab, so it cannot appear in its own picture.
    EXPECT_FALSE(visibleDuringCapture);
    EXPECT_FALSE(picker.btPick->isEnabled());
    // Picture1 covers the whole pick window.
    EXPECT_EQ(screen->Picture1->geometry(), QRect(QPoint(0, 0), screen->size()));

    // Moving over the frozen picture previews the colour under the pointer without ending the
    // pick.
    QTest::mouseMove(screen->Picture1, QPoint(100, 100));
    EXPECT_EQ(picker.currentColour(), left);
    QTest::mouseClick(picker.btPick, Qt::LeftButton); // disabled: no second pick
    EXPECT_EQ(captures, 1);
    EXPECT_TRUE(screen->isVisible());

    // A click in the right half picks `right`, ends the pick, hides the pick window and enables
    // the button again.
    QTest::mouseClick(screen->Picture1, Qt::LeftButton, {}, QPoint(600, 300));
    EXPECT_EQ(picker.currentColour(), right);
    EXPECT_TRUE(picker.btPick->isEnabled());
    EXPECT_FALSE(screen->isVisible());
    // The hex box shows rgb(250,3,130) as #FA0382.
    EXPECT_EQ(picker.txCol[1]->text(), "#FA0382");
}

// btExit closes the pick window along with the picker.
TEST_F(PickerTest, ClosingThePickerClosesThePickWindow) {
    QTest::mouseClick(picker.btPick, Qt::LeftButton);
    ASSERT_TRUE(picker.screenWindow()->isVisible());
    QTest::mouseClick(picker.btExit, Qt::LeftButton);
    EXPECT_FALSE(picker.screenWindow()->isVisible());
    EXPECT_FALSE(picker.isVisible());
}

} // namespace
