// The main window's shell services driven as a user drives them: the recent-file items, the
// language items, the multi-image builder item and the mail and web items.

#include "editor/builder_ui/frm_mir.h"
#include "editor/recent/recent_files.h"
#include "editor/shell/entry_routine.h"
#include "editor_shell/editor_fixture.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "support/url_catcher.h"
#include "support/when_shown.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using platform::Registry;
// The recent-file and working-folder values live under the current-user root.
constexpr auto User = Registry::Root::CurrentUser;

namespace {

// A valid small icon from the test data, copied wherever a file must open successfully.
const QString SmallIcon = QStringLiteral(VANTOREL_TEST_DATA "/builder/s32-b4.ico");

using testsupport::UrlCatcher;

// The window over a private program folder (the shipped language files copied into it) and a
// working folder put back afterwards.
class ShellServices : public shelltest::EditorFixture {
protected:
    // The language items read their files beside the program, so the three shipped files are
    // copied into the private program folder before any test loads the window.
    void SetUp() override {
        for (const char* file : {"english.leg", "chineseGB.leg", "chineseBIG.leg"})
            QFile::copy(QStringLiteral(LUMISK_LANGUAGES "/") + file,
                        programFolder.filePath(QString::fromLatin1(file)));
    }
    // The base teardown runs first, and only then is the working folder put back, because loading
    // the window switches the current directory to the program folder.
    void TearDown() override {
        shelltest::EditorFixture::TearDown();
        QDir::setCurrent(savedFolder);
    }
    // Unlike the helper in the recent-file unit test, failures here are not asserted; tests check
    // the outcome through the menu instead.
    void storeRecent(const QString& name, const QString& path) {
        Registry::createKey(User, lumisk::RecentFilesKey);
        Registry::writeString(User, lumisk::RecentFilesKey, name, path);
    }
    // Reads the caption of a menu item looked up by its object name.
    QString caption(const char* item) { return window->MenuItem(item)->text(); }

    // Members initialise in declaration order: the folder is saved before anything moves it, and
    // programFolder exists before beside takes its path.
    QString savedFolder = QDir::currentPath();
    QTemporaryDir programFolder;
    platform::ScopedApplicationFolder beside{programFolder.path()};
    QTemporaryDir files;
};

} // namespace

// MnuRecent[0] is the separator and items 1 to 4 are the files; with nothing stored, all five stay
// hidden.
TEST_F(ShellServices, AFirstStartShowsNoRecentItems) {
    auto& editor = load();
    for (QAction* item : editor.MnuRecent)
        EXPECT_FALSE(item->isVisible());
    // The working folder is the program's.
    EXPECT_EQ(QDir::currentPath(), QDir(programFolder.path()).canonicalPath());
}

TEST_F(ShellServices, StoredFilesBecomeNumberedItemsAndGoBackAtTheEnd) {
    storeRecent("1.", files.filePath("one.ico"));
    storeRecent("3.", files.filePath("three.ico"));
    auto& editor = load();
    // The separator shows as soon as one file is listed; stored "3." lands on item 2, and item 3
    // stays hidden.
    EXPECT_TRUE(editor.MnuRecent[0]->isVisible());
    EXPECT_EQ(editor.MnuRecent[1]->text(), "&1 one.ico");
    EXPECT_EQ(editor.MnuRecent[2]->text(), "&2 three.ico");
    EXPECT_TRUE(editor.MnuRecent[2]->isVisible());
    EXPECT_FALSE(editor.MnuRecent[3]->isVisible());
    // The items stand between the cursor save item and the language submenu.
    const QList<QAction*> file = editor.Submenu("MnuFile")->actions();
    // Item 1 is preceded by the separator MnuRecent[0], so two places before it comes the cursor
    // save item.
    const qsizetype at = file.indexOf(editor.MnuRecent[1]);
    EXPECT_EQ(file[at - 2], editor.MenuItem("MnuSaveAsCursor"));
    // Loading has already deleted the stored values, as in the unit test.
    EXPECT_TRUE(Registry::valueNames(User, lumisk::RecentFilesKey).isEmpty());

    // Closing writes the list back from "1." and the current folder as "Folder"; the gap at "3."
    // is not recreated.
    editor.close();
    EXPECT_EQ(Registry::readString(User, lumisk::RecentFilesKey, "1."), files.filePath("one.ico"));
    EXPECT_EQ(Registry::readString(User, lumisk::RecentFilesKey, "2."),
              files.filePath("three.ico"));
    EXPECT_FALSE(Registry::readString(User, lumisk::RecentFilesKey, "3.").has_value());
    EXPECT_EQ(Registry::readString(User, lumisk::RecentFolderKey, "Folder"), QDir::currentPath());
}

