// The charvo window driven the way a user does: drawing with the mouse, the tools, the depth
// selector, undo and redo, and the links.

#include "charpicture/ui/open_link.h"
#include "charvo_window_fixture.h"
#include "common/about_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

using namespace charvo;
using namespace charvotest;

namespace {

// The history opens with a single empty entry, which is why the first undo after a stroke whitens
// the grid. The RPos width is (level − 1) × (Bar width / 2) in integer steps: at level 3 with a
// Bar width of 101, that is 2 × 50 = 100.
TEST_F(WindowTest, OpensWithTheStartPictureThePenAndFullBlack) {
    EXPECT_EQ(window.windowTitle(), "VantorelASCII字符转换器 V1.0 Build 0310");
    EXPECT_EQ(state.grid, startGrid());
    EXPECT_EQ(state.history.entries(), QStringList{QString()});
    EXPECT_FALSE(window.MnuUndo->isEnabled());
    EXPECT_FALSE(window.MnuRedo->isEnabled());
    EXPECT_TRUE(window.Sh[0]->isVisible());
    EXPECT_FALSE(window.Sh[1]->isVisible());
    EXPECT_EQ(window.cTab->property("colour").toInt(), platform::Black);
    EXPECT_EQ(window.RPos->width(), window.Bar->width() / 2 * 2);
    EXPECT_EQ(window.Sfondo->size(), QSize(480, 240));
    EXPECT_EQ(window.FraPic->geometry(), QRect(8, 8, 517, 281));
    EXPECT_EQ(window.FraTools->size(), QSize(65, 201));
    EXPECT_EQ(window.FraDeep->size(), QSize(209, 49));
    EXPECT_EQ(window.minimumSize(), window.size());

    // What the surface shows: cell boxes in their depth colours.
    const QImage shown = window.Sfondo->grab().toImage();
    // Cells are 6 by 8 pixels, so cell (40, 3) centres at (243, 28), cell (0, 0) centres at (3,
    // 4), and x = 6 is the column between cells 0 and 1.
    EXPECT_EQ(shown.pixel(6 * 40 + 3, 8 * 3 + 4), 0xFF999999u);
    EXPECT_EQ(shown.pixel(3, 4), 0xFFFFFFFFu);
    EXPECT_EQ(shown.pixel(6, 4), 0xFFC0C0C0u); // the shared border
}

// The pen paints cells as the drag passes them, but a history entry appears only on release, so
// undo stays disabled until then.
TEST_F(WindowTest, PenDrawsADragAndTheMouseUpRecordsIt) {
    press(2, 1);
    moveTo(3, 1);
    moveTo(4, 2);
    EXPECT_FALSE(window.MnuUndo->isEnabled());
    release(4, 2);
    DepthGrid expected = startGrid();
    draw(expected, 2, 1, {"##", "  #"});
    draw(expected, 2, 2, {"  #"});
    EXPECT_EQ(state.grid, expected);
    EXPECT_EQ(state.history.HistoryIndex(), 1);
    EXPECT_TRUE(window.MnuUndo->isEnabled());

    // The right click is expected to leave (5, 5) at depth 0 without adding an entry. The
    // following undo therefore lands on index 0, and the redo brings back the stroke without that
    // change.
    click(5, 5, Qt::RightButton);
    EXPECT_EQ(state.grid.depth(5, 5), 0);
    // The first undo goes back past the start picture to the empty entry: a white grid.
    window.MnuUndo->trigger();
    EXPECT_EQ(countDepth(state.grid, 0), CellCount);
    EXPECT_FALSE(window.MnuUndo->isEnabled());
    EXPECT_TRUE(window.MnuRedo->isEnabled());
    window.MnuRedo->trigger();
    EXPECT_EQ(state.grid, expected);
    EXPECT_FALSE(window.MnuRedo->isEnabled());
}

// The ring covers columns 10–13 of rows 10–12 at depth 2, with (11, 11) and (12, 11) inside it.
// One press on Sposta[1] lowers the level from 3 to 2, which paints depth 1, so the fill reaches
// only the two inner cells.
TEST_F(WindowTest, FillInvertAndTheToolFrames) {
    window.NewGrid();
    draw(state.grid, 10, 10, {"####", "#  #", "####"});
    QTest::mousePress(window.Tool[1], Qt::LeftButton);
    EXPECT_EQ(state.StereoTool, FillTool);
    EXPECT_TRUE(window.Sh[1]->isVisible());
    EXPECT_FALSE(window.Sh[0]->isVisible());
    window.SpostaMouseDown(1); // grey
    click(11, 11);
    EXPECT_EQ(state.grid.depth(11, 11), 1);
    EXPECT_EQ(state.grid.depth(12, 11), 1);
    EXPECT_EQ(state.grid.depth(13, 11), 2);
    EXPECT_EQ(state.grid.depth(0, 0), 0);
    EXPECT_EQ(state.history.HistoryIndex(), 1); // the mouse-up after the fill adds nothing

    // Invert maps depth d to 2 − d: (0, 0) goes from 0 to 2, (10, 10) from 2 to 0, and the grey
    // (11, 11) stays at 1. It records one entry, taking the index from 1 to 2.
    const DepthGrid beforeInvert = state.grid;
    QTest::mouseClick(window.Tool[2], Qt::LeftButton);
    EXPECT_EQ(state.grid.depth(0, 0), 2);
    EXPECT_EQ(state.grid.depth(10, 10), 0);
    EXPECT_EQ(state.grid.depth(11, 11), 1);
    EXPECT_EQ(state.history.HistoryIndex(), 2);
    EXPECT_EQ(state.StereoTool, PenTool); // releasing on the invert tool brings the pen back
    EXPECT_TRUE(window.Sh[0]->isVisible());
    window.MnuUndo->trigger();
    EXPECT_EQ(state.grid, beforeInvert);
}

// Sposta[0] raises the level and Sposta[1] lowers it, clamped to 1..3. Four raises from 3 stay at
// 3, and after the double click four more lowers stop at 1, however many steps the double click
// counted for. Level 1 paints depth 0, so the click at (0, 0) leaves it white.
TEST_F(WindowTest, TheLevelStaysBetweenWhiteAndBlack) {
    for (int n = 0; n < 4; ++n)
        QTest::mousePress(window.Sposta[0], Qt::LeftButton);
    EXPECT_EQ(state.CurrentLevel, 3);
    QTest::mousePress(window.Sposta[1], Qt::LeftButton);
    EXPECT_EQ(state.CurrentLevel, 2);
    EXPECT_EQ(window.RPos->width(), window.Bar->width() / 2);
    EXPECT_EQ(window.cTab->property("colour").toInt(), 0x999999);
    QTest::mouseDClick(window.Sposta[1], Qt::LeftButton);
    for (int n = 0; n < 4; ++n)
        QTest::mousePress(window.Sposta[1], Qt::LeftButton);
    EXPECT_EQ(state.CurrentLevel, 1);
    EXPECT_EQ(window.RPos->width(), 0);
    EXPECT_EQ(window.cTab->property("colour").toInt(), platform::White);
    click(0, 0);
    EXPECT_EQ(state.grid.depth(0, 0), 0);
}

// The history index starts at 0 and reaches 1 from the one mouse-up on Sfondo, even though none of
// the three clicks changes the grid.
TEST_F(WindowTest, ClicksBesideTheGridDoNothing) {
    const DepthGrid before = state.grid;
    const QPoint corner = window.Sfondo->pos() - QPoint(3, 3);
    ASSERT_GE(corner.x(), 0);
    QTest::mouseClick(window.PicFrame, Qt::LeftButton, {}, corner);
    QTest::mouseClick(window.PicFrame, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(window.Sfondo, Qt::LeftButton, {}, QPoint(479, 239)); // the last pixels
    EXPECT_EQ(state.grid, before);
    EXPECT_EQ(state.history.HistoryIndex(), 1); // only Sfondo's mouse-up records
}

// MnuNew also undoes the earlier grey level and fill tool: the level returns to 3, the pen
// returns, and the bar is full width again.
TEST_F(WindowTest, NewGridWhitensAndResets) {
    window.SpostaMouseDown(1);
    click(1, 1);
    QTest::mousePress(window.Tool[1], Qt::LeftButton);
    window.MnuNew->trigger();
    EXPECT_EQ(countDepth(state.grid, 0), CellCount);
    EXPECT_EQ(state.CurrentLevel, 3);
    EXPECT_EQ(state.StereoTool, PenTool);
    EXPECT_FALSE(window.MnuUndo->isEnabled());
    EXPECT_EQ(window.RPos->width(), window.Bar->width() / 2 * 2);
}

TEST_F(WindowTest, MenusCarryTheirShortcuts) {
    EXPECT_EQ(window.MnuSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(window.MnuCreate->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(window.MnuUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(window.MnuRedo->shortcut(), QKeySequence(Qt::Key_F4));
    const QList<QAction*> top = window.menuBar()->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), "文件");
    EXPECT_EQ(top[1]->text(), "编辑");
    EXPECT_EQ(top[2]->text(), "关于");

    // Ctrl+Z reaches the undo item from the keyboard.
    click(0, 0);
    // Window shortcuts fire only for the active window, so it is activated before the keys. Ctrl+Z
    // takes the history back to its empty first entry, and F4 restores the black pen cell at (0,
    // 0).
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(countDepth(state.grid, 0), CellCount);
    QTest::keyClick(&window, Qt::Key_F4);
    EXPECT_EQ(state.grid.depth(0, 0), 2);
}

// The labels pass FrmMain's two constants to openLink, which the fixture records in click order.
TEST_F(WindowTest, LinksGoToTheDesktopHandler) {
    QTest::mouseClick(window.LblHome, Qt::LeftButton);
    QTest::mouseClick(window.LblMail, Qt::LeftButton);
    EXPECT_EQ(links, (QStringList{FrmMain::HomePage, FrmMain::SupportMail}));
}

// The box is found among the visible top-level widgets, and it is closed at the end so it does not
// stay open into later tests.
TEST_F(WindowTest, AboutShowsTheCompanionBoxBesideTheWindow) {
    window.MnuAbout->trigger();
    common::frmAbout* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<common::frmAbout*>(w); about && about->isVisible())
            box = about;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->variant(), common::frmAbout::Variant::Companion);
    EXPECT_FALSE(box->isModal());
    box->close();
}

// Only pages and mail reach the desktop: nothing that would start a program or open a file.
TEST(OpenLinkTest, RefusesWhatIsNoPageOrMail) {
    // The inputs cover an empty string, file and javascript schemes, a relative path, a bare file
    // name, a share link, and "mailto" with no colon.
    for (const char* link : {"", "file:///etc/passwd", "javascript:alert(1)", "/update.exe",
                             "index.htm", "smb://host/share", "mailto"})
        EXPECT_FALSE(OpenLink(QString::fromLatin1(link))) << link;
}

// The '|' splits the filter into its description and its pattern, and each part is ended by a NUL
// character.
TEST(FileCommonDialogTest, KeepsTheFilterTheWayTheSystemDialogWantsIt) {
    FileCommonDialog dialog;
    dialog.setFilter(QStringLiteral("字符文件(*.mdl)|*.mdl"));
    EXPECT_EQ(dialog.Filter(),
              QString(QStringLiteral("字符文件(*.mdl)")) + QChar(0) + "*.mdl" + QChar(0));
}

// Growing by (100, 60) widens FraPic from 517 to 617 and makes it taller, from 281 to 341.
// FraTools then sits at x = 633 and FraDeep at y = 353, and Sfondo stays centred in PicFrame
// within a pixel. A smaller size is held at the start size, which is also the minimum size.
TEST_F(WindowTest, TheWindowGrowsButNeverShrinks) {
    const QSize start = window.size();
    window.resize(start + QSize(100, 60));
    QApplication::processEvents();
    EXPECT_EQ(window.FraPic->size(), QSize(617, 341));
    EXPECT_EQ(window.FraTools->x(), 8 + 617 + 8);
    EXPECT_EQ(window.FraDeep->y(), 8 + 341 + 4);
    EXPECT_NEAR(window.Sfondo->geometry().center().x(), window.PicFrame->rect().center().x(), 1);
    EXPECT_NEAR(window.Sfondo->geometry().center().y(), window.PicFrame->rect().center().y(), 1);
    window.resize(start - QSize(100, 100));
    QApplication::processEvents();
    EXPECT_EQ(window.size(), start);
}

} // namespace
