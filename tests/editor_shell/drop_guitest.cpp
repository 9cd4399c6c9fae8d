// Files dropped on the main window or on any of its drop-enabled controls: only the first one
// opens, without a dialog, and the canvas takes no clicks until the open is over; what is no
// icon gets the open command's message and changes nothing.

#include "editor/canvas/reset.h"
#include "editor/shell/surface_view.h"
#include "editor_fixture.h"
#include "icon_files.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

using shelltest::EditorFixture;

namespace {

// Each test loads its own window through load(), so nothing is prepared beforehand.
class Drop : public EditorFixture {
protected:
    // Drags the files over the widget and drops them there, as the desktop does. Returns whether
    // the widget took the drag.
    bool dropOn(QWidget* target, const QList<QUrl>& urls) {
        // The mime data stays on the stack through both events, because each event only points at
        // it.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(2, 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // A refused enter ends the drag as the desktop would, and no drop is sent. The false
        // result lets a test tell a refusal apart from a drop that opened nothing.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }
    // The blank 48 x 48 icon, so that an opened 32 x 32 or 16 x 16 one shows.
    void newLargeIcon() {
        // Menu index 2 gives 48, as the assert checks. That is larger than any fixture dropped
        // here, so the size of an opened icon always differs from it.
        window->MnuIconSize_Click(2);
        ASSERT_EQ(doc.IconSize, 48);
        ASSERT_FALSE(doc.Modified);
    }
    // Paths become file URLs without any check, which lets the tests drop folders and missing
    // files.
    static QList<QUrl> files(const QStringList& paths) {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        return urls;
    }
};

} // namespace

TEST_F(Drop, OnlyTheFirstOfSeveralFilesOpensWhereverTheyLand) {
    auto& editor = load();
    // This 32 x 32 fixture comes first, the second is 16 x 16 and the third does not exist. A size
    // of 32 after each drop therefore shows the first file opened.
    const QString first = shelltest::fixtureIcon(QStringLiteral("s32-b8.ico"));
    const auto expected = shelltest::readBackIcon(first);
    ASSERT_TRUE(expected);
    const QStringList paths{first, shelltest::fixtureIcon(QStringLiteral("s16-b4.ico")),
                            QStringLiteral("/tmp/drop/third.png")};
    const QList<QWidget*> targets{
        &editor,           editor.PicMain,    editor.PicIcon,    editor.PicPal,   editor.PicGreyPal,
        editor.PicMiniPal, editor.PicScreen,  editor.PicLeft,    editor.PicRight, editor.ImgXY,
        editor.ImgToXY,    editor.OptTool[0], editor.OptTool[11]};
    // Every target starts from a new blank 48 x 48 icon, so the result left by the previous target
    // cannot pass for this one.
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->objectName().toStdString());
        newLargeIcon();
        EXPECT_TRUE(dropOn(target, files(paths)));
        EXPECT_EQ(doc.IconSize, 32);
        EXPECT_EQ(shelltest::planesDiffer(doc, *expected), QString());
        EXPECT_EQ(doc.DocPath, first);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Vantorel图标工作室 - s32-b8.ico"));
        EXPECT_FALSE(doc.Modified);
        EXPECT_FALSE(doc.OpenWithoutDialog);
        EXPECT_EQ(editor.UndoRedo.UndoStack.size(), 1u) << "the opened icon starts the history";
    }
    // Checked after all thirteen drops: none of them opened a file dialog or showed a message, not
    // even for the missing third path.
    EXPECT_TRUE(prompter.files.isEmpty()) << "a drop asked for the file";
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(Drop, TheCanvasIsDisabledUntilTheTimerGivesItBack) {
    auto& editor = load();
    ASSERT_TRUE(editor.PicMain->isEnabled());
    // The return value is ignored here. The icon size after the drop shows whether it opened.
    dropOn(editor.PicMain, files({shelltest::fixtureIcon(QStringLiteral("s16-b1.ico"))}));
    EXPECT_EQ(doc.IconSize, 16);
    EXPECT_FALSE(editor.PicMain->isEnabled());
    // Right after the drop the canvas is off and the enable timer runs at 250 ms. After waiting up
    // to 5000 ms for the canvas, the stopped timer shows that it fires once and does not repeat.
    EXPECT_TRUE(editor.TmrEnable->isActive());
    EXPECT_EQ(editor.TmrEnable->interval(), 250);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.PicMain->isEnabled(); }, 5000));
    EXPECT_FALSE(editor.TmrEnable->isActive()) << "the timer keeps firing";
}

