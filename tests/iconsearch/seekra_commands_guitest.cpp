// Saving, the folder chooser and its folder creation, and the viewer with its keys.

#include "iconsearch/ui/frm_bit.h"
#include "iconsearch/ui/frm_dir_create.h"
#include "platform/settings.h"
#include "support/file_size_limit.h"
#include "window_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>

using namespace seekratest;

namespace {

using SeekraCommands = WindowTest;

// Only plain files are listed, sorted so the result does not depend on directory order.
QStringList savedNames(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files);
    std::sort(names.begin(), names.end());
    return names;
}

// A file of 12 icons is saved with Save All into the chosen folder, and every icon must be written
// under its number.
TEST_F(SeekraCommands, SaveAllOfTwelveWritesIconOneToTwelve) {
    Tree t;
    t.file("a.exe", 12);
    searchIn(t.root());
    QTemporaryDir out;
    answerChooser(out.path());
    window->mnuSaveAll->trigger();
    QStringList expected;
    for (int i = 1; i <= 12; ++i)
        expected << QStringLiteral("Icon %1.ico").arg(i);
    // This is sorted like savedNames, so "Icon 10.ico" comes before "Icon 2.ico" on both sides.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(savedNames(out.path()), expected);
    EXPECT_EQ(window->statusText(), QStringLiteral("12 图标加载完毕")); // put back after saving
}

TEST_F(SeekraCommands, SavingTheSelectedThreeAndSevenWritesOnlyThose) {
    Tree t;
    t.file("a.exe", 12);
    searchIn(t.root());
    // List items are numbered from 1, and item n becomes "Icon n.ico".
    window->lvIcons->setSelected(3, true);
    window->lvIcons->setSelected(7, true);
    QTemporaryDir out;
    answerChooser(out.path());
    window->mnuSaveSel->trigger();
    EXPECT_EQ(savedNames(out.path()), QStringList({"Icon 3.ico", "Icon 7.ico"}));
}

// An empty answer cancels the chooser.
TEST_F(SeekraCommands, CancellingTheChooserSavesNothing) {
    Tree t;
    t.file("a.exe", 3);
    searchIn(t.root());
    QTemporaryDir working;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(working.path()); // where the chooser starts
    answerChooser({});
    window->mnuSaveAll->trigger();
    // The working folder is restored before the checks, so a failing check cannot leave the
    // process in a temporary folder that is about to be removed.
    QDir::setCurrent(previous);
    EXPECT_TRUE(savedNames(working.path()).isEmpty());
}

