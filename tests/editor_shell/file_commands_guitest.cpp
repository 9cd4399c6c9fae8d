// The file commands and the undo history driven through the real window: an icon opened from
// the menu, drawn on with the pencil, undone and redone with the shortcuts as the Edit menu
// shows them enabled, saved under a new name and again, and the bitmap, cursor and multi-image
// saves, each file read back with the editor's own reader.

#include "editor/canvas_expectation.h"
#include "editor/dialogs/frm_hot_spot.h"
#include "editor/dialogs/frm_multi_icon_dialog.h"
#include "editor/shell/surface_view.h"
#include "editor_fixture.h"
#include "icon_files.h"
#include "support/when_shown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using platform::Black;
using platform::Colour;
using platform::White;
using shelltest::fixtureIcon;
using shelltest::planesDiffer;
using shelltest::readBackIcon;

namespace {

constexpr Colour Red = 0x0000FF;

using testsupport::whenShown;

struct HistoryItems {
    bool undo;
    bool redo;
    bool operator==(const HistoryItems&) const = default;
};

void PrintTo(const HistoryItems& items, std::ostream* out) {
    *out << "undo " << (items.undo ? "on" : "off") << ", redo " << (items.redo ? "on" : "off");
}

class FileCommands : public shelltest::EditorFixture {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The loaded window, active so that its shortcuts reach it.
    lumisk::FrmEditor& activeWindow() {
        auto& editor = load();
        editor.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
        return editor;
    }
    void trigger(const char* item) {
        QAction* action = window->MenuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    // A shortcut typed on the window, which has the focus back after any dialog or menu.
    void ctrl(Qt::Key key) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key, Qt::ControlModifier);
    }

    // The two history items as the Edit menu shows them when it opens.
    HistoryItems historyItemsShown() {
        QMenu* edit = window->Submenu(QStringLiteral("MnuEdit"));
        edit->popup(window->mapToGlobal(QPoint(0, 0)));
        const HistoryItems shown{window->MenuItem(QStringLiteral("MnuEditAction(0)"))->isEnabled(),
                                 window->MenuItem(QStringLiteral("MnuEditAction(1)"))->isEnabled()};
        edit->hide();
        return shown;
    }

    // A pencil click with the left button on icon pixel (i, j), once the canvas takes clicks.
    void pencilAt(int i, int j) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->PicMain->isEnabled(); }, 5000));
        const int c = doc.CellSize;
        QTest::mouseClick(window->PicMain, Qt::LeftButton, {},
                          QPoint(i * c + c / 2, j * c + c / 2));
    }

    QString canvasDiffers() const {
        return editortest::canvasDifference(doc.PicMain, doc.PicMask, doc.PicImage, doc.CellSize);
    }

    QString in(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    QTemporaryDir folder;
};

} // namespace

