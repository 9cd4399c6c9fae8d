// The two dialogs of the file commands, driven as a user drives them: the image choice of a
// multi-image file and the hot spot of a cursor, alone and through the open and save commands.

#include "editor/canvas/canvas.h"
#include "editor/dialogs/dialog_file_environment.h"
#include "editor/dialogs/frm_hot_spot.h"
#include "editor/dialogs/frm_multi_icon_dialog.h"
#include "editor/files/open_command.h"
#include "editor/files/save_commands.h"
#include "files_fixture.h"
#include "support/when_shown.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace filetest;
using namespace lumisk;

namespace {

const QStringList Lines{"16 x 16 ... 16 Color", "32 x 32 ... Monochrome", "48 x 48 ... True Color",
                        "32 x 32.5 ... 256 Color"};
const std::vector<int> ItemData{4, 1, 24, 8};

using testsupport::whenShown;

void doubleClickRow(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The window half as the editor has it, plus what the main window would add.
class WindowEnvironment : public DialogFileEnvironment {
public:
    explicit WindowEnvironment(Editor& editor) : editor_(editor) {}
    void CommitSelection() override {}
    bool SaveChangesPrompt() override { return true; }
    void SetCaption(const QString& caption) override { captions << caption; }
    void PressPencilButton() override {}
    void ClearHistory() override { lumisk::ClearHistory(editor_.history); }
    void PushSnapshot() override { lumisk::PushSnapshot(editor_.history, *editor_.doc); }
    void AddRecentFile(const QString&) override {}
    QStringList captions;

private:
    Editor& editor_;
};

} // namespace

TEST(FrmMultiIconDialog, ListsTheImagesWithTheFirstSelected) {
    FrmMultiIconDialog dialog(Lines, ItemData);
    EXPECT_EQ(dialog.windowTitle(), "选择图标资源");
    EXPECT_EQ(dialog.size(), QSize(205, 188)); // 3165 x 3195 twips outside
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0x80));
    EXPECT_EQ(dialog.Lbl->text(), "这个图标可以选择各种像素显示。 请选择一个您想要的，并确定！");
    EXPECT_EQ(dialog.CmdOk->text(), "确定");
    EXPECT_EQ(dialog.CmdCancel->text(), "取消");
    EXPECT_EQ(dialog.LstIcons->font().family(), "Liberation Mono"); // for Courier New
    EXPECT_EQ(dialog.LstIcons->font().pointSize(), 9);
    ASSERT_EQ(dialog.LstIcons->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dialog.LstIcons->item(i)->text(), Lines[i]);
        EXPECT_EQ(dialog.LstIcons->item(i)->data(Qt::UserRole).toInt(), ItemData[size_t(i)]);
    }
    EXPECT_EQ(dialog.LstIcons->currentRow(), 0);
    EXPECT_EQ(dialog.Chosen.width, 0);
}

TEST(FrmMultiIconDialog, OkTakesTheSizeFromTheLine) {
    FrmMultiIconDialog dialog(Lines, ItemData);
    dialog.show();
    dialog.LstIcons->setCurrentRow(3);
    QTest::mouseClick(dialog.CmdOk, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Chosen.index, 3);
    EXPECT_EQ(dialog.Chosen.bitCount, 8);
    EXPECT_EQ(dialog.Chosen.width, 32);
    EXPECT_EQ(dialog.Chosen.height, 32.5);
}

