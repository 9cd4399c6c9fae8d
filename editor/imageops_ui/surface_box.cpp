/*
 * Paints the surface it points to at its top-left corner and turns a left-button press, or Space,
 * Return or Enter, into the pressed signal with coordinates in surface pixels.
 */
#include "surface_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumisk {

SurfaceBox::SurfaceBox(const platform::Surface& surface, QWidget* parent)
    : QWidget(parent), surface_(&surface) {
    syncSize();
}

void SurfaceBox::syncSize() {
    // At least 1 x 1 even for an empty surface.
    resize(std::max(surface_->width(), 1), std::max(surface_->height(), 1));
}

void SurfaceBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& picture = surface_->displayImage();
    if (!picture.isNull()) painter.drawImage(QPoint(0, 0), picture);
}

void SurfaceBox::mousePressEvent(QMouseEvent* event) {
    // A disabled box reports no clicks; only the left button counts.
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    emit pressed(event->position().x(), event->position().y());
}

void SurfaceBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        emit pressed(width() / 2, height() / 2);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumisk
