/*
 * Paints a surface held by reference, so its owner must outlive the widget. Presses and moves,
 * tracked even with no button held, are re-emitted as pressed and moved in widget coordinates.
 * These coordinates match surface pixels, because the image is drawn at the origin.
 */
#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace glyphor {

PictureBox::PictureBox(platform::Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PictureBox::fitSurface() {
    resize(std::max(surface_.width(), 1), std::max(surface_.height(), 1));
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& image = surface_.displayImage();
    // Only a display image smaller than the widget gets the back colour under it first.
    if (image.width() < width() || image.height() < height())
        painter.fillRect(rect(), QColor::fromRgb(platform::toQRgb(surface_.backColor)));
    painter.drawImage(0, 0, image);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->position().toPoint(), event->buttons());
}

} // namespace glyphor