TEST(FrmMultiIconDialog, DoubleClickAcceptsAndCancelChoosesNothing) {
    whenShown<FrmMultiIconDialog>([](FrmMultiIconDialog* d) { doubleClickRow(d->LstIcons, 2); });
    const MultiIconChoice chosen = FrmMultiIconDialog::Choose(Lines, ItemData);
    EXPECT_EQ(chosen.index, 2);
    EXPECT_EQ(chosen.bitCount, 24);
    EXPECT_EQ(chosen.width, 48);
    EXPECT_EQ(chosen.height, 48);

    whenShown<FrmMultiIconDialog>([](FrmMultiIconDialog* d) {
        d->LstIcons->setCurrentRow(1);
        QTest::mouseClick(d->CmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(FrmMultiIconDialog::Choose(Lines, ItemData).width, 0);

    whenShown<FrmMultiIconDialog>([](FrmMultiIconDialog* d) { d->close(); });
    EXPECT_EQ(FrmMultiIconDialog::Choose(Lines, ItemData).width, 0);
}

TEST(FrmHotSpot, PicksTheCellUnderTheClick) {
    Editor editor;
    editor.doc->PicMask.SetPixelV(4, 4, platform::Black);
    editor.doc->PicImage.SetPixelV(4, 4, 0x0000FF);
    DisplayResults(*editor.doc);
    editor.doc->DialogCancelled = false;

    FrmHotSpot dialog(*editor.doc);
    EXPECT_TRUE(editor.doc->DialogCancelled);
    EXPECT_EQ(dialog.windowTitle(), "选择保存区域");
    EXPECT_EQ(dialog.size(), QSize(407, 469)); // 6195 x 7410 twips outside
    EXPECT_EQ(dialog.PicCursor->size(), QSize(385, 385));
    EXPECT_EQ(dialog.PicCursor->Picture().image(), editor.doc->PicMain.image());
    EXPECT_EQ(dialog.LblHotX->text(), "00");
    EXPECT_EQ(dialog.LblHotY->text(), "00");
    EXPECT_EQ(dialog.Client().GetPixel(0, 0), 0xFF8080);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // The live read-out follows the pointer, clamped to the icon.
    QTest::mouseMove(dialog.PicCursor, QPoint(100, 50));
    EXPECT_EQ(dialog.Readout, "08, 04");
    EXPECT_EQ(dialog.Client().GetPixel(318, 9), ButtonFace);
    EXPECT_EQ(dialog.Client().GetPixel(397, 25), ButtonFace);
    QTest::mouseMove(dialog.PicCursor, QPoint(384, 384));
    EXPECT_EQ(dialog.Readout, "31, 31");

    // Only the left button picks; the last column is the last cell.
    QTest::mouseClick(dialog.PicCursor, Qt::RightButton, {}, QPoint(60, 60));
    EXPECT_EQ(dialog.LblHotX->text(), "00");
    QTest::mouseClick(dialog.PicCursor, Qt::LeftButton, {}, QPoint(384, 30));
    EXPECT_EQ(dialog.LblHotX->text(), "31");
    EXPECT_EQ(dialog.LblHotY->text(), "02");
    QTest::mouseClick(dialog.PicCursor, Qt::LeftButton, {}, QPoint(61, 89));
    EXPECT_EQ(dialog.LblHotX->text(), "05");
    EXPECT_EQ(dialog.LblHotY->text(), "07");
    QTest::mouseClick(dialog.CmdOk, Qt::LeftButton);
    EXPECT_FALSE(editor.doc->DialogCancelled);
    EXPECT_EQ(editor.doc->HotSpotX, 5);
    EXPECT_EQ(editor.doc->HotSpotY, 7);
}

TEST(FrmHotSpot, CancelKeepsTheOldHotSpot) {
    Editor editor;
    editor.doc->HotSpotX = 3;
    FrmHotSpot dialog(*editor.doc);
    dialog.show();
    QTest::mouseClick(dialog.PicCursor, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(dialog.CmdCancel, Qt::LeftButton);
    EXPECT_TRUE(editor.doc->DialogCancelled);
    EXPECT_EQ(editor.doc->HotSpotX, 3);
}

TEST(FileDialogs, SaveAsCursorThroughTheRealDialog) {
    QTemporaryDir dir;
    Editor editor;
    testsupport::ScriptedPrompter prompter;
    WindowEnvironment env(editor);
    const QString file = dir.filePath("arrow.cur");
    prompter.answerFile(file);
    whenShown<FrmHotSpot>([](FrmHotSpot* d) {
        QTest::mouseClick(d->PicCursor, Qt::LeftButton, {}, QPoint(12 * 9 + 3, 12 * 2 + 11));
        QTest::mouseClick(d->CmdOk, Qt::LeftButton);
    });
    MnuSaveAsCursor(*editor.doc, editor.palettes, editor.fileIO, env);
    const QByteArray cursor = readFile(file);
    ASSERT_EQ(cursor.size(), 326);
    EXPECT_EQ(le16(cursor, 2), 2);
    EXPECT_EQ(le16(cursor, 10), 9);
    EXPECT_EQ(le16(cursor, 12), 2);
}

TEST(FileDialogs, OpenAMultiImageFileThroughTheRealDialog) {
    Editor editor;
    testsupport::ScriptedPrompter prompter;
    WindowEnvironment env(editor);
    editor.doc->OpenPath = fixture("multi-mixed.ico");
    editor.doc->OpenName = QStringLiteral("multi-mixed.ico");
    editor.doc->OpenWithoutDialog = true;
    QStringList shown;
    whenShown<FrmMultiIconDialog>([&shown](FrmMultiIconDialog* d) {
        for (int i = 0; i < d->LstIcons->count(); ++i)
            shown << d->LstIcons->item(i)->text();
        doubleClickRow(d->LstIcons, 3);
    });
    MnuOpen(*editor.doc, editor.fileIO, env);
    EXPECT_EQ(shown, (QStringList{"32 x 32 ... 256 Color", "32 x 32 ... Monochrome",
                                  "48 x 48 ... True Color", "16 x 16 ... 16 Color"}));
    EXPECT_EQ(editor.doc->IconSize, 16);
    EXPECT_TRUE(editor.doc->MultiImageSource);
    EXPECT_EQ(editor.fileIO.ChosenIndex, 3);
    EXPECT_EQ(env.captions, QStringList{"Vantorel图标工作室 - multi-mixed.ico"});
}