// None of the four stored files exists, so triggering item 2 ("f2.ico") shows a warning, removes
// that entry and opens no document.
TEST_F(ShellServices, AVanishedRecentFileIsToldAndLeavesTheList) {
    for (int k = 1; k <= 4; ++k)
        storeRecent(QString::number(k) + ".", files.filePath(QString("f%1.ico").arg(k)));
    auto& editor = load();
    // Queues the answer for the warning box, which is dismissed with Ok.
    prompter.answer(platform::Answer::Ok);
    editor.MnuRecent[2]->trigger();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages.front().text, "无法定位文件f2.ico");
    EXPECT_EQ(prompter.messages.front().title, "Vantorel图标工作室 - 错误");
    EXPECT_EQ(prompter.messages.front().icon, platform::MessageIcon::Warning);
    // After the removal, f3 and f4 move up to items 2 and 3 and are renumbered, and item 4 is
    // hidden.
    EXPECT_EQ(editor.MnuRecent[2]->text(), "&2 f3.ico");
    EXPECT_EQ(editor.MnuRecent[3]->text(), "&3 f4.ico");
    EXPECT_FALSE(editor.MnuRecent[4]->isVisible());
    EXPECT_TRUE(doc.DocPath.isEmpty());
}

// The unreadable file is listed first and the valid icon second, so opening the second moves it to
// the top and the two captions swap.
TEST_F(ShellServices, ARecentIconOpensAndMovesToTheTopABadOneLeaves) {
    const QString good = files.filePath("good.ico");
    const QString bad = files.filePath("bad.ico");
    ASSERT_TRUE(QFile::copy(SmallIcon, good));
    QFile junk(bad);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no icon at all");
    junk.close();
    storeRecent("1.", bad);
    storeRecent("2.", good);
    auto& editor = load();

    editor.MnuRecent[2]->trigger();
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(doc.DocPath, good);
    EXPECT_EQ(editor.MnuRecent[1]->text(), "&1 good.ico");
    EXPECT_EQ(editor.MnuRecent[2]->text(), "&2 bad.ico");

    // Item 2 is now the unreadable file: it exists, so the only message is the open command's; the
    // entry leaves the list, and the loaded document stays the good one.
    prompter.answer(platform::Answer::Ok);
    editor.MnuRecent[2]->trigger();
    EXPECT_EQ(prompter.messages.size(), 1); // the open command's own message
    EXPECT_EQ(doc.DocPath, good);
    EXPECT_TRUE(editor.MnuRecent[1]->isVisible());
    EXPECT_FALSE(editor.MnuRecent[2]->isVisible());
}

// Both Open and Save As add their path at the top, so after the save the saved file is item 1 and
// the opened file item 2.
TEST_F(ShellServices, OpenedAndSavedFilesEnterTheListAtTheTop) {
    auto& editor = load();
    const QString opened = files.filePath("opened.ico");
    ASSERT_TRUE(QFile::copy(SmallIcon, opened));
    prompter.answerFile(opened);
    editor.MenuItem("MnuOpen")->trigger();
    const QString saved = files.filePath("saved.ico");
    prompter.answerFile(saved);
    editor.MenuItem("MnuSaveAs")->trigger();
    EXPECT_TRUE(editor.MnuRecent[0]->isVisible());
    EXPECT_EQ(editor.MnuRecent[1]->text(), "&1 saved.ico");
    EXPECT_EQ(editor.MnuRecent[2]->text(), "&2 opened.ico");
}

