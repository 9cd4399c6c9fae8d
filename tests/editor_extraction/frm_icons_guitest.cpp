// FrmIcons on the offscreen platform: the grid and its scroll bar for the icon count, clicks,
// browsing with the common dialog, and the answer handed back.

#include "editor/extraction_ui/frm_icons.h"
#include "platform_icons/icon_builder.h"
#include "support/scoped_env.h"
#include "support/scripted_prompter.h"
#include "support/when_shown.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace icontest;
using lumisk::FrmIcons;

namespace {

// Four colours repeat over the groups, so cell i can be checked against Colours[i % 4].
const Colour Colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};

// A library of n icon groups; group i is coloured Colours[i % 4].
QByteArray libraryOf(int n) {
    Resources r;
    for (int c = 0; c < 4; ++c)
        r.icons[c + 1] = solid(32, 32, 4, Colours[c]);
    // Only four icon entries exist; every group past the fourth reuses one of them.
    for (int i = 0; i < n; ++i)
        r.groups.push_back(Group{{}, i + 1, {{i % 4 + 1}}});
    return peFile(r, false);
}

class FrmIconsTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // A cell's middle pixel.
    static Colour cell(const FrmIcons& dialog, int i) {
        // Cells are 38 pixels apart from an offset of 3, ten per row, and +16 reaches the middle
        // of a 32-pixel icon; for example, cell 12 is sampled at (95, 57).
        return dialog.PicIconsSurface.GetPixel(3 + 38 * (i % 10) + 16, 3 + 38 * (i / 10) + 16);
    }

    QTemporaryDir dir;
    testsupport::ScopedEnv home{"HOME", dir.path().toUtf8()};
    testsupport::ScopedEnv wine{"WINEPREFIX", dir.path().toUtf8()};
    testsupport::ScriptedPrompter prompter;
    // The file dialog's filter index, passed by reference; browsing reads it and stores the filter
    // that was picked.
    std::int16_t filterIndex = 4;
};

// The dialog starts with no choice made: the label asks for one, the first cell is boxed, and
// DialogCancelled stays true until OK.
TEST_F(FrmIconsTest, LoadsShowingTheLibraryTenPerRowWithTheFirstBoxed) {
    FrmIcons dialog(write(QStringLiteral("lib.dll"), libraryOf(23)), filterIndex);
    EXPECT_EQ(dialog.windowTitle(),
              QStringLiteral("选择程序中的图标 - Shell32.dll - 共计23个图标 "));
    EXPECT_EQ(dialog.LblInfo->text(), QStringLiteral("请选择"));
    EXPECT_EQ(dialog.Count, 23);
    for (int i : {0, 1, 9, 10, 22})
        EXPECT_EQ(cell(dialog, i), Colours[i % 4]) << i;
    // Cell 23 is the first one past the last icon and stays white.
    EXPECT_EQ(cell(dialog, 23), platform::White);
    // The red box from (1, 1) to (37, 37).
    EXPECT_EQ(dialog.PicIconsSurface.GetPixel(1, 1), 0x0000FF);
    EXPECT_EQ(dialog.PicIconsSurface.GetPixel(37, 20), 0x0000FF);
    EXPECT_EQ(dialog.PicIconsSurface.GetPixel(39, 20), platform::White);
    EXPECT_TRUE(dialog.DialogCancelled);
}

// Five rows (190 pixels) fit; from six rows on, the grid grows by 38 per row and the bar's maximum
// is the overflow: 51 icons make 6 rows, so 228 - 190 = 38, and 95 icons make 10 rows, so 380 -
// 190 = 190.
TEST_F(FrmIconsTest, SixRowsOrMoreScroll) {
    struct Case {
        int icons, height, maximum;
        bool scrolls;
    } cases[] = {
        {50, 190, 0, false}, {51, 228, 38, true}, {60, 228, 38, true}, {95, 380, 190, true}};
    for (const Case& c : cases) {
        FrmIcons dialog(write(QStringLiteral("lib%1.dll").arg(c.icons), libraryOf(c.icons)),
                        filterIndex);
        EXPECT_EQ(dialog.PicIconsSurface.height(), c.height) << c.icons;
        EXPECT_EQ(dialog.PicIcons->height(), c.height) << c.icons;
        EXPECT_EQ(dialog.Vsb->isEnabled(), c.scrolls) << c.icons;
        if (c.scrolls) {
            EXPECT_EQ(dialog.Vsb->maximum(), c.maximum) << c.icons;
        }
        // One page is one row whether or not the bar is enabled.
        EXPECT_EQ(dialog.Vsb->pageStep(), 38);
    }
    FrmIcons dialog(write(QStringLiteral("lib.dll"), libraryOf(60)), filterIndex);
    // Scrolling moves the grid widget up by the bar's value.
    dialog.Vsb->setValue(38);
    EXPECT_EQ(dialog.PicIcons->y(), -38);
}

