// The colour pickers of the main window: the spectrum, the grey ramp, the sixteen swatches and
// the transparent chooser, pressed and dragged with either button.

#include "editor/document/pickers.h"
#include "window_fixture.h"

namespace {

using namespace toolstest;
using platform::Colour;
using platform::White;

// Fixture with two helpers for the picker tests: one maps a point of a picker's client area to
// widget coordinates, the other looks for hatching on a colour chip.
class ColourPickers : public WindowFixture {
protected:
    // A point of a picker's client area in widget coordinates (inside its frame).
    static QPoint at(lumisk::SurfaceView* view, int x, int y) {
        // Both axes move by the view's border width, so with a border of 2 the client point (10,
        // 20) is sent to the widget as (12, 22).
        return QPoint(x, y) + QPoint(view->borderWidth(), view->borderWidth());
    }
    // Scans only the top-left 23 by 12 pixels and returns at the first black pixel it finds, so a
    // chip filled with any single non-black colour reports false.
    static bool hatched(const platform::Surface& chip) {
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 23; ++x)
                if (chip.GetPixel(x, y) == platform::Black) return true;
        return false;
    }
};

// The left button takes the spectrum pixel under the pointer on press and again on every move
// while held, mirrors it into the left chip, and clamps points outside the picker to its border.
TEST_F(ColourPickers, DraggingOnTheSpectrumFollowsItsPixelsAndStopsAtItsEdge) {
    load();
    lumisk::SurfaceView* pal = editor().PicPal;
    press(pal, 1, at(pal, 10, 20));
    EXPECT_EQ(doc.DrawColor[0], doc.PicPal.GetPixel(10, 20));
    // The points include the corner (0, 0), so the clamping checks below start from colours
    // already seen inside.
    for (const QPoint p : {QPoint(30, 100), QPoint(50, 334), QPoint(0, 0), QPoint(25, 200)}) {
        moveTo(pal, at(pal, p.x(), p.y()));
        EXPECT_EQ(doc.DrawColor[0], doc.PicPal.GetPixel(p.x(), p.y()));
        // (5, 5) is a pixel inside the left chip, which is repainted in the picked colour after
        // each move.
        EXPECT_EQ(doc.PicLeft.GetPixel(5, 5), doc.DrawColor[0]);
    }
    // Beyond the edge the colour is the edge's, where a confined pointer stops.
    moveTo(pal, at(pal, 80, 400));
    EXPECT_EQ(doc.DrawColor[0], doc.PicPal.GetPixel(50, 334));
    moveTo(pal, at(pal, -30, -8));
    // (-30, -8) lies before both edges, and the colour expected is the one at (0, 0).
    EXPECT_EQ(doc.DrawColor[0], doc.PicPal.GetPixel(0, 0));
    release(pal, 1, at(pal, 0, 0));
    EXPECT_EQ(doc.DrawColor[1], White) << "the right colour is untouched";
    // Picking a colour is not an edit: the document stays unmodified and the undo stack keeps only
    // the new icon's snapshot.
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(editor().UndoRedo.UndoStack.size(), 1u);
}

TEST_F(ColourPickers, GreyRampEndsAndSwatchesByIntegerDivision) {
    load();
    lumisk::SurfaceView* grey = editor().PicGreyPal;
    // A one-point stroke with the right button at the far right of the ramp sets the right colour
    // to white, and the left button at the bottom-left sets black.
    stroke(grey, 2, {at(grey, 91, 10)});
    EXPECT_EQ(doc.DrawColor[1], 0xFFFFFF);
    stroke(grey, 1, {at(grey, 0, 31)});
    EXPECT_EQ(doc.DrawColor[0], 0x000000);

    lumisk::SurfaceView* mini = editor().PicMiniPal;
    struct Case {
        QPoint point;
        int button;
        Colour colour;
    };
    // The swatch index is (y / 13) * 4 + x / 24 with integer division, so (76, 17) gives 0 * 4 + 3
    // + 1 * 4 = 7, and (95, 51) gives 3 * 4 + 3 = 15.
    const Case cases[] = {
        {{3 * 24 + 4, 1 * 13 + 4}, 2, 0xC0C0C0}, // row 1, column 3: n = 7
        {{95, 51}, 1, 0xFFFFFF},                 // n = 15
        {{0, 0}, 2, 0x000000},                   // n = 0
        {{24, 12}, 1, 0x800000},                 // n = 1: red 0, green 0, blue 128
        {{24, 13}, 1, lumisk::MiniPalColours[5]},
    };
    for (const Case& c : cases) {
        clickExactly(mini, c.button, at(mini, c.point.x(), c.point.y()));
        // Button 1 writes DrawColor[0] and button 2 writes DrawColor[1].
        EXPECT_EQ(doc.DrawColor[c.button - 1], c.colour) << c.point.x() << "," << c.point.y();
    }
}

TEST_F(ColourPickers, MiddleButtonDoesNothing) {
    load();
    const auto colours = doc.DrawColor;
    // copy() takes a snapshot of the chip, so the comparison below is against the state before the
    // middle-button strokes.
    const QImage left = doc.PicLeft.image().copy();
    // Button 4 is the middle button; it goes to every picker, the spectrum with a drag, and must
    // leave both colours and the left chip as they were.
    stroke(editor().PicPal, 4, {at(editor().PicPal, 10, 10), at(editor().PicPal, 20, 40)});
    stroke(editor().PicScreen, 4, {at(editor().PicScreen, 10, 5)});
    stroke(editor().PicMiniPal, 4, {QPoint(30, 20)});
    EXPECT_EQ(doc.DrawColor, colours);
    EXPECT_EQ(doc.PicLeft.image(), left);
}

TEST_F(ColourPickers, TransparentThenGreyLeavesNoHatchOnTheChip) {
    load();
    // A right click on the screen picker sets the right colour to TransparentMark, which the chip
    // draws as black hatching on a white ground.
    stroke(editor().PicScreen, 2, {at(editor().PicScreen, 20, 6)});
    EXPECT_EQ(doc.DrawColor[1], lumisk::TransparentMark);
    EXPECT_TRUE(hatched(doc.PicRight));
    EXPECT_EQ(doc.PicRight.GetPixel(0, 0), White);

    lumisk::SurfaceView* grey = editor().PicGreyPal;
    stroke(grey, 2, {at(grey, 45, 10)});
    const Colour picked = doc.PicGreyPal.GetPixel(45, 10);
    EXPECT_EQ(doc.DrawColor[1], picked);
    // This checks 13 rows, one more than hatched() scans. ASSERT_EQ ends the test at the first
    // wrong pixel instead of reporting up to 299.
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 23; ++x)
            ASSERT_EQ(doc.PicRight.GetPixel(x, y), picked) << x << "," << y;

    // The chosen colours draw: transparent on the left now erases.
    stroke(editor().PicScreen, 1, {at(editor().PicScreen, 2, 2)});
    // A blue-free opaque pixel is planted at (2, 2) so the erase is visible: a transparent pixel
    // ends as white mask over black colour.
    doc.PicMask.SetPixelV(2, 2, platform::Black);
    doc.PicImage.SetPixelV(2, 2, 0x0000FF);
    stroke(canvas(), 1, {centre(2, 2)});
    EXPECT_EQ(doc.PicMask.GetPixel(2, 2), White);
    EXPECT_EQ(doc.PicImage.GetPixel(2, 2), platform::Black);
}

} // namespace
