// The windows as the X server shows them: the main window's size and background, the viewer's
// picture stretched over its 324 x 206 place.

#include "iconsearch/ui/frm_bit.h"
#include "window_fixture.h"

#include <QScreen>

using namespace seekratest;

namespace {

class SeekraLayoutX11 : public WindowTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        WindowTest::SetUp();
    }
    // What the screen shows of widget's rectangle.
    static QImage onScreen(QWidget* widget, const QRect& rect) {
        const QPoint at = widget->mapToGlobal(rect.topLeft());
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), rect.width(), rect.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(SeekraLayoutX11, TheMainWindowHasItsDesignSizeAndBackground) {
    // 7920 x 5460 twips with the frame; without a window manager there is no frame to count.
    const QSize outer = window->frameGeometry().size();
    EXPECT_LE(outer.width(), 528);
    EXPECT_GE(outer.width(), 528 - 2 * 3);
    EXPECT_LE(outer.height(), 364);
    EXPECT_GE(outer.height(), 364 - 2 * 3 - 19);
    // The strip between the two panels and the list shows the window's own colour.
    const QRect gap(window->fr->x(), window->frIn->geometry().bottom() + 1, 40, 2);
    const QImage strip = onScreen(window->centralWidget(), gap);
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.pixel(10, 0), qRgb(0x80, 0x80, 0xFF));
}

TEST_F(SeekraLayoutX11, TheViewerStretchesTheIconOverItsPicture) {
    Tree t;
    t.file("a.exe", 1);
    searchIn(t.root());
    window->mnuBitmap->trigger();
    seekra::frmBit* viewer = window->viewer();
    ASSERT_NE(viewer, nullptr);
    viewer->resize(360, 280);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    QTest::qWait(100);
    EXPECT_EQ(viewer->img->geometry(), QRect(2, 9, 324, 206));
    const QImage shown = onScreen(viewer->img, viewer->img->rect());
    ASSERT_EQ(shown.size(), QSize(324, 206));
    const QRgb colour = platform::toQRgb(colourOf(t.path("a.exe"), 0));
    for (const QPoint p : {QPoint(0, 0), QPoint(323, 205), QPoint(160, 100), QPoint(323, 0)})
        EXPECT_EQ(shown.pixel(p), colour) << p.x() << "," << p.y();
    viewer->close();
}

} // namespace
