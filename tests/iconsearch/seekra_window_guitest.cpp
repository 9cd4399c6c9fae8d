// The searcher window driven as a user drives it: searching, stopping, captions, preferences
// and the input checks.

#include "common/about_box.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>

using namespace seekratest;

namespace {

using SeekraWindow = WindowTest;

TEST_F(SeekraWindow, FirstRunOffersTheDefaultsWithTheIconCommandsDisabled) {
    // The fixture's fresh settings home gives the first-run defaults, and with an empty list every
    // icon command starts disabled.
    EXPECT_EQ(window->txtLook->text(), QStringLiteral("*.exe"));
    EXPECT_EQ(window->txtFolder->text(), QDir::homePath());
    EXPECT_EQ(window->txtMax->text(), QStringLiteral("300"));
    EXPECT_TRUE(window->chkSub->isChecked());
    EXPECT_EQ(window->lvIcons->view(), seekra::IconListView::LargeIcons);
    // The title ends in a space.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vantorel图标搜索器 V1.0 Build 1030 "));
    for (QAction* a : {window->mnuSaveAll, window->mnuSaveSel, window->mnuSaveAs, window->mnuCopy,
                       window->mnuRem, window->mnuBitmap})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(SeekraWindow, PreferencesSurviveARestart) {
    Tree t;
    // type goes through focus and keystrokes, while the folder is set directly. mnuDetails
    // switches the list to the Report view, and that choice is remembered too.
    type(window->txtLook, "*.dll;*.ocx");
    window->txtFolder->setText(QFile::decodeName(t.root()));
    type(window->txtMax, "42");
    window->chkSub->setChecked(false);
    window->mnuDetails->trigger();
    window->close();

    // A second window built afresh must show the same values once Form_Load has run.
    seekra::frmMain again(std::make_unique<CountingSource>());
    again.Form_Load();
    EXPECT_EQ(again.txtLook->text(), QStringLiteral("*.dll;*.ocx"));
    // The pattern in use and the folder of the list are restored as well, not only the texts of
    // the fields.
    EXPECT_EQ(again.pattern(), QStringLiteral("*.dll;*.ocx"));
    EXPECT_EQ(again.txtFolder->text(), QFile::decodeName(t.root()));
    EXPECT_EQ(again.folderOfList(), QFile::decodeName(t.root()));
    EXPECT_EQ(again.txtMax->text(), QStringLiteral("42"));
    EXPECT_FALSE(again.chkSub->isChecked());
    EXPECT_EQ(again.lvIcons->view(), seekra::IconListView::Report);
    again.close();
}

TEST_F(SeekraWindow, ASearchListsTheIconsNumberedThenByFileNameAndSaysHowMany) {
    Tree t;
    t.file("a.exe", 2);
    t.file("sub/b.exe", 3);
    searchIn(t.root());
    // sub/b.exe is walked before the root's a.exe, so with numbered captions its three icons
    // become Icon 1 to 3.
    EXPECT_EQ(itemTexts(), QStringList({"Icon 1", "Icon 2", "Icon 3", "Icon 4", "Icon 5"}));
    EXPECT_EQ(window->statusText(), QStringLiteral("5 图标加载完毕"));
    EXPECT_EQ(window->cmdStart->text(), QStringLiteral("开始搜索"));
    EXPECT_EQ(window->mnuStart->text(), QStringLiteral("开始搜索"));
    EXPECT_EQ(window->lblCount->text(), QStringLiteral("2"));
    EXPECT_EQ(window->lvIcons->folder(1), QFile::decodeName(t.path("sub/b.exe")));
    EXPECT_TRUE(window->mnuSaveAll->isEnabled());

    // The two caption actions exclude each other. With captions by file name, b.exe's icons still
    // come first, in walk order.
    window->mnuIL2->trigger();
    EXPECT_FALSE(window->mnuIL1->isChecked());
    EXPECT_TRUE(window->mnuIL2->isChecked());
    EXPECT_EQ(itemTexts(),
              QStringList({"b.exe(0)", "b.exe(1)", "b.exe(2)", "a.exe(0)", "a.exe(1)"}));
    window->mnuShowLabel->trigger();
    EXPECT_EQ(itemTexts(), QStringList(5, QString()));
    EXPECT_EQ(window->statusText(), QStringLiteral("5 图标加载完毕")); // captions keep the status

    // Row 3, counting from 0, is the fourth item, a.exe(0), so the status names the path of a.exe.
    QTest::mouseClick(window->lvIcons->listView()->viewport(), Qt::LeftButton, {},
                      window->lvIcons->listView()
                          ->visualRect(window->lvIcons->listView()->model()->index(3, 0))
                          .center());
    EXPECT_EQ(window->statusText(),
              QStringLiteral(": 该图标来自文件夹 ") + QFile::decodeName(t.path("a.exe")));
}

TEST_F(SeekraWindow, TheMaximumOfThreeHundredOverFiveHundredIcons) {
    Tree t;
    for (int i = 0; i < 10; ++i)
        t.file("f" + QByteArray::number(i) + ".exe", 50);
    searchIn(t.root());
    // The fixture's default maximum of 300 applies, so 10 files of 50 icons are cut to 300.
    EXPECT_EQ(window->lvIcons->count(), 300);
    EXPECT_EQ(window->statusText(), QStringLiteral("300 图标加载完毕"));
}

TEST_F(SeekraWindow, StopDuringADeepWalkListsWhatWasFound) {
    Tree t;
    QByteArray deep;
    for (int level = 0; level < 20; ++level) {
        deep += "d/";
        t.file(deep + "f.exe", 1);
    }
    int runs = 0;
    // The stop is clicked from the sixth event run, while the button still reads 停止搜索 and the
    // twenty nested folders are still being entered.
    window->afterEvents = [&] {
        if (++runs == 6) {
            EXPECT_EQ(window->cmdStart->text(), QStringLiteral("停止搜索"));
            QTest::mouseClick(window->cmdStart, Qt::LeftButton);
        }
    };
    searchIn(t.root());
    EXPECT_EQ(window->lvIcons->count(), 0); // files come after sub-folders: none read yet
    EXPECT_EQ(runs, 6);
    EXPECT_EQ(window->cmdStart->text(), QStringLiteral("开始搜索"));
    EXPECT_EQ(window->statusText(), QStringLiteral("0 图标加载完毕"));
    // No file was opened at all before the stop.
    EXPECT_TRUE(source->opened.isEmpty());

    // The next search starts afresh and walks it all.
    window->afterEvents = nullptr;
    // A second search after a stop walks all twenty levels, so the stop does not carry over.
    searchIn(t.root());
    EXPECT_EQ(window->lvIcons->count(), 20);
}

TEST_F(SeekraWindow, ANonNumericMaximumIsRefusedAndReplacedByTheSpinValue) {
    prompter.answer(platform::Answer::Ok);
    type(window->txtMax, "abc");
    // Leaving the field runs the check. The text falls back to the spin value 300, which the up
    // button then raises to 301, and the number 12 later passes with no second message.
    leave(window->txtMax);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].title, QStringLiteral("Invalid Entry"));
    EXPECT_EQ(prompter.messages[0].text,
              QStringLiteral("The value you entered for maximum icons is invalid. Please enter "
                             "a valid value"));
    EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(window->txtMax->text(), QStringLiteral("300"));
    QTest::mouseClick(window->udMain->up, Qt::LeftButton);
    EXPECT_EQ(window->txtMax->text(), QStringLiteral("301"));
    type(window->txtMax, "12");
    leave(window->txtMax);
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(SeekraWindow, AFolderThatIsNoneIsRefusedAndTheWorkingFolderComesBack) {
    prompter.answer(platform::Answer::Ok);
    type(window->txtFolder, "/no/such/folder");
    leave(window->txtFolder);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].title, QStringLiteral("文件夹错误"));
    EXPECT_EQ(prompter.messages[0].text,
              QStringLiteral("文件夹错误.请输入一个正确的文件夹,或者进行浏览选择"));
    // On refusal, both the field and the folder of the list return to the process's current
    // folder.
    EXPECT_EQ(window->txtFolder->text(), QDir::currentPath());
    EXPECT_EQ(window->folderOfList(), QDir::currentPath());
}