TEST_F(Drop, WhatIsNoIconGetsTheOpenMessageAndChangesNothing) {
    auto& editor = load();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile notes(folder.filePath(QStringLiteral("notes.ico")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("plain words, not an icon");
    notes.close();
    // A folder named like an icon, a text file with an .ico name, a missing path and a cursor
    // fixture make four drops that all fail inside the open command.
    const QString subfolder = folder.filePath(QStringLiteral("icons.ico"));
    ASSERT_TRUE(QDir().mkdir(subfolder));
    struct Case {
        QString path;
        QString name;
    };
    const Case cases[] = {
        {subfolder, QStringLiteral("icons.ico")},
        {notes.fileName(), QStringLiteral("notes.ico")},
        {folder.filePath(QStringLiteral("gone.ico")), QStringLiteral("gone.ico")},
        {testsupport::testDataPath(QStringLiteral("fixtures/cur/s32-hot.cur")),
         QStringLiteral("s32-hot.cur")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Cleared and answered again on each round, since each drop expects exactly one warning.
        // The expected text uses only the last path component, for example icons.ico for the
        // folder.
        prompter.messages.clear();
        prompter.answer(platform::Answer::Ok);
        EXPECT_TRUE(dropOn(editor.PicIcon, files({c.path})));
        ASSERT_EQ(prompter.messages.size(), 1);
        const platform::MessageRequest& shown = prompter.messages.front();
        EXPECT_EQ(shown.text, c.name + QStringLiteral(" 不是有效的图标文件."));
        EXPECT_EQ(shown.title, QStringLiteral("Vantorel图标工作室 - 错误"));
        EXPECT_EQ(shown.icon, platform::MessageIcon::Warning);
        // The blank icon from load is unchanged: 32 x 32, no path, the new-icon caption, and not
        // modified.
        EXPECT_EQ(doc.IconSize, 32);
        EXPECT_TRUE(doc.DocPath.isEmpty());
        EXPECT_EQ(editor.windowTitle(), lumisk::NewIconCaption);
        EXPECT_FALSE(doc.Modified);
        // However the open ends, the canvas comes back.
        EXPECT_TRUE(editor.TmrEnable->isActive());
    }
}

TEST_F(Drop, AnEditedIconAsksFirstAndCancelIgnoresTheDrop) {
    auto& editor = load();
    // Marked as edited directly, so the drop must first ask whether to save.
    doc.Modified = true;
    // Cancel answers that save question. The icon and its edited state remain, and the canvas is
    // never disabled because no open began.
    prompter.answer(platform::Answer::Cancel);
    dropOn(editor.PicMain, files({shelltest::fixtureIcon(QStringLiteral("s16-b1.ico"))}));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages.front().text, QStringLiteral("保存新建图标?"));
    EXPECT_EQ(doc.IconSize, 32);
    EXPECT_TRUE(doc.DocPath.isEmpty());
    EXPECT_TRUE(doc.Modified);
    EXPECT_TRUE(editor.PicMain->isEnabled());
}

TEST_F(Drop, OnlyLocalFilesAreTaken) {
    auto& editor = load();
    // A remote URL alone is refused at the enter event, so the drop is never sent and the icon
    // stays at 32.
    EXPECT_FALSE(dropOn(editor.PicMain, {QUrl(QStringLiteral("https://example.org/a.ico"))}));
    EXPECT_EQ(doc.IconSize, 32);
    // Among mixed URLs the first local file counts.
    const QString local = shelltest::fixtureIcon(QStringLiteral("s48-b24.ico"));
    // The remote URL comes first, so the 48 x 48 file only opens if non-local URLs are skipped.
    EXPECT_TRUE(dropOn(editor.PicMain, {QUrl(QStringLiteral("https://example.org/a.ico")),
                                        QUrl::fromLocalFile(local)}));
    EXPECT_EQ(doc.DocPath, local);
    EXPECT_EQ(doc.IconSize, 48);
}
