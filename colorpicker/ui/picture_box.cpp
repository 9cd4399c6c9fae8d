/*
 * Shows a drawing surface unscaled at the widget's top-left and forwards mouse presses, moves and
 * releases as signals. Because nothing is scaled, the widget-local integer points equal surface
 * pixels, and pixelAt reads them directly.
 */
#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace chromik {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The widget promises to paint every pixel itself, so paintEvent must cover the whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBoxSize(int width, int height) {
    setFixedSize(width, height);
    surface.resize(width, height);
    update();
}

platform::Colour PictureBox::pixelAt(QPoint point) const {
    return surface.GetPixel(point.x(), point.y());
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& image = surface.displayImage();
    // When the image is smaller than the widget, the uncovered part is first filled with the
    // surface's back colour. Otherwise stale pixels would remain there.
    if (image.width() < width() || image.height() < height())
        painter.fillRect(rect(), QColor::fromRgb(platform::toQRgb(surface.backColor)));
    painter.drawImage(0, 0, image);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button(), event->modifiers());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->position().toPoint(), event->buttons(), event->modifiers());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->position().toPoint(), event->button(), event->modifiers());
}

} // namespace chromik