TEST_F(SeekraWindow, APatternThatIsNoneFallsBackToExeButKeepsTheText) {
    type(window->txtLook, "*.dll");
    prompter.answer(platform::Answer::Ok);
    // While typing, an unusable pattern leaves the last good one, *.dll, in force. Only leaving
    // the field reports it, switches to *.exe and keeps the typed text.
    type(window->txtLook, ";;");
    EXPECT_EQ(window->pattern(), QStringLiteral("*.dll")); // the last good one while typing
    leave(window->txtLook);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].title, QStringLiteral("文件类型错误"));
    EXPECT_EQ(prompter.messages[0].text,
              QStringLiteral("文件输入错误\n\n例如:\n   1) *.exe       - Searches in all EXE "
                             "files\n   2) *.exe;*.dll - Searches in all EXE files and DLL files"));
    EXPECT_EQ(window->pattern(), QStringLiteral("*.exe"));
    EXPECT_EQ(window->txtLook->text(), QStringLiteral(";;"));
}

TEST_F(SeekraWindow, InvertSelectionAndTheViewModes) {
    Tree t;
    t.file("a.exe", 4);
    searchIn(t.root());
    // Items count from 1: selecting 2 and inverting leaves 1, 3 and 4, and each view mode keeps
    // that selection.
    window->lvIcons->setSelected(2, true);
    window->mnuRem->trigger();
    EXPECT_EQ(window->lvIcons->selectedItems(), std::vector<int>({1, 3, 4}));
    // The views are numbered 0 for large icons, 2 for small icons and 3 for details.
    const std::pair<QAction*, int> modes[] = {
        {window->mnuSmall, 2}, {window->mnuDetails, 3}, {window->mnuLarge, 0}};
    for (const auto& [action, view] : modes) {
        action->trigger();
        EXPECT_EQ(window->lvIcons->view(), view);
        EXPECT_EQ(window->lvIcons->selectedItems(), std::vector<int>({1, 3, 4}));
    }
}