// The answer has no extension, so the file must appear as chosen.ico through the default
// extension. The first six bytes are the ICO header: reserved 0, type 1 and one image. 22 bytes is
// that header plus one 16-byte directory entry, so more than that means image data follows.
TEST_F(SeekraCommands, SaveAsAsksForAnIconFileAndWritesTheSelectedIcon) {
    Tree t;
    t.file("a.exe", 2);
    searchIn(t.root());
    window->lvIcons->setSelected(2, true);
    QTemporaryDir out;
    prompter.answerFile(out.filePath("chosen"));
    window->mnuSaveAs->trigger();
    ASSERT_EQ(prompter.files.size(), 1);
    const platform::FileRequest& asked = prompter.files[0];
    EXPECT_EQ(asked.kind, platform::FileRequest::Kind::Save);
    EXPECT_EQ(asked.title, QStringLiteral("保存图标"));
    EXPECT_EQ(asked.filter, QStringLiteral("图标文件|*.ico"));
    EXPECT_EQ(asked.defaultExtension, QStringLiteral("ico"));
    EXPECT_TRUE(asked.overwritePrompt && asked.pathMustExist && asked.hideReadOnly);
    QFile saved(out.filePath("chosen.ico"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    ASSERT_GT(bytes.size(), 22);
    EXPECT_EQ(bytes.left(6), QByteArray("\0\0\1\0\1\0", 6));
    // After the cancel, a second Save As must add no file.
    prompter.cancelFile();
    window->mnuSaveAs->trigger(); // cancelled: nothing more
    EXPECT_EQ(savedNames(out.path()), QStringList({"chosen.ico"}));
}

// The disk filling up halfway through an icon file: each way of saving keeps the old file whole
// and tells the user, instead of passing for done.
TEST_F(SeekraCommands, SavesFailingMidwayAreToldAndKeepTheOldFile) {
    Tree t;
    t.file("a.exe", 2);
    searchIn(t.root());
    window->lvIcons->setSelected(2, true);
    // The list's row 1 is item 2. Making it current without changing the selection lets the viewer
    // open at position 2, as checked below.
    window->lvIcons->listView()->selectionModel()->setCurrentIndex(
        window->lvIcons->listView()->model()->index(1, 0), QItemSelectionModel::NoUpdate);
    QTemporaryDir out;
    const QString target = out.filePath("Icon 2.ico");
    // This is the content each case must find unchanged after its failed save.
    const QByteArray old(1000, 'o');
    struct Case {
        const char* command;
        std::function<void()> run;
        QString told;
    };
    // Each case pairs a command to run with the warning it must show. Save As and the viewer name
    // the file, while saving the selection names the folder and the count of icons that failed.
    const Case cases[] = {
        {"另存为",
         [&] {
             prompter.answerFile(target).answer(platform::Answer::Ok);
             window->mnuSaveAs->trigger();
         },
         "无法保存图标 " + target},
        {"保存图标 in the viewer",
         [&] {
             window->mnuBitmap->trigger();
             ASSERT_NE(window->viewer(), nullptr);
             ASSERT_EQ(window->viewer()->position(), 2);
             prompter.answerFile(target).answer(platform::Answer::Ok);
             window->viewer()->mnuSave->trigger();
         },
         "无法保存图标 " + target},
        {"保存选择的图标",
         [&] {
             answerChooser(out.path());
             prompter.answer(platform::Answer::Ok);
             window->mnuSaveSel->trigger();
         },
         "1 个图标无法保存到 " + out.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The old file is rewritten before each case, so one case's outcome cannot carry into the
        // next.
        ASSERT_TRUE(testsupport::writeOldFile(target, old));
        prompter.messages.clear();
        {
            const testsupport::FileSizeLimit limit(100); // an icon file is over 300 bytes
            ASSERT_TRUE(limit.active());
            // The limit is released when this block ends, before the checks touch any file.
            c.run();
        }
        // Exactly one warning is allowed, so a failed save that also reports success would fail
        // here.
        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_EQ(prompter.messages[0].text, c.told);
        EXPECT_EQ(prompter.messages[0].title, QStringLiteral("保存图标"));
        EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(testsupport::fileBytes(target), old);
        // No partly written or temporary file may be left beside the target.
        EXPECT_EQ(testsupport::folderEntries(out.path()), QStringList{"Icon 2.ico"});
    }
}

// whenShown hooks run when each dialog appears, nested so that the create dialog is driven from
// inside the chooser. The name "taken" already exists and must be refused with the dialog left
// open. The second name, 图标, is created, becomes the chooser's path and is shown in lblDir.
TEST_F(SeekraCommands, TheChooserMakesANewFolderAndRefusesOneThatExists) {
    QTemporaryDir out;
    QDir(out.path()).mkdir(QStringLiteral("taken"));
    QString created, title;
    testsupport::whenShown<seekra::frmDir>([&](seekra::frmDir* chooser) {
        chooser->dirMain->setPath(out.path());
        testsupport::whenShown<seekra::frmDirCreate>([&](seekra::frmDirCreate* create) {
            title = create->windowTitle();
            EXPECT_EQ(create->txt->text(), QStringLiteral("新建文件夹"));
            create->txt->setText(QStringLiteral("taken"));
            // This Ok dismisses the error shown for the existing name, and it is the only message
            // expected.
            prompter.answer(platform::Answer::Ok);
            QTest::mouseClick(create->cmdOK, Qt::LeftButton); // refused: the dialog stays
            EXPECT_TRUE(create->isVisible());
            create->txt->setText(QStringLiteral("图标"));
            QTest::mouseClick(create->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(chooser->cmdCreate, Qt::LeftButton);
        created = chooser->dirMain->path();
        EXPECT_EQ(chooser->lblDir->text(), created);
        QTest::mouseClick(chooser->cmdOK, Qt::LeftButton);
    });
    // The menu opens the chooser, and the hooks above run while it is shown.
    window->mnuSSfolder->trigger();
    EXPECT_EQ(title, QStringLiteral("创建在") + out.path());
    EXPECT_EQ(created, out.filePath(QStringLiteral("图标")));
    EXPECT_TRUE(QFileInfo(created).isDir());
    // Confirming the chooser puts the new folder into the main window's folder field.
    EXPECT_EQ(window->txtFolder->text(), created);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].title, QStringLiteral("错误创建文件夹"));
    EXPECT_EQ(prompter.messages[0].text,
              QStringLiteral("无法建立文件夹. 请检查您的文件夹名称是否正确"));
}

// Item 3 is selected and current, so the viewer opens on it, and BitLoaded is set while the viewer
// is open.
TEST_F(SeekraCommands, TheViewerWrapsAroundWithSpaceAndBackspace) {
    Tree t;
    t.file("a.exe", 3);
    searchIn(t.root());
    window->lvIcons->setSelected(3, true);
    window->lvIcons->listView()->selectionModel()->setCurrentIndex(
        window->lvIcons->listView()->model()->index(2, 0), QItemSelectionModel::NoUpdate);
    window->mnuBitmap->trigger();
    seekra::frmBit* viewer = window->viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(window->BitLoaded);
    EXPECT_EQ(viewer->position(), 3);
    const QString path = QFile::decodeName(t.path("a.exe"));
    EXPECT_EQ(viewer->statusText(), QStringLiteral("Icon 3 - ") + path);

    QTest::keyClick(viewer, Qt::Key_Space); // after the last comes the first
    EXPECT_EQ(viewer->position(), 1);
    EXPECT_EQ(viewer->statusText(), QStringLiteral("Icon 1 - ") + path);
    QTest::keyClick(viewer, Qt::Key_Backspace); // before the first comes the last
    EXPECT_EQ(viewer->position(), 3);
    QTest::keyClick(viewer, Qt::Key_Backspace);
    EXPECT_EQ(viewer->position(), 2);
    viewer->mnuFirst->trigger();
    EXPECT_EQ(viewer->position(), 1);
    viewer->mnuLast->trigger();
    EXPECT_EQ(viewer->position(), 3);
    // The last item, 3, holds icon index 2 of a.exe, because keys count icons from 0.
    EXPECT_EQ(viewer->img->pixmap().toImage().pixel(0, 0),
              platform::toQRgb(colourOf(t.path("a.exe"), 2)));

    // A click in the list moves the open viewer to that item.
    QListView* list = window->lvIcons->listView();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    // Row 1 of the list is item 2.
    EXPECT_EQ(viewer->position(), 2);

    window->mnuShowLabel->trigger(); // no caption: the status is the path alone
    viewer->mnuNext->trigger();
    // After the caption is turned off, the status is the path alone.
    EXPECT_EQ(viewer->statusText(), path);

    viewer->resize(400, 300);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("高级查看模式 - [图标高=206, 图标宽=324]"));
    viewer->close();
    // Closing clears BitLoaded and stores the width as pixels * 15.
    EXPECT_FALSE(window->BitLoaded);
    EXPECT_EQ(platform::AppSettings::get("seekra", "Bitmapview", "Width"),
              QString::number(viewer->width() * 15));
}

// The saved 6000 x 4500 is divided by 15, which gives 400 x 300 pixels.
TEST_F(SeekraCommands, TheViewerOpensAtItsSavedSizeOnTopAndANewSearchClosesIt) {
    platform::AppSettings::save("seekra", "Bitmapview", "Width", "6000");
    platform::AppSettings::save("seekra", "Bitmapview", "Height", "4500");
    Tree t;
    t.file("a.exe", 2);
    searchIn(t.root());
    window->mnuBitmap->trigger();
    seekra::frmBit* viewer = window->viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->size(), QSize(400, 300));
    EXPECT_TRUE(viewer->windowFlags() & Qt::WindowStaysOnTopHint);
    viewer->mnuOnTop->trigger();
    EXPECT_FALSE(viewer->mnuOnTop->isChecked());
    EXPECT_FALSE(viewer->windowFlags() & Qt::WindowStaysOnTopHint);
    // In Qt, changing window flags hides a widget, so this checks that the viewer is shown again
    // after being taken off the top.
    EXPECT_TRUE(viewer->isVisible());

    // Starting a search closes an open viewer and clears BitLoaded.
    QTest::mouseClick(window->cmdStart, Qt::LeftButton);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_FALSE(window->BitLoaded);
}

} // namespace
