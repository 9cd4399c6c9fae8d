// FrmMir on a real X server: the icons loaded into their boxes are what the screen shows at the
// boxes' places, and the frames and captions stand where the layout puts them.

#include "builder_data.h"
#include "editor/builder_ui/frm_mir.h"
#include "support/scripted_prompter.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using buildertest::dataFile;

namespace {

QImage grabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

} // namespace

TEST(FrmMirOnScreen, TheBoxesShowTheirIconsWhereTheLayoutPutsThem) {
    testsupport::ScriptedPrompter prompter;
    lumisk::FrmMir window;
    for (const char* name : {"s16-b4.ico", "s32-b8.ico", "s48-b24.ico"}) {
        prompter.answerFile(dataFile(QString::fromLatin1(name)));
        window.mnuOpen->trigger();
    }
    ASSERT_TRUE(prompter.messages.empty());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);
    const QImage screen = grabScreen();

    const int filled[] = {3, 7, 11};
    for (int slot : filled) {
        SCOPED_TRACE(slot);
        const lumisk::IconBox* box = window.PicIco[slot];
        const QPoint at = box->mapToGlobal(QPoint(0, 0));
        const QImage shown = screen.copy(QRect(at, box->size()));
        EXPECT_EQ(shown, window.builder().slot(slot).preview.convertToFormat(QImage::Format_RGB32));
        // The box sits in the area below the menu bar at its own place.
        const QPoint inArea = box->mapTo(&window, QPoint(0, 0));
        EXPECT_EQ(inArea.y() - window.menuBar->height(), slot % 3 == 0   ? 29
                                                         : slot % 3 == 1 ? 54
                                                                         : 95);
    }
    // An empty box shows the box colour, the window around it its own orange.
    const QPoint empty = window.PicIco[0]->mapToGlobal(QPoint(8, 8));
    EXPECT_NE(screen.pixel(empty), screen.pixel(window.PicIco[0]->mapToGlobal(QPoint(-6, 8))));
    EXPECT_EQ(screen.pixel(window.PicIco[0]->mapToGlobal(QPoint(-6, 8))) & 0xFFFFFF, 0xFFC080u);
}
