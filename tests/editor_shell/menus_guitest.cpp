// The main window's menu bar as the user meets it: every caption, access key and shortcut in
// its place, and every item reaching its command.

#include "common/about_box.h"
#include "editor/shell/splash_windows.h"
#include "editor_fixture.h"
#include "platform/shell.h"
#include "platform/ui/tray.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using shelltest::EditorFixture;

namespace {

// One row of the expected menu tree: depth 0 is a title on the bar, 1 an item of that title's menu
// and 2 an item of a submenu. The shortcut is empty when the item has none, and visible defaults
// to true, so only hidden rows need to say so.
struct Expected {
    int depth;
    const char* caption; // "-" for a separator
    const char* shortcut;
    bool visible = true;
};

// What the user sees, top to bottom, written out independently of the program's table.
// clang-format off
const Expected MenuBarRows[] = {
    {0, "文件(&F)", ""},
    {1, "新建图标(&N)", ""},
    {2, "&16 x 16", ""}, {2, "&32 x 32", ""}, {2, "&48 x 48", ""},
    {1, "-", ""},
    {1, "打开图标(&O)", "Ctrl+O"},
    {1, "提取图标(&E)", "Ctrl+E"},
    {1, "-", ""},
    {1, "图标保存(&S)", "Ctrl+S"},
    {1, "图标另存为(&A)", "Ctrl+A"},
    {1, "-", ""},
    {1, "另存为位图格式（&BMP）", "Ctrl+B"},
    {1, "另存为光标格式（&CUR）", "Ctrl+U"},
    {1, "-", "", false},
    {1, "", "", false}, {1, "", "", false}, {1, "", "", false}, {1, "", "", false},
    {1, "Menu Language", ""},
    {2, "English", ""}, {2, "简体中文", ""}, {2, "繁體中文", ""}, {2, "更多语言(More)", ""},
    {1, "-", ""},
    {1, "退出Vantorel图标工作室\tAlt+F4", ""},
    {0, "编辑(&E)", ""},
    {1, "撤销操作", "Ctrl+Z"}, {1, "重复操作", "Ctrl+R"}, {1, "-", ""},
    {1, "剪切", "Ctrl+X"}, {1, "复制", "Ctrl+C"}, {1, "粘贴", "Ctrl+V"}, {1, "粘贴剪贴板", ""},
    {1, "删除", "Del"}, {1, "-", ""}, {1, "取消选定(&c)", ""}, {1, "全选(&s)", ""},
    {0, "图像属性(&P)", ""},
    {1, "水平翻转", ""}, {1, "垂直翻转", ""}, {1, "-", ""},
    {1, "左转90°(&L)", ""}, {1, "右转90°(&R)", ""}, {1, "-", ""},
    {1, "映像左部在右部", ""}, {1, "映像右部在左部", ""},
    {1, "映像上部在下部", ""}, {1, "映像下部在上部", ""},
    {0, "颜色属性(&C)", ""},
    {1, "反色", ""}, {1, "单色", ""}, {1, "色彩调节", ""}, {1, "渐显色", ""},
    {0, "效果属性(&O)", ""},
    {1, "加入文字", "Ctrl+F1"}, {1, "按钮特效", "Ctrl+F2"}, {1, "屏幕取像", "Ctrl+F3"},
    {1, "WMF To BMP", "Ctrl+F4"}, {1, "查看图标资源", "Ctrl+F5"},
    {0, "扩展插件(&K)", ""},
    {1, "图片平滑调整器", "F1"}, {1, "屏幕截图器", "F2"}, {1, "色谱查看器", "F3"},
    {1, "3D文字编辑器", "F4"}, {1, "ASCII字符转换器", "F5"}, {1, "图标搜索器", "F6"},
    {1, "图文结合器", "F7"}, {1, "Gamma校正器", "F8"},
    {0, "智能工具(&H)", ""},
    {1, "在线智能升级(&U)", ""}, {1, "下载更新插件(&U)", ""},
    {0, "帮助(&H)", ""},
    {1, "关于软件", ""},
    {2, "使用帮助", "Shift+F1"}, {2, "启动界面", ""}, {2, "邮件技术支持", ""},
    {2, "在线技术支持", ""}, {2, "关于Vantorel图标工作室", ""},
    {1, "关于公司团队", ""},
    {2, "公司主页", ""}, {2, "应用程序框架", ""},
};
// clang-format on

QString describe(int depth, const QString& caption, const QString& shortcut, bool visible) {
    // Folds a row into one "depth|caption|shortcut|shown-or-hidden" string, so expected and actual
    // rows compare as plain text and a mismatch prints whole. For example, a visible separator at
    // depth 1 becomes "1|-||shown". The three-argument arg fills %2, %3 and %4 in one pass, so a
    // caption containing "%3" is not substituted again.
    return QStringLiteral("%1|%2|%3|%4")
        .arg(depth)
        .arg(caption, shortcut, visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
}

// Walks the menus depth-first, appending each action before the actions of its submenu. The list
// therefore reads like the open menus top to bottom, with each submenu expanded in place under its
// parent item.
void collect(const QList<QAction*>& actions, int depth, QStringList& rows) {
    for (QAction* action : actions) {
        // A separator becomes "-" whatever its text. Other captions are taken as they are, so the
        // exit row, whose caption carries a tab and its own key name, compares with that tab and
        // an empty shortcut.
        const QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
        // PortableText gives locale-independent names such as "Ctrl+O", the form the table uses;
        // an action without a shortcut yields an empty string.
        rows << describe(depth, caption, action->shortcut().toString(QKeySequence::PortableText),
                         action->isVisible());
        if (action->menu()) collect(action->menu()->actions(), depth + 1, rows);
    }
}

// Adds nothing to the fixture; it gives these tests their own suite name.
class Menus : public EditorFixture {};

} // namespace

// The counts are compared first, and on a mismatch the whole shown list is printed. Rows are then
// compared one by one with their index, so a single misplaced item is reported where it is.
TEST_F(Menus, TheMenuBarShowsEveryCaptionAndShortcutInOrder) {
    auto& editor = load();
    QStringList expected;
    // Captions go through fromUtf8 because they hold non-Latin text, while shortcuts are ASCII and
    // fromLatin1 is enough for them.
    for (const Expected& row : MenuBarRows)
        expected << describe(row.depth, QString::fromUtf8(row.caption),
                             QString::fromLatin1(row.shortcut), row.visible);
    QStringList shown;
    collect(editor.menuBar()->actions(), 0, shown);
    ASSERT_EQ(shown.size(), expected.size()) << shown.join(u'\n').toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(shown[i].toStdString(), expected[i].toStdString()) << "row " << i;
}

// The tray menu belongs to the window but must not appear as a submenu of any bar menu. Its four
// items are checked in order.
TEST_F(Menus, TheTrayMenuStaysOutOfTheBar) {
    auto& editor = load();
    ASSERT_NE(editor.mnuTray, nullptr);
    EXPECT_EQ(editor.mnuTray->title(), QStringLiteral("Tray"));
    for (QAction* top : editor.menuBar()->actions()) {
        // A title without a menu would make the inner loop dereference null, so the test stops
        // here instead. Only the first level below each title is searched for the tray menu.
        ASSERT_NE(top->menu(), nullptr);
        for (QAction* item : top->menu()->actions())
            EXPECT_NE(item->menu(), editor.mnuTray) << "the tray menu sits in the bar";
    }
    QStringList items;
    for (QAction* item : editor.mnuTray->actions())
        items << item->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("激活主界面"), QStringLiteral("智能升级"),
                                  QStringLiteral("软件帮助"), QStringLiteral("关于软件")}));
}

TEST_F(Menus, TheTrayIconGetsItsMenuAndTextAndBringsTheWindowBack) {
    auto& editor = load();
    ASSERT_NE(editor.TrayForm1, nullptr);
    EXPECT_EQ(editor.TrayForm1->popupMenu(), editor.mnuTray);
    EXPECT_EQ(editor.TrayForm1->text(), QStringLiteral("Vantorel图标工作室"));
    EXPECT_EQ(editor.TrayForm1->menuCaption(), QStringLiteral("发送到系统托盘图标"));
    // Only a desktop with a tray shows the icon; the editor works the same without.
    EXPECT_EQ(editor.TrayForm1->installed(), platform::TrayIcon::desktopHasTray());

    // The window is hidden first, so the visibility check that follows depends on the "showmain"
    // item and not on load having shown the window.
    editor.hide();
    editor.MenuItem(QStringLiteral("showmain"))->trigger();
    EXPECT_TRUE(editor.isVisible());
}

// A shell script is written under each companion name. F1 to F8 must start the first eight names,
// and the three items "update", "cj" and "updatetray" must each start "update", so that name is
// expected three times.
TEST_F(Menus, FunctionKeysStartTheCompanionProgramsBesideTheEditor) {
    // Stand-ins for the companions, in a private folder taken for the one the editor looks in
    // first, under the names it tries first (with ".exe", which the suite's own programs do not
    // carry); each one notes its name in a log when started.
    QTemporaryDir logs;
    ASSERT_TRUE(logs.isValid());
    const QString log = logs.filePath(QStringLiteral("started.txt"));
    QTemporaryDir programFolder;
    const platform::ScopedApplicationFolder beside(programFolder.path());
    const QString folder = programFolder.path();
    const QStringList programs{
        QStringLiteral("smoothel"), QStringLiteral("snapra"), QStringLiteral("chromik"),
        QStringLiteral("glyphor"),  QStringLiteral("charvo"), QStringLiteral("seekra"),
        QStringLiteral("mergio"),   QStringLiteral("rampel"), QStringLiteral("update")};
    for (const QString& program : programs) {
        QFile script(folder + u'/' + program + QStringLiteral(".exe"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The shebang lets the system run the script with sh despite the ".exe" name. The ">>"
        // appends one line per start, and the quotes keep a temporary path with spaces in one
        // piece.
        script.write("#!/bin/sh\n" +
                     QStringLiteral("echo %1 >> '%2'\n").arg(program, log).toUtf8());
        script.close();
        // Without the execute bit, the start would fail and nothing would reach the log.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    auto& editor = load();
    // Key clicks reach the menu shortcuts only through the active window, so the keys are sent
    // only once the window is active.
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    const Qt::Key keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4,
                            Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8};
    for (Qt::Key key : keys)
        QTest::keyClick(&editor, key);
    editor.MenuItem(QStringLiteral("update"))->trigger();
    editor.MenuItem(QStringLiteral("cj"))->trigger();
    editor.MenuItem(QStringLiteral("updatetray"))->trigger();

    // Reads the log afresh on each call and returns an empty list while no script has created it
    // yet.
    auto started = [&log] {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly)) return QStringList();
        // SkipEmptyParts drops the empty piece after the last newline.
        QStringList names = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // The scripts run as separate processes and may append in any order, so both lists are
        // sorted before comparing.
        names.sort();
        return names;
    };
    QStringList expected = programs.mid(0, 8);
    expected << QStringLiteral("update") << QStringLiteral("update") << QStringLiteral("update");
    expected.sort();
    // Waits up to ten seconds for enough lines, then compares exactly. If a program never starts,
    // the wait times out and the comparison shows which names came.
    EXPECT_TRUE(QTest::qWaitFor([&] { return started().size() >= expected.size(); }, 10000));
    EXPECT_EQ(started(), expected);
}

