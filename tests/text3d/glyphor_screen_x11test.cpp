// The picture on a real screen: the window shows the persistent picture in the text state, and
// the preview on top of it in the design state.

#include "platform/screen.h"
#include "window_fixture.h"

#include <QElapsedTimer>

using namespace glyphortest;

namespace {

class ScreenTest : public WindowTest {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY") ||
            QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X server";
        WindowTest::SetUp();
        window.raise();
        window.activateWindow();
    }
    // What the screen shows of the picture box, once it shows the expected picture (or after a
    // generous wait).
    QImage onScreen(const QImage& expected) {
        QImage grabbed;
        QElapsedTimer clock;
        clock.start();
        do {
            QTest::qWait(50);
            const QPoint origin = window.Pic1->mapToGlobal(QPoint(0, 0));
            grabbed = platform::screen::grabDesktop().copy(
                QRect(origin, expected.size()).intersected(QRect(origin, QSize(400, 120))));
        } while (firstDifference(grabbed, expected.copy(0, 0, grabbed.width(), grabbed.height())) !=
                     "" &&
                 clock.elapsed() < 5000);
        return grabbed;
    }
    std::string screenDiffers(const QImage& expected) {
        const QImage grabbed = onScreen(expected);
        return firstDifference(grabbed, expected.copy(0, 0, grabbed.width(), grabbed.height()));
    }
};

TEST_F(ScreenTest, ShowsThePictureAndThePreviewOnTop) {
    EXPECT_EQ(screenDiffers(persistent()), "");
    click(window.CmdSpezials);
    click(window.CmdBox);
    press({20, 20});
    move({150, 90});
    ASSERT_NE(firstDifference(shown(), persistent()), "");
    EXPECT_EQ(screenDiffers(shown()), "");
    press({20, 20}, Qt::RightButton); // discarded: the screen shows the picture again
    EXPECT_EQ(screenDiffers(persistent()), "");
}

} // namespace