TEST_F(FrmIconsTest, ClicksChooseAnIconOnlyWhereThereIsOne) {
    FrmIcons dialog(write(QStringLiteral("lib.dll"), libraryOf(15)), filterIndex);
    // (81, 43) is column 2, row 1, so index 12; the label counts from 1, and the box moves to 2 *
    // 38 + 1 = 77 and 38 + 1 = 39.
    dialog.PicIcons_MouseUp(1, 2 * 38 + 5, 38 + 5);
    EXPECT_EQ(dialog.Selected, 12);
    EXPECT_EQ(dialog.LblInfo->text(), QStringLiteral("选择第13个图标."));
    EXPECT_EQ(dialog.BoxX, 77);
    EXPECT_EQ(dialog.BoxY, 39);
    EXPECT_EQ(dialog.PicIconsSurface.GetPixel(77, 50), 0x0000FF);
    EXPECT_EQ(dialog.PicIconsSurface.GetPixel(1, 20), platform::White); // the old box is gone

    // Past the last icon, outside the grid, or while browsing: nothing changes.
    dialog.PicIcons_MouseUp(2, 6 * 38 + 5, 38 + 5);
    dialog.PicIcons_MouseUp(1, -1, 5);
    dialog.PicIcons_MouseUp(1, 5, 400);
    dialog.Browsing = true;
    dialog.PicIcons_MouseUp(1, 5, 5);
    dialog.Browsing = false;
    // The click at (233, 43) would be index 16, past the fifteen icons; x -1 and y 400 are off the
    // grid, and Browsing blocks the last click, so all four leave the choice at 12.
    EXPECT_EQ(dialog.Selected, 12);
    EXPECT_EQ(dialog.LblInfo->text(), QStringLiteral("选择第13个图标."));
    EXPECT_EQ(dialog.BoxX, 77);

    // OK clears DialogCancelled.
    dialog.CmdOk_Click();
    EXPECT_FALSE(dialog.DialogCancelled);
}

// The prompter answers the file dialog with the cursor and filter 2; after browsing, the grid
// shows the eight steps in sequence order, the title names the new file, and the label is on the
// first step.
TEST_F(FrmIconsTest, BrowsingToAnAnimatedCursorShowsItsSteps) {
    Cursor cursor;
    for (Colour c : Colours)
        cursor.frames.push_back(icoFile({solid(32, 32, 4, c)}));
    cursor.steps = 8;
    cursor.withSeq = true;
    cursor.seq = {3, 2, 1, 0, 0, 1, 2, 3};
    const QString path = write(QStringLiteral("spin.ani"), aniFile(cursor));
    FrmIcons dialog(write(QStringLiteral("lib.dll"), libraryOf(3)), filterIndex);
    prompter.answerFile(path, 2);
    dialog.CmdBrowse_Click();
    ASSERT_EQ(prompter.files.size(), 1);
    EXPECT_EQ(prompter.files[0].title, QStringLiteral("Vantorel图标工作室 - 释放图标"));
    EXPECT_EQ(prompter.files[0].filterIndex, 4);
    EXPECT_EQ(filterIndex, 2); // remembered for the next time
    EXPECT_TRUE(dialog.Animated);
    EXPECT_EQ(dialog.Count, 8);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("选择程序中的图标 - spin.ani - 共计8个图标 "));
    EXPECT_EQ(dialog.LblInfo->text(), QStringLiteral("选择第1个图标."));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(cell(dialog, k), Colours[cursor.seq[size_t(k)]]) << k;
    EXPECT_EQ(cell(dialog, 8), platform::White);
    EXPECT_FALSE(dialog.Browsing);

    // The fourth cell is step 3.
    dialog.PicIcons_MouseUp(1, 3 * 38 + 10, 10);
    EXPECT_EQ(dialog.Selected, 3);
    dialog.CmdOk_Click();
    // OK keeps the browsed file as the source.
    EXPECT_EQ(dialog.SourcePath, path);
}

TEST_F(FrmIconsTest, BrowsingToAFileWithoutIconsSaysSoAndKeepsTheShownOne) {
    const QString library = write(QStringLiteral("lib.dll"), libraryOf(12));
    FrmIcons dialog(library, filterIndex);
    // (40, 5) is column 1 of row 0, so Selected is 1 before browsing.
    dialog.PicIcons_MouseUp(1, 40, 5);
    prompter.answerFile(write(QStringLiteral("empty.dll"), peFile(Resources{}, false)), 4);
    prompter.answer(platform::Answer::Ok);
    // The file without icons raises one information message with the file's name, while the shown
    // library, its count and the choice stay as they were.
    dialog.CmdBrowse_Click();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("empty.dll 没有包含任何图标."));
    EXPECT_EQ(prompter.messages[0].title, QStringLiteral("Vantorel图标工作室"));
    EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(dialog.SourcePath, library);
    EXPECT_EQ(dialog.Count, 12);
    EXPECT_EQ(dialog.Selected, 1);
    EXPECT_EQ(cell(dialog, 11), Colours[3]);
    EXPECT_FALSE(dialog.Browsing);

    // A cancelled file dialog changes nothing either.
    prompter.cancelFile();
    dialog.CmdBrowse_Click();
    EXPECT_EQ(dialog.SourcePath, library);
}

TEST_F(FrmIconsTest, ChooseHandsBackTheFileAndIndex) {
    const QString library = write(QStringLiteral("lib.dll"), libraryOf(12));
    lumisk::EditorDocument doc;
    doc.Shell32Path = library;
    lumisk::ModPixmoorExtract choice;
    // (40, 40) is column 1 of row 1, index 11, then OK is pressed; Choose hands the path and index
    // back through choice.
    testsupport::whenShown<FrmIcons>([](FrmIcons* dialog) {
        dialog->PicIcons_MouseUp(1, 38 + 2, 38 + 2);
        dialog->CmdOk->click();
    });
    FrmIcons::Choose(doc, choice, filterIndex);
    EXPECT_FALSE(doc.DialogCancelled);
    EXPECT_EQ(choice.ChosenIconPath, library);
    EXPECT_EQ(choice.ChosenIconIndex, 11);

    // Cancel leaves DialogCancelled set for the caller.
    testsupport::whenShown<FrmIcons>([](FrmIcons* dialog) { dialog->CmdCancel->click(); });
    FrmIcons::Choose(doc, choice, filterIndex);
    EXPECT_TRUE(doc.DialogCancelled);
}

} // namespace
