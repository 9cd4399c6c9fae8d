#include "platform/ui/pointer_confinement.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xlib.h>
#include <cmath>

namespace platform {

namespace {

// The X display when the program runs on one; only then may Xlib be called (the offscreen
// platform has none).
Display* xDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

ScreenPointerConfinement::~ScreenPointerConfinement() {
    Release();
}

bool ScreenPointerConfinement::Confine(QWidget* widget, const QRect& area) {
    Release();
    Display* display = xDisplay();
    if (!display || !widget || area.isEmpty()) return false;
    QWidget* top = widget->window();
    const Window topWindow = Window(top->winId());
    if (!topWindow) return false;

    // The native window counts device pixels.
    const qreal ratio = top->devicePixelRatioF();
    const QPoint origin = widget->mapTo(top, area.topLeft());
    const int x = int(std::lround(origin.x() * ratio));
    const int y = int(std::lround(origin.y() * ratio));
    const unsigned w = unsigned(std::max(1L, std::lround(area.width() * ratio)));
    const unsigned h = unsigned(std::max(1L, std::lround(area.height() * ratio)));

    // An input-only child of the window marks the rectangle; the grab keeps the pointer in it.
    XSetWindowAttributes attributes{};
    const Window box = XCreateWindow(display, topWindow, x, y, w, h, 0, 0, InputOnly,
                                     CopyFromParent, 0, &attributes);
    XMapWindow(display, box);
    // The press that got us here holds the server's implicit grab for the window, which would
    // refuse a new grab; the confining grab takes its place and reports to the same window.
    XUngrabPointer(display, CurrentTime);
    const int status =
        XGrabPointer(display, topWindow, False,
                     ButtonPressMask | ButtonReleaseMask | PointerMotionMask | ButtonMotionMask,
                     GrabModeAsync, GrabModeAsync, box, None, CurrentTime);
    if (status != GrabSuccess) {
        XDestroyWindow(display, box);
        XFlush(display);
        return false;
    }
    XFlush(display);
    confineWindow_ = box;
    return true;
}

void ScreenPointerConfinement::Release() {
    if (!confineWindow_) return;
    if (Display* display = xDisplay()) {
        XUngrabPointer(display, CurrentTime);
        XDestroyWindow(display, Window(confineWindow_));
        XFlush(display);
    }
    confineWindow_ = 0;
}

} // namespace platform
