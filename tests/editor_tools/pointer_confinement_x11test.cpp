// While a button is held on a colour picker the pointer cannot leave it, on a real X server.
// The pointer is driven through the XTEST extension (libXtst, loaded at run time) so that the
// press comes from the server as a user's press does, with the server's own implicit grab.

#include "editor/document/pickers.h"
#include "window_fixture.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

namespace {

using namespace toolstest;

// The three XTEST calls the test needs; libXtst has no development files on every system.
struct XTest {
    using Button = int (*)(Display*, unsigned, Bool, unsigned long);
    using Motion = int (*)(Display*, int, int, int, unsigned long);
    Button button = nullptr;
    Motion motion = nullptr;
    explicit operator bool() const { return button && motion; }
};

XTest loadXTest() {
    void* library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!library) return {};
    return {reinterpret_cast<XTest::Button>(dlsym(library, "XTestFakeButtonEvent")),
            reinterpret_cast<XTest::Motion>(dlsym(library, "XTestFakeMotionEvent"))};
}

class PointerConfinementX11 : public WindowFixture {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X display";
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "not on X11";
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        display_ = x11 ? x11->display() : nullptr;
        if (!display_) GTEST_SKIP() << "no Xlib display";
        xtest_ = loadXTest();
        if (!xtest_) GTEST_SKIP() << "no XTEST library";
    }

    void moveTo(QPoint global) {
        xtest_.motion(display_, -1, global.x(), global.y(), 0);
        XFlush(display_);
        settle();
    }
    void button(unsigned which, bool down) {
        xtest_.button(display_, which, down ? True : False, 0);
        XFlush(display_);
        settle();
    }
    // Lets the server's events reach the window.
    void settle() {
        XSync(display_, False);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 150)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The picker's client area on the screen.
    static QRect onScreen(lumisk::SurfaceView* view) {
        const QPoint origin = view->mapToGlobal(QPoint(view->borderWidth(), view->borderWidth()));
        return QRect(origin, QSize(view->surface().width(), view->surface().height()));
    }

    Display* display_ = nullptr;
    XTest xtest_;
};

TEST_F(PointerConfinementX11, APressedPickerKeepsThePointerUntilTheButtonIsReleased) {
    load();
    editor().move(100, 60);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor()));
    settle();
    lumisk::SurfaceView* pal = editor().PicPal;
    const QRect area = onScreen(pal);
    const QPoint far(area.left() - 300 > 0 ? area.left() - 300 : 5, 5);

    moveTo(area.center());
    button(1, true);
    EXPECT_EQ(doc.DrawColor[0],
              doc.PicPal.GetPixel(area.center().x() - area.left(), area.center().y() - area.top()));
    // Pulled far away, the pointer stops at the picker's edge, and so does the colour.
    moveTo(far);
    const QPoint held = QCursor::pos();
    EXPECT_TRUE(area.contains(held)) << held.x() << "," << held.y();
    EXPECT_EQ(held.y(), area.top());
    EXPECT_EQ(doc.DrawColor[0], doc.PicPal.GetPixel(held.x() - area.left(), 0));
    moveTo(QPoint(area.right() + 400, area.bottom() + 400));
    EXPECT_EQ(QCursor::pos(), area.bottomRight());
    EXPECT_EQ(doc.DrawColor[0], doc.PicPal.GetPixel(50, 334));

    button(1, false);
    moveTo(far);
    EXPECT_EQ(QCursor::pos(), far) << "released, the pointer goes where it likes";

    // The middle button does not confine.
    const QRect grey = onScreen(editor().PicGreyPal);
    moveTo(grey.center());
    button(2, true);
    moveTo(far);
    EXPECT_EQ(QCursor::pos(), far);
    button(2, false);

    // Neither does a finished press on the transparent chooser hold on to it.
    const QRect screen = onScreen(editor().PicScreen);
    moveTo(screen.center());
    button(3, true);
    moveTo(far);
    EXPECT_TRUE(screen.contains(QCursor::pos()));
    EXPECT_EQ(doc.DrawColor[1], lumisk::TransparentMark);
    button(3, false);
    moveTo(far);
    EXPECT_EQ(QCursor::pos(), far);
}

} // namespace
