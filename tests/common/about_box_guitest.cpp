// The about window: layout in pixels, the two variants, closing keys and the update button.

#include "common/about_box.h"
#include "platform/shell.h"
#include "support/scoped_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using common::frmAbout;

namespace {

// Layout pairs a control's expected geometry with a name for failure messages and a function that
// picks that control out of a box; the table's lambdas capture nothing, so they convert to this
// plain function pointer.
struct Layout {
    const char* name;
    QRect expected;
    QWidget* (*pick)(frmAbout&);
};

} // namespace

// Checks the editor variant's client size and each listed control's geometry in pixels, then
// requires the banner label at the origin, sized exactly to its pixmap, with that pixmap loaded
// from resources.
TEST(AboutBox, ControlsSitWhereTheTwipLayoutPutsThem) {
    frmAbout box(frmAbout::Variant::Editor);
    // Outer 5730 x 4920 twips less a 3-pixel dialog border and a 19-pixel caption.
    EXPECT_EQ(box.size(), QSize(376, 303));
    const Layout layouts[] = {
        {"Frame1", QRect(8, 80, 361, 97), [](frmAbout& b) -> QWidget* { return b.Frame1; }},
        {"Frame2", QRect(8, 192, 257, 105), [](frmAbout& b) -> QWidget* { return b.Frame2; }},
        {"cmdOK", QRect(275, 272, 100, 23), [](frmAbout& b) -> QWidget* { return b.cmdOK; }},
        {"Command1", QRect(275, 208, 100, 25), [](frmAbout& b) -> QWidget* { return b.Command1; }},
    };
    for (const Layout& layout : layouts) {
        QWidget* widget = layout.pick(box);
        // ASSERT_NE ends the test at the first missing control, before its geometry is read
        // through a null pointer; the streamed name says which control it was.
        ASSERT_NE(widget, nullptr) << layout.name;
        EXPECT_EQ(widget->geometry(), layout.expected) << layout.name;
    }
    EXPECT_EQ(box.Picture1->pos(), QPoint(0, 0));
    EXPECT_EQ(box.Picture1->size(), box.Picture1->pixmap().size());
    EXPECT_FALSE(box.Picture1->pixmap().isNull()) << "banner artwork missing from resources";
}

// The editor variant sets the listed captions, and Label10 gets a 36-point font and a 0x8080FF
// text colour; the companion variant has its own title and Label1 text but the same outer size.
TEST(AboutBox, EditorAndCompanionVariantsDiffer) {
    frmAbout editor(frmAbout::Variant::Editor);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("关于Vantorel图标工作室"));
    ASSERT_NE(editor.Label2, nullptr);
    EXPECT_EQ(editor.Label2->text(), QStringLiteral("软件版本 Version 2004  Build 0910"));
    ASSERT_NE(editor.Label10, nullptr);
    EXPECT_EQ(editor.Label10->text(), QStringLiteral("2004"));
    EXPECT_EQ(editor.Label10->font().pointSize(), 36);
    EXPECT_EQ(editor.Label10->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(editor.Command1->text(), QStringLiteral("在线更新"));
    EXPECT_EQ(editor.Frame1->title(), QStringLiteral("关于软件"));
    EXPECT_EQ(editor.Frame2->title(), QStringLiteral("开发团队"));
    EXPECT_EQ(editor.cmdOK->text(), QStringLiteral("确定"));

    frmAbout companion(frmAbout::Variant::Companion);
    EXPECT_EQ(companion.windowTitle(), QStringLiteral("关于Vantorel图标工作室专业版"));
    EXPECT_EQ(companion.Label1->text(), QStringLiteral("Vantorel图标工作室专业版 插件/组件"));
    // The companion builds no Label2, Label10 or Command1, so these pointers are null and any code
    // reaching them must check first.
    EXPECT_EQ(companion.Label2, nullptr);
    EXPECT_EQ(companion.Label10, nullptr);
    EXPECT_EQ(companion.Command1, nullptr);
    EXPECT_EQ(companion.size(), editor.size());
}

TEST(AboutBox, EnterAndEscapeBothClose) {
    // Each of Return, keypad Enter and Escape gets a fresh modeless box, and each must both close
    // and delete it.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        frmAbout* box = frmAbout::showModeless(frmAbout::Variant::Editor, nullptr);
        // QPointer becomes null when the box is deleted, so it tells a deleted window from one
        // left open.
        QPointer<frmAbout> alive(box);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        box->activateWindow();
        QTest::keyClick(box, Qt::Key(key));
        QTest::qWait(0);
        // qWait(0) lets the key's handling run; sending DeferredDelete events then carries out any
        // queued deleteLater now, so the pointer check below sees its result.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull()) << "key " << key << " left the window open";
        // A box that stayed open is deleted here so it does not outlive its iteration; when the
        // pointer is null this delete does nothing.
        delete alive.data();
    }
}

TEST(AboutBox, ModalFromTheMenuModelessFromTheTray) {
    QWidget owner;
    owner.show();
    bool sawModal = false;
    // showModal runs its own event loop and does not return until the box is done, so the check
    // runs from a zero-delay timer that fires inside that loop, records whether the active modal
    // widget is a modal about box, and clicks OK to let showModal return.
    QTimer::singleShot(0, [&] {
        auto* active = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        sawModal = active != nullptr && active->isModal();
        if (active) active->cmdOK->click();
    });
    frmAbout::showModal(frmAbout::Variant::Editor, &owner);
    EXPECT_TRUE(sawModal);

    frmAbout* tray = frmAbout::showModeless(frmAbout::Variant::Editor, &owner);
    // The modeless call returns at once, and afterwards no modal widget may be active.
    EXPECT_FALSE(tray->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window must stay usable";
    tray->close();
}

// Clicking the update button must start the program named update from the application folder; a
// shell script placed there touches the file named by an environment variable, and the test waits
// for that file.
TEST(AboutBox, UpdateButtonStartsTheUpdateProgramBesideTheSuite) {
    // The shell looks for the update program beside the running program; a stand-in in a
    // private folder taken for it leaves a mark.
    QTemporaryDir marks, folder;
    const platform::ScopedApplicationFolder programs(folder.path());
    const QString mark = marks.filePath(QStringLiteral("ran"));
    const QString program = folder.filePath(QStringLiteral("update"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch \"$VANTOREL_UPDATE_MARK\"\n");
        script.close();
        // The owner execute bit lets the script be run directly through its #! line.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Set before the click, so the started process inherits the variable.
    const testsupport::ScopedEnv markVariable("VANTOREL_UPDATE_MARK", mark.toLocal8Bit());

    frmAbout box(frmAbout::Variant::Editor);
    box.Command1->click();
    QElapsedTimer waited;
    waited.start();
    // The script runs in another process, so the mark may appear only after click() returns;
    // events run in 20 ms steps for up to 10 seconds.
    while (!QFile::exists(mark) && waited.elapsed() < 10000)
        QTest::qWait(20);
    QFile::remove(program);
    EXPECT_TRUE(QFile::exists(mark)) << "the update program was not started";
    // The box's result stays 0: the update button does not end the dialog with another code.
    EXPECT_EQ(box.result(), 0);
}
