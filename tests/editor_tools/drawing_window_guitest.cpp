// The drawing parts wired into the main window: strokes and shapes with both buttons through the
// real canvas on every icon size, the tool buttons with their pointers and the picker's return,
// the select tool and the Edit menu with its enabling rules, FrmPaste, and the undo points.

#include "editor/canvas_expectation.h"
#include "editor/tools/tool_table.h"
#include "gdi_expectation.h"
#include "platform/clipboard.h"
#include "window_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace toolstest;
using platform::Black;
using platform::Colour;
using platform::White;

// The same low-byte-red order as the rest of the editor: 0x0000FF is red and 0x00FF00 green.
constexpr Colour Red = 0x0000FF;
constexpr Colour Green = 0x00FF00;
namespace clip = platform::clipboard;

// Clears the system clipboard after every test, before the base teardown, so a bitmap left by one
// test cannot enable Paste in the next.
class DrawingWindow : public WindowFixture {
protected:
    void TearDown() override {
        clip::clear();
        WindowFixture::TearDown();
    }
    // canvasDifference returns an empty string when the canvas matches the planes, so a failure
    // prints the first difference it found.
    void expectCanvasShowsPlanes() {
        EXPECT_EQ(editortest::canvasDifference(doc.PicMain, doc.PicMask, doc.PicImage, cell()),
                  QString());
    }
};

// Runs the same pencil, line and solid-rectangle strokes on each of the three icon sizes, then
// checks the planes, the canvas, the undo count and the position read-out.
TEST_F(DrawingWindow, StrokesAndShapesOfBothButtonsReachThePlanesOnEverySize) {
    load();
    for (int size = 0; size < 3; ++size) {
        SCOPED_TRACE(size);
        editor().MnuIconSize_Click(size);
        doc.Modified = false;
        const int s = doc.IconSize;
        ASSERT_EQ(editor().UndoRedo.UndoStack.size(), 1u) << "the new icon is the first snapshot";
        doc.DrawColor = {Red, Green};

        // Pencil, left button: three cells.
        EXPECT_EQ(doc.CurrentTool, lumisk::ToolPencil);
        // centre(s - 1, 3) is the last column, so the pencil is tested at the right edge of every
        // size.
        stroke(canvas(), 1, {centre(1, 1), centre(2, 1), centre(s - 1, 3)});
        // Line, right button: a horizontal run in the right colour.
        clickTool(lumisk::ToolLine);
        // The line runs from the press to the release point; the release is at (4, 5), so cells 0
        // to 4 of row 5 turn green and (5, 5) stays black.
        stroke(canvas(), 2, {centre(0, 5), centre(3, 6), centre(4, 5)});
        // Solid rectangle, left button, dragged up-left.
        clickTool(lumisk::ToolSolidRectangle);
        // Dragging up-left from (6, 9) to (5, 8) still fills both corners, giving the 2 by 2 block
        // of cells 5 to 6 by 8 to 9.
        stroke(canvas(), 1, {centre(6, 9), centre(5, 8)});

        for (const QPoint cellAt : {QPoint(1, 1), QPoint(2, 1), QPoint(s - 1, 3)}) {
            EXPECT_EQ(doc.PicImage.GetPixel(cellAt.x(), cellAt.y()), Red);
            EXPECT_EQ(doc.PicMask.GetPixel(cellAt.x(), cellAt.y()), Black);
        }
        for (int i = 0; i <= 4; ++i)
            EXPECT_EQ(doc.PicImage.GetPixel(i, 5), Green) << i;
        EXPECT_EQ(doc.PicImage.GetPixel(5, 5), Black);
        for (int j = 8; j <= 9; ++j)
            for (int i = 5; i <= 6; ++i)
                EXPECT_EQ(doc.PicImage.GetPixel(i, j), Red);
        // Four snapshots: the new icon plus one for each of the three strokes.
        EXPECT_EQ(editor().UndoRedo.UndoStack.size(), 4u);
        EXPECT_TRUE(doc.Modified);
        expectCanvasShowsPlanes();
        EXPECT_TRUE(doc.Readouts.Size.isEmpty());
        // The position read-out follows the pointer.
        moveTo(canvas(), centre(s - 1, 0));
        // The vertical coordinate is padded to two digits, so with s = 32 the read-out must be
        // "31, 00".
        EXPECT_EQ(doc.Readouts.Position, QStringLiteral("%1, 00").arg(s - 1));
        // Cleared so the next size change raises no save question.
        doc.Modified = false;
    }
}

