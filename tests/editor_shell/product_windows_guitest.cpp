// The splash and closing windows: their look and what they do once their wait is over.

#include "editor/shell/splash_windows.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

// The wait is shortened to 50 ms. The zero-delay timer fires only if events run while Form_Load
// waits, and records that the splash is already shown and the editor not yet. After Form_Load
// returns, the editor must be visible.
TEST(ProductWindows, SplashWaitsWithEventsRunningThenShowsTheEditor) {
    QWidget editor;
    lumisk::frmSpl splash(&editor, 50ms);
    EXPECT_EQ(splash.statusLine(), QStringLiteral("正在启动程序 …"));
    EXPECT_EQ(splash.size(), QSize(451, 371));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);

    bool ranDuringWait = false;
    bool editorShownDuringWait = true;
    bool splashShownDuringWait = false;
    QTimer::singleShot(0, [&] {
        ranDuringWait = true;
        editorShownDuringWait = editor.isVisible();
        splashShownDuringWait = splash.isVisible();
    });
    splash.Form_Load();
    EXPECT_TRUE(ranDuringWait) << "window events did not run during the wait";
    EXPECT_TRUE(splashShownDuringWait);
    EXPECT_FALSE(editorShownDuringWait);
    EXPECT_TRUE(editor.isVisible());
}

// The end callback counts its calls. The timer, which fires during the wait, must see none, and
// exactly one must follow once Form_Load returns.
TEST(ProductWindows, ClosingWindowEndsTheProgramAfterItsWait) {
    QWidget editor;
    int ends = 0;
    bool endedDuringWait = false;
    lumisk::frmunl closing(
        &editor, [&ends] { ++ends; }, 50ms);
    EXPECT_EQ(closing.statusLine(), QStringLiteral("正在关闭程序 …"));
    QTimer::singleShot(0, [&] { endedDuringWait = ends > 0; });
    closing.Form_Load();
    EXPECT_FALSE(endedDuringWait);
    EXPECT_EQ(ends, 1);
}
