/*
 * Covers the screen with a frozen desktop capture and turns pointer moves and presses on it into
 * colours for the preview and pick callbacks. showDesktop sizes the window and its picture to the
 * screen area and shows it full-screen. A press picks the pixel under the pointer and closes the
 * window; closeEvent then drops the image and reports through closed. Each callback is optional
 * and is skipped when unset.
 */
#include "frm_screen.h"

#include "pointers.h"

#include <QCloseEvent>

namespace chromik {

frmScreen::frmScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool) {
    setWindowTitle(QStringLiteral("frmScreen"));
    Picture1 = new PictureBox(this);
    Picture1->setMouseTracking(true);
    Picture1->setCursor(PickPointer());
    connect(Picture1, &PictureBox::moved, this, [this](QPoint point, Qt::MouseButtons, auto) {
        if (preview) preview(Picture1->pixelAt(point));
    });
    connect(Picture1, &PictureBox::pressed, this, [this](QPoint point, Qt::MouseButton, auto) {
        const platform::Colour colour = Picture1->pixelAt(point);
        // Any button picks. pick runs before close(), so the picker already has the colour when
        // closed fires.
        if (pick) pick(colour);
        close();
    });
}

void frmScreen::showDesktop(const QImage& desktop, const QRect& screenGeometry) {
    setGeometry(screenGeometry);
    Picture1->setGeometry(0, 0, screenGeometry.width(), screenGeometry.height());
    Picture1->surface.setImage(desktop);
    Picture1->update();
    showFullScreen();
    raise();
    activateWindow();
}

bool frmScreen::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && activated) activated();
    return QWidget::event(event);
}

void frmScreen::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The frozen picture is large; nothing keeps it once the pick is over.
    Picture1->surface.setImage(QImage());
    if (closed) closed();
}

} // namespace chromik