// Every tool in the list, with both buttons and both colour sets, on every size, is compared
// against the same stroke drawn with the surface's own line, box and ellipse calls.
TEST_F(DrawingWindow, TableOfStrokesAndShapesOfBothButtonsThroughTheCanvas) {
    load();
    const int tools[] = {1, 2, 5, 6, 7, 8, 9, 10, 11};
    // Each set makes one button's colour transparent, so across the two sets every button draws
    // once opaque and once transparent, and the filled shapes also fill with the other button's
    // colour.
    const std::array<Colour, 2> colourSets[] = {{Red, lumisk::TransparentMark},
                                                {lumisk::TransparentMark, Green}};
    for (int size = 0; size < 3; ++size) {
        doc.Modified = false; // no save question on the way to the next size
        editor().MnuIconSize_Click(size);
        const int s = doc.IconSize;
        for (int tool : tools)
            for (int button = 1; button <= 2; ++button)
                for (const auto& colours : colourSets) {
                    SCOPED_TRACE(testing::Message()
                                 << "size " << s << " tool " << tool << " button " << button
                                 << " colours " << colours[0] << "/" << colours[1]);
                    // Each case starts from the same striped planes; RefreshViews repaints the
                    // window from them before the stroke.
                    StripedDocument(doc);
                    editor().RefreshViews();
                    clickTool(tool);
                    doc.DrawColor = colours;
                    // The left button drags down-right, the right one up-left.
                    const QPoint from = button == 1 ? QPoint(1, 2) : QPoint(s - 3, s - 2);
                    const QPoint to = button == 1 ? QPoint(s - 2, s - 5) : QPoint(2, 1);
                    // The expectation is built from the document before the stroke, with the
                    // colours just set.
                    const Expectation want =
                        drawnWithGdi(doc, tool, button, from.x(), from.y(), to.x(), to.y());
                    const size_t snapshots = editor().UndoRedo.UndoStack.size();
                    stroke(canvas(), button, {centre(from.x(), from.y()), centre(to.x(), to.y())});
                    EXPECT_EQ(editortest::cornerDifference(doc.PicMask, want.mask, s), QString())
                        << "mask";
                    EXPECT_EQ(editortest::cornerDifference(doc.PicImage, want.image, s), QString())
                        << "colour";
                    expectCanvasShowsPlanes();
                    EXPECT_EQ(editor().UndoRedo.UndoStack.size(), snapshots + 1);
                    // Stops at the first failing case out of the 108 (3 sizes, 9 tools, 2 buttons,
                    // 2 colour sets), since later cases would repeat it.
                    if (HasFailure()) return;
                }
    }
}

TEST_F(DrawingWindow, MiddleAndDoubleButtonPressesAreIgnored) {
    load();
    doc.DrawColor = {Red, Green};
    const QImage mask = doc.PicMask.image().copy();
    // Button 4, the middle button, must change no plane and add no snapshot.
    stroke(canvas(), 4, {centre(2, 2), centre(5, 5)});
    EXPECT_EQ(doc.PicMask.image(), mask);
    EXPECT_EQ(editor().UndoRedo.UndoStack.size(), 1u);

    // Left held, right pressed and released meanwhile, then the left released.
    moveTo(canvas(), centre(2, 2));
    press(canvas(), 1, centre(2, 2));
    // A right press and release while the left button is held draw nothing, and the left stroke
    // still ends with one snapshot.
    QTest::mousePress(canvas(), Qt::RightButton, {}, centre(3, 3));
    QTest::mouseRelease(canvas(), Qt::RightButton, {}, centre(3, 3));
    release(canvas(), 1, centre(2, 2));
    EXPECT_EQ(doc.PicImage.GetPixel(2, 2), Red);
    EXPECT_EQ(doc.PicImage.GetPixel(3, 3), Black) << "the right press drew nothing";
    EXPECT_EQ(editor().UndoRedo.UndoStack.size(), 2u) << "one stroke, one snapshot";
}

