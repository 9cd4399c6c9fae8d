// Files dropped on the main window or on any of its drop-enabled controls: only the first one
// opens, without a dialog, and the canvas takes no clicks until the open is over.

#include "editor/shell/surface_view.h"
#include "editor_fixture.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

using shelltest::EditorFixture;

namespace {

class Drop : public EditorFixture {
protected:
    // Drags the files over the widget and drops them there, as the desktop does. Returns whether
    // the widget took the drag.
    bool dropOn(QWidget* target, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(2, 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }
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
    const QStringList paths{QStringLiteral("/tmp/drop/first.ico"),
                            QStringLiteral("/tmp/drop/second.ico"),
                            QStringLiteral("/tmp/drop/third.png")};
    const QList<QWidget*> targets{
        &editor,           editor.PicMain,    editor.PicIcon,    editor.PicPal,   editor.PicGreyPal,
        editor.PicMiniPal, editor.PicScreen,  editor.PicLeft,    editor.PicRight, editor.ImgXY,
        editor.ImgToXY,    editor.OptTool[0], editor.OptTool[11]};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->objectName().toStdString());
        pending.clear();
        openedPaths.clear();
        openedWithoutDialog.clear();
        EXPECT_TRUE(dropOn(target, files(paths)));
        EXPECT_EQ(pending, QStringList{QStringLiteral("MnuOpen")});
        EXPECT_EQ(openedPaths, QStringList{paths.first()});
        EXPECT_EQ(openedWithoutDialog, QList<bool>{true});
        EXPECT_EQ(doc.OpenName, QStringLiteral("first.ico"));
        EXPECT_FALSE(doc.OpenWithoutDialog);
    }
}

TEST_F(Drop, TheCanvasIsDisabledUntilTheTimerGivesItBack) {
    auto& editor = load();
    ASSERT_TRUE(editor.PicMain->isEnabled());
    dropOn(editor.PicMain, files({QStringLiteral("/tmp/drop/first.ico")}));
    EXPECT_FALSE(editor.PicMain->isEnabled());
    EXPECT_TRUE(editor.TmrEnable->isActive());
    EXPECT_EQ(editor.TmrEnable->interval(), 250);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.PicMain->isEnabled(); }, 5000));
    EXPECT_FALSE(editor.TmrEnable->isActive()) << "the timer keeps firing";
}

TEST_F(Drop, AnEditedIconAsksFirstAndCancelIgnoresTheDrop) {
    auto& editor = load();
    doc.Modified = true;
    prompter.answer(platform::Answer::Cancel);
    dropOn(editor.PicMain, files({QStringLiteral("/tmp/drop/first.ico")}));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages.front().text, QStringLiteral("保存新建图标?"));
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_TRUE(doc.Modified);
    EXPECT_TRUE(editor.PicMain->isEnabled());
}

TEST_F(Drop, OnlyLocalFilesAreTaken) {
    auto& editor = load();
    EXPECT_FALSE(dropOn(editor.PicMain, {QUrl(QStringLiteral("https://example.org/a.ico"))}));
    EXPECT_TRUE(pending.isEmpty());
    // Among mixed URLs the first local file counts.
    EXPECT_TRUE(dropOn(editor.PicMain, {QUrl(QStringLiteral("https://example.org/a.ico")),
                                        QUrl::fromLocalFile(QStringLiteral("/tmp/b.ico"))}));
    EXPECT_EQ(openedPaths, QStringList{QStringLiteral("/tmp/b.ico")});
}