TEST_F(ShellServices, LanguagesSwitchTheMenusAndBack) {
    storeRecent("1.", files.filePath("kept.ico"));
    auto& editor = load();
    // The built-in Exit caption is kept so that switching back to simplified Chinese can be
    // checked against it.
    const QString builtInExit = caption("MnuExit");
    editor.MenuItem("englan")->trigger();
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(caption("MnuFile"), "&File");
    EXPECT_EQ(editor.Submenu("MnuFile")->title(), "&File");
    EXPECT_EQ(caption("MnuSaveAsCursor"), "Save as &Cursor (CUR)...");
    // English captions come from english.leg; Exit keeps its tab and Alt+F4 accelerator,
    // MnuEditAction(2) stays a separator, and the recent items keep their own captions.
    EXPECT_EQ(caption("MnuExit"), "E&xit Vantorel Icon Studio\tAlt+F4");
    EXPECT_EQ(caption("MnuEditAction(3)"), "Cut");
    EXPECT_TRUE(editor.MenuItem("MnuEditAction(2)")->isSeparator());
    EXPECT_EQ(caption("iser"), "Icon Searcher");
    EXPECT_EQ(caption("framework"), "Application Framework");
    EXPECT_EQ(editor.MnuRecent[1]->text(), "&1 kept.ico");

    editor.MenuItem("tralan")->trigger();
    EXPECT_EQ(caption("MnuFile"), "檔案(&F)");
    // Switching back to simplified Chinese restores the built-in captions, so Exit matches the
    // text read before any switch.
    editor.MenuItem("simplan")->trigger();
    EXPECT_EQ(caption("MnuFile"), "文件(&F)");
    EXPECT_EQ(caption("MnuSaveAsCursor"), "另存为光标格式（&CUR）");
    EXPECT_EQ(caption("MnuExit"), builtInExit);
    EXPECT_EQ(editor.MnuRecent[1]->text(), "&1 kept.ico");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ShellServices, AChosenFileCaptionsTheMenusLineByLine) {
    QByteArray text;
    for (int i = 1; i <= 73; ++i)
        text += (i == 17 ? QByteArray("Quit") : "L" + QByteArray::number(i)) + "\n";
    const QString path = files.filePath("mine.leg");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();
    auto& editor = load();
    prompter.answerFile(path);
    // The "more" item asks for a file through the file dialog, answered here with the written
    // path.
    editor.MenuItem("more")->trigger();
    EXPECT_EQ(caption("MnuExit"), "Quit"); // line 17 whole: no tab, no Alt+F4
    EXPECT_EQ(caption("MnuEditAction(9)"), "L26");
    EXPECT_EQ(caption("MnuHelp"), "L60");
    EXPECT_EQ(caption("abosof"), "L65");
    EXPECT_EQ(caption("framework"), "L73");
    // A cancelled dialog changes nothing and says nothing.
    prompter.cancelFile();
    editor.MenuItem("more")->trigger();
    EXPECT_EQ(caption("MnuExit"), "Quit");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ShellServices, AMissingOrShortLanguageFileIsToldAndChangesNothing) {
    // english.leg is removed from the program folder, and a copy is placed where the working
    // folder will point.
    QFile::remove(programFolder.filePath("english.leg"));
    // The file is looked for beside the program, never in the working folder.
    QFile::copy(QStringLiteral(LUMISK_LANGUAGES "/english.leg"), files.filePath("english.leg"));
    auto& editor = load();
    // With the current directory on the copy, a lookup in the working folder would succeed; the
    // warning must still name the program-folder path.
    QDir::setCurrent(files.path());
    prompter.answer(platform::Answer::Ok);
    editor.MenuItem("englan")->trigger();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages.front().text,
              "无法定位语言文件 " + programFolder.filePath("english.leg"));
    EXPECT_EQ(prompter.messages.front().icon, platform::MessageIcon::Warning);
    EXPECT_EQ(caption("MnuFile"), "文件(&F)");

    // A two-line CRLF file is rejected by its line count: the message reports 2 lines of the 73
    // needed, and the captions stay as they were.
    QFile shortFile(programFolder.filePath("chineseBIG.leg"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    shortFile.write("one\r\ntwo\r\n");
    shortFile.close();
    prompter.answer(platform::Answer::Ok);
    editor.MenuItem("tralan")->trigger();
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_TRUE(prompter.messages.back().text.endsWith("文件只有 2 行, 需要 73 行."));
    EXPECT_EQ(caption("MnuFile"), "文件(&F)");
}

TEST_F(ShellServices, TheBuilderItemOpensTheBuilderModally) {
    auto& editor = load();
    bool shown = false;
    // The hook runs when the builder window shows: the builder must start with no images and be
    // modal, and it is closed from inside the hook so the test does not wait on it.
    testsupport::whenShown<lumisk::FrmMir>([&](lumisk::FrmMir* mir) {
        shown = true;
        EXPECT_EQ(mir->builder().Used(), 0);
        EXPECT_TRUE(mir->isModal());
        mir->mnuExit->trigger();
    });
    editor.MenuItem("MnuCreateResource")->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(ShellServices, MailAndWebItemsGoToTheDesktopAndAMissingHelpDoesNothing) {
    auto& editor = load();
    // The catcher records each URL handed to the desktop, so nothing is actually opened.
    UrlCatcher catcher;
    editor.MenuItem("mail")->trigger();
    editor.MenuItem("onlinehelp")->trigger();
    editor.MenuItem("compurl")->trigger();
    editor.MenuItem("framework")->trigger();
    editor.MenuItem("menhelpa")->trigger(); // no help file beside the program
    // Five items but four URLs: the local-help item opens nothing while help.chm is absent beside
    // the program, and it shows no message either.
    ASSERT_EQ(catcher.opened.size(), 4);
    const QUrl mail = catcher.opened[0];
    EXPECT_EQ(mail.scheme(), "mailto");
    // The subject is sent as percent-encoded UTF-8 and decodes back to the full Chinese subject.
    EXPECT_TRUE(mail.toString(QUrl::FullyEncoded).contains("subject=Vantorel%E5%9B%BE"));
    EXPECT_EQ(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded),
              "Vantorel图标工作室技术支持");
    // The online-help and company items open the same https address; the framework item opens a
    // different one.
    EXPECT_EQ(catcher.opened[1], catcher.opened[2]);
    EXPECT_EQ(catcher.opened[1].scheme(), "https");
    EXPECT_NE(catcher.opened[3], catcher.opened[1]);
    EXPECT_TRUE(prompter.messages.empty());

    // With the help file installed beside the program both help items open it.
    QFile help(programFolder.filePath("help.chm"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    QDir::setCurrent(files.path());
    editor.MenuItem("menhelpa")->trigger();
    editor.MenuItem("help")->trigger();
    ASSERT_EQ(catcher.opened.size(), 6);
    EXPECT_EQ(catcher.opened[4], QUrl::fromLocalFile(help.fileName()));
    EXPECT_EQ(catcher.opened[5], QUrl::fromLocalFile(help.fileName()));
}

TEST_F(ShellServices, EveryStartWritesTheAssociation) {
    // A preset open command is stored first, to show that each start overwrites it rather than
    // keeping an existing one.
    Registry::createKey(Registry::Root::ClassesRoot, "icofile\\Shell\\Open\\Command");
    Registry::writeString(Registry::Root::ClassesRoot, "icofile\\Shell\\Open\\Command", "",
                          "other %1");
    int ends = 0;
    auto options = shelltest::quietOptions(ends);
    // Palettes are filled before the entry routine, which receives them together with the
    // document.
    lumisk::FillStandardPalettes(palettes);
    auto started = lumisk::EntryRoutine(doc, palettes, options);
    ASSERT_TRUE(started);
    // The command points at the program folder with "%1", ".ico" maps to "icofile", and a desktop
    // entry whose Exec line runs this executable with "%f" is written under the config home.
    EXPECT_EQ(
        Registry::readString(Registry::Root::ClassesRoot, "icofile\\Shell\\Open\\Command", ""),
        programFolder.path() + "/lumisk %1");
    EXPECT_EQ(Registry::readString(Registry::Root::ClassesRoot, ".ico", ""), "icofile");
    QFile entry(config.path() + "/data/applications/lumisk.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains(
        "\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + " %f\n"));
    // The modified flag is cleared so the close below meets an unmodified document.
    doc.Modified = false;
    started->close();
}