TEST_F(DrawingWindow, ToolButtonsSetThePointerAndThePickerReturnsToThePreviousTool) {
    load();
    // The canvas uses a pixmap cursor; the pencil's pixmap is kept to show that the ellipse tool
    // changes it.
    EXPECT_EQ(canvas()->cursor().shape(), Qt::BitmapCursor);
    const QPixmap pencil = canvas()->cursor().pixmap();
    clickTool(lumisk::ToolEllipse);
    EXPECT_EQ(doc.CurrentTool, lumisk::ToolEllipse);
    // PreviousTool keeps the tool in use before the last one, which is where the picker returns.
    EXPECT_EQ(doc.PreviousTool, lumisk::ToolPencil);
    EXPECT_NE(canvas()->cursor().pixmap().toImage(), pencil.toImage());

    clickTool(lumisk::ToolPicker);
    EXPECT_TRUE(editor().OptTool[lumisk::ToolPicker]->isChecked());
    doc.PicImage.SetPixelV(4, 4, Red);
    doc.PicMask.SetPixelV(4, 4, Black);
    // The picker reads the opaque red pixel into the right colour, switches the tool buttons back
    // to the ellipse, and adds no snapshot.
    stroke(canvas(), 2, {centre(4, 4)});
    EXPECT_EQ(doc.DrawColor[1], Red);
    EXPECT_EQ(doc.CurrentTool, lumisk::ToolEllipse);
    EXPECT_TRUE(editor().OptTool[lumisk::ToolEllipse]->isChecked());
    EXPECT_FALSE(editor().OptTool[lumisk::ToolPicker]->isChecked());
    EXPECT_EQ(editor().UndoRedo.UndoStack.size(), 1u);

    // Over its selection the select tool shows the move pointer.
    clickTool(lumisk::ToolSelect);
    const QImage select = canvas()->cursor().pixmap().toImage();
    // After the selection is dragged from (25,25) to (70,70), the pointer changes over it at
    // (40,40) and returns to the select pointer at (200,200), outside it.
    stroke(canvas(), 1, {QPoint(25, 25), QPoint(70, 70)});
    moveTo(canvas(), QPoint(40, 40));
    const QImage inside = canvas()->cursor().pixmap().toImage();
    EXPECT_NE(inside, select);
    moveTo(canvas(), QPoint(200, 200));
    EXPECT_EQ(canvas()->cursor().pixmap().toImage(), select);
}

// A right drag from cell (3,3) to (10,4) moves the selection by 7 cells across and 1 down, leaving
// it floating. Choosing another tool puts it down: red lands at (10,4), and the cell it left turns
// transparent.
TEST_F(DrawingWindow, SwitchingToolsCommitsAndTheSelectionMovesWithTheRightButton) {
    load();
    doc.DrawColor = {Red, Green};
    stroke(canvas(), 1, {centre(3, 3)});
    clickTool(lumisk::ToolSelect);
    stroke(canvas(), 1, {QPoint(3 * 12 + 1, 3 * 12 + 1), QPoint(5 * 12 + 1, 5 * 12 + 1)});
    ASSERT_TRUE(doc.SelectionPlaced);
    stroke(canvas(), 2, {centre(3, 3), centre(10, 4)});
    EXPECT_TRUE(doc.SelectionFloating);
    const size_t snapshots = editor().UndoRedo.UndoStack.size();
    clickTool(lumisk::ToolPencil);
    EXPECT_FALSE(doc.SelectionFloating);
    EXPECT_EQ(doc.PicImage.GetPixel(10, 4), Red);
    EXPECT_EQ(doc.PicMask.GetPixel(3, 3), White);
    EXPECT_EQ(editor().UndoRedo.UndoStack.size(), snapshots + 1);
    expectCanvasShowsPlanes();
}

TEST_F(DrawingWindow, EditMenuEnablesItsItemsAsItOpensAndTheDeleteKeyWorks) {
    load();
    QMenu* menu = editor().Submenu(QStringLiteral("MnuEdit"));
    ASSERT_NE(menu, nullptr);
    auto enabled = [&](int index) {
        return editor().MenuItem(QStringLiteral("MnuEditAction(%1)").arg(index))->isEnabled();
    };
    clip::clear();
    // The items are enabled as the menu opens, so they are checked while it is shown and hidden
    // afterwards.
    menu->popup(QPoint(0, 0));
    // With no selection and an empty clipboard, only item 10 (select all) is enabled.
    for (int index : {3, 4, 5, 6, 7, 9})
        EXPECT_FALSE(enabled(index)) << index;
    EXPECT_TRUE(enabled(10));
    menu->hide();

    edit(10); // select all
    EXPECT_TRUE(doc.SelectionPlaced);
    EXPECT_TRUE(editor().OptTool[lumisk::ToolSelect]->isChecked());
    // Only a bitmap's presence on the clipboard matters here; this 2 by 2 image is never pasted.
    clip::setBitmap(QImage(2, 2, QImage::Format_RGB32));
    menu->popup(QPoint(0, 0));
    for (int index : {3, 4, 5, 6, 7, 9, 10})
        EXPECT_TRUE(enabled(index)) << index;
    menu->hide();

    // Del deletes the whole-icon selection.
    doc.PicMask.Cls();
    doc.PicImage.Cls();
    doc.PicMask.SetPixelV(0, 0, Black);
    editor().activateWindow();
    QTest::keyClick(&editor(), Qt::Key_Delete);
    EXPECT_FALSE(doc.SelectionPlaced);
    EXPECT_EQ(doc.PicMask.GetPixel(0, 0), White);
}

