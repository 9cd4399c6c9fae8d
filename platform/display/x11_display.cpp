/*
 * Gives the Qt application's Xlib display, or null without a GUI application, the xcb platform or
 * its X11 interface.
 */
#include "platform/display/x11_display.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

namespace platform {

Display* applicationXDisplay() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

} // namespace platform