TEST_F(FileCommands, AnOpenedIconIsDrawnOnUndoneAndRedoneWithTheShortcuts) {
    auto& editor = activeWindow();
    const QString path = fixtureIcon(QStringLiteral("s32-b8.ico"));
    const auto original = readBackIcon(path);
    ASSERT_TRUE(original);

    prompter.answerFile(path);
    trigger("MnuOpen");
    ASSERT_EQ(prompter.files.size(), 1);
    EXPECT_EQ(prompter.files.front().title, QStringLiteral("Vantorel图标工作室 - 打开"));
    EXPECT_EQ(prompter.files.front().kind, platform::FileRequest::Kind::Open);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Vantorel图标工作室 - s32-b8.ico"));
    EXPECT_EQ(doc.DocPath, path);
    EXPECT_EQ(doc.DocName, QStringLiteral("s32-b8.ico"));
    EXPECT_EQ(doc.IconSize, 32);
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(planesDiffer(doc, *original), QString());
    EXPECT_EQ(canvasDiffers(), QString());
    // The click that closed the dialog must not draw: the canvas comes back with the timer.
    EXPECT_FALSE(editor.PicMain->isEnabled());
    EXPECT_TRUE(editor.TmrEnable->isActive());

    // The opened icon is the only snapshot: nothing to undo, and the shortcut changes nothing.
    EXPECT_EQ(historyItemsShown(), (HistoryItems{false, false}));
    ctrl(Qt::Key_Z);
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(planesDiffer(doc, *original), QString());

    // A pixel the icon does not have in red yet.
    int i = 0, j = 0;
    while (i < 32 && doc.PicImage.GetPixel(i, j) == Red)
        ++i;
    ASSERT_LT(i, 32);
    const Colour before = doc.PicImage.GetPixel(i, j);
    doc.DrawColor[0] = Red;
    pencilAt(i, j);
    EXPECT_EQ(doc.PicImage.GetPixel(i, j), Red);
    EXPECT_EQ(doc.PicMask.GetPixel(i, j), Black);
    EXPECT_TRUE(doc.Modified);
    EXPECT_EQ(canvasDiffers(), QString());
    EXPECT_EQ(historyItemsShown(), (HistoryItems{true, false}));

    ctrl(Qt::Key_Z);
    EXPECT_EQ(doc.PicImage.GetPixel(i, j), before);
    EXPECT_EQ(planesDiffer(doc, *original), QString()) << "undo left the icon changed";
    EXPECT_EQ(canvasDiffers(), QString());
    EXPECT_TRUE(doc.Modified) << "undo counts as a change";
    EXPECT_EQ(historyItemsShown(), (HistoryItems{false, true}));

    ctrl(Qt::Key_R);
    EXPECT_EQ(doc.PicImage.GetPixel(i, j), Red);
    EXPECT_EQ(doc.PicMask.GetPixel(i, j), Black);
    EXPECT_EQ(canvasDiffers(), QString());
    EXPECT_EQ(historyItemsShown(), (HistoryItems{true, false}));

    // The menu items do the same as their keys.
    trigger("MnuEditAction(0)");
    EXPECT_EQ(planesDiffer(doc, *original), QString());
    trigger("MnuEditAction(1)");
    EXPECT_EQ(doc.PicImage.GetPixel(i, j), Red);
    EXPECT_EQ(editor.UndoRedo.UndoStack.size(), 2u) << "the window keeps one history";
}

TEST_F(FileCommands, SaveAsRenamesTheIconAndSaveWritesTheSameFileWithoutAsking) {
    auto& editor = activeWindow();
    pencilAt(3, 4);
    ASSERT_TRUE(doc.Modified);

    const QString saved = in("edited.ico");
    prompter.answerFile(saved);
    trigger("MnuSaveAs");
    ASSERT_EQ(prompter.files.size(), 1);
    EXPECT_EQ(prompter.files.front().title, QStringLiteral("Vantorel图标工作室 - 另存为"));
    EXPECT_EQ(prompter.files.front().kind, platform::FileRequest::Kind::Save);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Vantorel图标工作室 - edited.ico"));
    EXPECT_EQ(doc.DocPath, saved);
    EXPECT_EQ(doc.DocName, QStringLiteral("edited.ico"));
    EXPECT_FALSE(doc.Modified);
    auto back = readBackIcon(saved);
    ASSERT_TRUE(back) << "the editor's reader refused the file it wrote";
    EXPECT_EQ(back->count, 1);
    EXPECT_EQ(back->mask.GetPixel(3, 4), Black);
    EXPECT_EQ(back->colour.GetPixel(3, 4), Black);
    EXPECT_EQ(back->mask.GetPixel(4, 4), White);
    EXPECT_EQ(planesDiffer(doc, *back), QString());

    doc.DrawColor[0] = Red;
    pencilAt(10, 11);
    ctrl(Qt::Key_S);
    EXPECT_EQ(prompter.files.size(), 1) << "save asked for a path it already had";
    EXPECT_FALSE(doc.Modified);
    back = readBackIcon(saved);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->colour.GetPixel(10, 11), Red);
    EXPECT_EQ(planesDiffer(doc, *back), QString());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Vantorel图标工作室 - edited.ico"));
}