// A 40 by 20 picture is larger than the 32-pixel icon, so each paste opens FrmPaste. Keeping the
// shape scales 40 by 20 by 32/40 to 32 by 16, shrinking gives 32 by 32, and cancelling leaves no
// paste.
TEST_F(DrawingWindow, FrmPasteAsksAboutLargePicturesAndItsAnswersShrinkThem) {
    load();
    QImage picture(40, 20, QImage::Format_RGB32);
    // qRgb(0, 0, 255) is blue in Qt's order, which the document holds as 0xFF0000.
    picture.fill(qRgb(0, 0, 255));

    struct Case {
        const char* name;
        std::function<void(lumisk::FrmPaste*)> answer;
        QSize size; // empty: cancelled
    };
    const Case cases[] = {
        {"keep shape",
         [](lumisk::FrmPaste* d) {
             QTest::mouseClick(d->OptPaste[1], Qt::LeftButton);
             QTest::mouseClick(d->CmdOk, Qt::LeftButton);
         },
         QSize(32, 16)},
        {"shrink", [](lumisk::FrmPaste* d) { QTest::mouseClick(d->CmdOk, Qt::LeftButton); },
         QSize(32, 32)},
        {"Esc confirms", [](lumisk::FrmPaste* d) { QTest::keyClick(d, Qt::Key_Escape); },
         QSize(32, 32)},
        {"cancel", [](lumisk::FrmPaste* d) { QTest::mouseClick(d->CmdCancel, Qt::LeftButton); },
         QSize()},
        {"close box", [](lumisk::FrmPaste* d) { d->close(); }, QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit(10); // a placed selection, which a cancelled paste must keep
        ASSERT_TRUE(doc.SelectionPlaced);
        clip::setBitmap(picture);
        bool shown = false;
        // The handler is registered before edit(5), because the dialog is shown during that call
        // and is answered from inside the handler.
        whenShown<lumisk::FrmPaste>([&](lumisk::FrmPaste* dialog) {
            shown = true;
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("粘贴方式"));
            EXPECT_EQ(dialog->LblMessage->text(), QStringLiteral("剪贴板的图片文件太大."));
            EXPECT_EQ(dialog->FraChoice->title(), QStringLiteral("请选择一个方式"));
            EXPECT_EQ(dialog->OptPaste[0]->text(), QStringLiteral("缩小覆盖"));
            EXPECT_EQ(dialog->OptPaste[1]->text(), QStringLiteral("缩小覆盖（保持外形）"));
            EXPECT_TRUE(dialog->OptPaste[0]->isChecked());
            EXPECT_EQ(dialog->CmdCancel->text(), QStringLiteral("取消"));
            EXPECT_EQ(dialog->CmdOk->text(), QStringLiteral("确定"));
            EXPECT_EQ(dialog->size(), QSize(207 - 6, 154 - 6 - 19));
            // The choice is reset to -1 before the dialog shows, so closing it without a choice
            // counts as cancelled.
            EXPECT_EQ(editor().Paste.PasteChoice, -1) << "opening the dialog cancels first";
            c.answer(dialog);
        });
        edit(5);
        EXPECT_TRUE(shown);
        if (c.size.isEmpty()) {
            EXPECT_EQ(editor().Paste.PasteChoice, -1);
            EXPECT_TRUE(doc.SelectionPlaced);
            // After a cancel, the placed select-all stays: 32 cells of 12 pixels cover 0 to 384 on
            // both axes.
            EXPECT_EQ(doc.SelectionRect, (lumisk::SelectionRectangle{0, 0, 384, 384}));
        } else {
            EXPECT_TRUE(doc.SelectionFloating);
            EXPECT_EQ(QSize(doc.PicSelImage.width(), doc.PicSelImage.height()), c.size);
            EXPECT_EQ(doc.PicSelImage.GetPixel(0, 0), 0xFF0000);
        }
        // edit(9) ends each case's selection before the next case selects all again.
        edit(9);
    }
    // A picture of the icon's size needs no question.
    clip::setBitmap(picture.copy(0, 0, 32, 20));
    edit(5);
    EXPECT_TRUE(doc.SelectionFloating);
    EXPECT_EQ(doc.PicSelImage.width(), 32);
}

} // namespace