// The zero-delay timer is queued before the trigger. If the Help item runs the box modally, the
// timer fires inside the box's own event loop, finds it as the active modal widget and rejects it
// so the trigger returns. If the box is not modal, the trigger returns first and sawModal is still
// false at the check.
TEST_F(Menus, TheAboutBoxIsModalFromHelpAndModelessFromTheTray) {
    auto& editor = load();
    bool sawModal = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<common::frmAbout*>(QApplication::activeModalWidget());
        sawModal = box != nullptr;
        if (box) box->reject();
    });
    editor.MenuItem(QStringLiteral("MnuAbout"))->trigger();
    EXPECT_TRUE(sawModal) << "the Help menu's about box did not block the editor";

    // The tray item must return at once with a visible, non-modal box. The count of exactly one
    // also requires that the Help menu's box not remain a child of the editor.
    editor.MenuItem(QStringLiteral("abouttray"))->trigger();
    auto boxes = editor.findChildren<common::frmAbout*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front()->isVisible());
    EXPECT_FALSE(boxes.front()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    boxes.front()->close();
}

TEST_F(Menus, TheStartScreenShowsModelessAndSlidesOffTheScreen) {
    auto& editor = load();
    editor.MenuItem(QStringLiteral("star"))->trigger();
    auto screens = editor.findChildren<lumisk::frmstar*>();
    ASSERT_EQ(screens.size(), 1);
    lumisk::frmstar* start = screens.front();
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(start->cmdClose->text(), QStringLiteral("关闭"));
    EXPECT_TRUE(start->statusLine().isEmpty());

    // QPointer turns null once the window is deleted, so the probe and the last check never touch
    // a freed window.
    QPointer<lumisk::frmstar> watch(start);
    int lastLeft = start->x();
    bool movedRightOnly = true;
    const int screenRight = start->screen()->geometry().right();
    QTimer probe;
    // A zero-interval timer samples x on every pass of the event loop while the slide runs, and
    // any step to the left clears movedRightOnly.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!watch) return;
        if (watch->x() < lastLeft) movedRightOnly = false;
        lastLeft = watch->x();
    });
    probe.start(0);
    bool slid = false;
    // Checked inside the slot, where the window still exists, that it has passed the screen's
    // right edge.
    QObject::connect(start, &lumisk::frmstar::slidOff, [&] {
        slid = true;
        EXPECT_GT(watch->x(), screenRight);
    });
    // The checks right after the click expect the whole slide, including the slidOff signal and
    // the probe's samples, to have happened within the click.
    QTest::mouseClick(start->cmdClose, Qt::LeftButton);
    EXPECT_TRUE(slid);
    EXPECT_TRUE(movedRightOnly);
    // It closed itself and is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Sending the posted DeferredDelete events carries out any pending deleteLater, so watch is
    // null only if the window scheduled its own deletion.
    EXPECT_TRUE(watch.isNull());
}

// With an unedited icon no answer is queued, so a question here would fail. The item must end the
// program exactly once and leave the window hidden.
TEST_F(Menus, ExitClosesThroughTheClosingWindow) {
    auto& editor = load();
    editor.MnuExit->trigger();
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(editor.isVisible());
}
