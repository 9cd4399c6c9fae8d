#include "screen.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace platform::screen {

QImage grabDesktop() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    // Window 0 is the desktop itself: the grab reads the screen, not one window.
    QImage picture = screen->grabWindow(0).toImage();
    const QSize size = screen->geometry().size() * screen->devicePixelRatio();
    if (picture.isNull() || picture.size().isEmpty()) {
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
        return picture;
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace platform::screen