TEST_F(SeekraWindow, ChoosingAFolderFillsTheFieldAndCancelKeepsTheOldOne) {
    Tree t;
    // Command1 and tbk both open the chooser. An empty answer cancels it, and the field keeps the
    // folder chosen before.
    answerChooser(QFile::decodeName(t.root()));
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    EXPECT_EQ(window->txtFolder->text(), QFile::decodeName(t.root()));
    answerChooser({});
    window->tbk->trigger();
    EXPECT_EQ(window->txtFolder->text(), QFile::decodeName(t.root()));
}

TEST_F(SeekraWindow, EnterInAFieldStartsTheSearch) {
    Tree t;
    t.file("a.exe", 2);
    window->txtFolder->setText(QFile::decodeName(t.root()));
    // *.EXE matches a.exe ignoring case, and Return in the pattern field starts the search without
    // the button.
    type(window->txtLook, "*.EXE");
    QTest::keyClick(window->txtLook, Qt::Key_Return);
    EXPECT_EQ(window->lvIcons->count(), 2);
}

TEST_F(SeekraWindow, TheBrowseButtonHidesWhenTheCheckBoxWouldReachIt) {
    // At 700 wide the browse button lines up with the pattern field. At 260 wide it hides and the
    // list takes the whole central width.
    window->resize(700, 400);
    EXPECT_TRUE(window->cmdDir->isVisible());
    EXPECT_EQ(window->cmdDir->geometry().right(), window->txtLook->geometry().right());
    EXPECT_LT(window->picSide->geometry().right(), window->centralWidget()->width());
    window->resize(260, 400);
    EXPECT_FALSE(window->cmdDir->isVisible());
    EXPECT_EQ(window->lvIcons->width(), window->centralWidget()->width());
}

TEST_F(SeekraWindow, TheAboutBoxIsTheSuiteOne) {
    QString title;
    // The handler reads the title and then presses Escape to close the box.
    testsupport::whenShown<common::frmAbout>([&](common::frmAbout* about) {
        title = about->windowTitle();
        QTest::keyClick(about, Qt::Key_Escape);
    });
    window->mnuAbout->trigger();
    EXPECT_EQ(title, QStringLiteral("关于Vantorel图标工作室专业版"));
}

TEST_F(SeekraWindow, ARefusedFieldKeepsTheFocus) {
    prompter.answer(platform::Answer::Ok);
    // x1 is not a number, so tabbing on shows the message once and the focus returns to the field.
    // The refusal puts the spin value back, so the next tab leaves the field with no new message.
    type(window->txtMax, "x1");
    ASSERT_TRUE(window->txtMax->hasFocus());
    window->txtLook->setFocus(Qt::TabFocusReason); // the user tabs on
    QApplication::processEvents();
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(window->txtMax->hasFocus());
    window->txtLook->setFocus(Qt::TabFocusReason); // a number now: the focus moves on
    QApplication::processEvents();
    EXPECT_TRUE(window->txtLook->hasFocus());
    EXPECT_EQ(prompter.messages.size(), 1);
}

} // namespace