TEST_F(FileCommands, BitmapAndCursorAreWrittenAndTheIconKeepsItsNameAndState) {
    auto& editor = activeWindow();
    doc.DrawColor[0] = Red;
    pencilAt(5, 7);

    const QString bitmap = in("picture.bmp");
    prompter.answerFile(bitmap);
    ctrl(Qt::Key_B);
    ASSERT_EQ(prompter.files.size(), 1);
    EXPECT_EQ(prompter.files.back().title, QStringLiteral("Vantorel图标工作室 - 保存为位图格式"));
    const QImage picture(bitmap);
    ASSERT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(picture.pixel(5, 7), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(6, 7), qRgb(255, 255, 255)) << "a transparent pixel is white";

    // The hot spot is the cell clicked on the dialog's copy of the canvas.
    bool hotSpotShown = false;
    whenShown<lumisk::FrmHotSpot>([&](lumisk::FrmHotSpot* dialog) {
        hotSpotShown = true;
        const int c = doc.CellSize;
        QTest::mouseClick(dialog->PicCursor, Qt::LeftButton, {}, QPoint(5 * c + 3, 7 * c + 3));
        dialog->CmdOk->click();
    });
    const QString cursor = in("pointer.cur");
    prompter.answerFile(cursor);
    ctrl(Qt::Key_U);
    EXPECT_TRUE(hotSpotShown);
    ASSERT_EQ(prompter.files.size(), 2);
    EXPECT_EQ(prompter.files.back().title, QStringLiteral("Vantorel图标工作室 - 保存为光标格式"));
    QFile written(cursor);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    ASSERT_GE(bytes.size(), 22);
    EXPECT_EQ(bytes[2], 2) << "not a cursor";
    EXPECT_EQ(bytes[10], 5);
    EXPECT_EQ(bytes[12], 7);

    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(editor.windowTitle(), lumisk::NewIconCaption);
    EXPECT_TRUE(doc.DocPath.isEmpty());
    EXPECT_TRUE(doc.Modified) << "neither a bitmap nor a cursor saves the icon";
}

TEST_F(FileCommands, AnImageChosenFromAMultiImageFileIsSavedBackInPlaceOfItself) {
    auto& editor = activeWindow();
    const QString source = fixtureIcon(QStringLiteral("multi-16-32-48-b4.ico"));
    const QString copy = in("three.ico");
    ASSERT_TRUE(shelltest::copyFile(source, copy));

    whenShown<lumisk::FrmMultiIconDialog>([](lumisk::FrmMultiIconDialog* dialog) {
        dialog->LstIcons->setCurrentRow(1);
        dialog->CmdOk->click();
    });
    prompter.answerFile(copy);
    ctrl(Qt::Key_O);
    ASSERT_EQ(doc.IconSize, 32);
    EXPECT_TRUE(doc.MultiImageSource);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Vantorel图标工作室 - three.ico"));

    doc.DrawColor[0] = Red;
    pencilAt(0, 0);
    ctrl(Qt::Key_S);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_FALSE(doc.Modified);

    // The edited image comes first; the other two follow as they were.
    const auto edited = readBackIcon(copy, 0);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->count, 3);
    EXPECT_EQ(planesDiffer(doc, *edited), QString());
    const std::pair<int, int> kept[] = {{1, 0}, {2, 2}};
    for (const auto& [now, was] : kept) {
        SCOPED_TRACE(now);
        const auto image = readBackIcon(copy, now);
        const auto original = readBackIcon(source, was);
        ASSERT_TRUE(image && original);
        EXPECT_EQ(image->colour.image(), original->colour.image());
        EXPECT_EQ(image->mask.image(), original->mask.image());
    }

    // A second save replaces that first entry again: still three images.
    pencilAt(1, 0);
    ctrl(Qt::Key_S);
    const auto again = readBackIcon(copy, 0);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->count, 3);
    EXPECT_EQ(planesDiffer(doc, *again), QString());
}
