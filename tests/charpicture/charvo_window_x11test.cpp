// The charvo window on a real X server: the grid shows on the screen where the layout puts it,
// and a stroke drawn with real pointer events shows there at once.

#include "charvo_window_fixture.h"
#include "platform/screen.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QScreen>

using namespace charvo;
using namespace charvotest;

namespace {

class ScreenWindowTest : public WindowTest {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY") ||
            QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X server";
        WindowTest::SetUp();
        window.move(40, 40);
        window.raise();
        window.activateWindow();
    }

    // The screen under the grid surface, or nothing when it cannot be read.
    QImage gridOnScreen() const {
        const QImage desktop = platform::screen::grabDesktop();
        const QRect area(window.Sfondo->mapToGlobal(QPoint(0, 0)), window.Sfondo->size());
        if (!QRect(QPoint(0, 0), desktop.size()).contains(area)) return {};
        return desktop.copy(area).convertToFormat(QImage::Format_RGB32);
    }

    // Waits for the screen to show what the surface draws.
    bool screenShowsGrid() const {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            if (gridOnScreen() == window.Sfondo->picture()) return true;
            QTest::qWait(20);
        }
        return false;
    }
};

TEST_F(ScreenWindowTest, TheGridIsOnTheScreenInItsFrame) {
    ASSERT_TRUE(screenShowsGrid());
    const QRect grid(window.Sfondo->mapTo(window.centralWidget(), QPoint(0, 0)),
                     window.Sfondo->size());
    EXPECT_TRUE(window.FraPic->geometry().contains(grid));
    EXPECT_EQ(window.FraTools->x(), window.FraPic->geometry().right() + 1 + 8);
    EXPECT_EQ(window.FraDeep->y(), window.FraPic->geometry().bottom() + 1 + 4);
    // The start picture's grey block, cell (40, 4), as the screen shows it.
    const QImage shown = gridOnScreen();
    EXPECT_EQ(shown.pixel(6 * 40 + 3, 8 * 4 + 4), 0xFF999999u);
}

TEST_F(ScreenWindowTest, AStrokeShowsOnTheScreen) {
    ASSERT_TRUE(screenShowsGrid());
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {},
                      window.Sfondo->mapTo(&window, cellPoint(60, 25)));
    QTest::mouseMove(window.windowHandle(), window.Sfondo->mapTo(&window, cellPoint(63, 25)));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {},
                        window.Sfondo->mapTo(&window, cellPoint(63, 25)));
    EXPECT_EQ(state.grid.depth(60, 25), 2);
    EXPECT_EQ(state.grid.depth(63, 25), 2);
    EXPECT_TRUE(window.MnuUndo->isEnabled());
    ASSERT_TRUE(screenShowsGrid());
    EXPECT_EQ(gridOnScreen().pixel(6 * 63 + 3, 8 * 25 + 4), 0xFF000000u);
}

} // namespace
