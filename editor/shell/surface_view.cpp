#include "editor/shell/surface_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace lumisk {

SurfaceView::SurfaceView(const platform::Surface& surface, Border border, QWidget* parent)
    : QWidget(parent), surface_(&surface), border_(border) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The canvas read-outs follow the pointer with no button held.
    setMouseTracking(true);
    syncSize();
}

void SurfaceView::syncSize() {
    const int frame = 2 * borderWidth();
    resize(surface_->width() + frame, surface_->height() + frame);
}

void SurfaceView::moveClientTo(QPoint clientTopLeft) {
    move(clientTopLeft - QPoint(borderWidth(), borderWidth()));
}

int SurfaceView::pixelScale() const {
    return std::max(1, int(std::floor(devicePixelRatioF() + 1e-6)));
}

void SurfaceView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int b = borderWidth();
    if (b > 0) {
        // The frame comes from the same edge drawing as every other sunken edge of the window.
        platform::Surface frame(width(), height(), platform::EdgeColours{}.face);
        frame.DrawEdge(QRect(0, 0, width(), height()), platform::EDGE_SUNKEN, platform::BF_RECT);
        painter.drawImage(0, 0, frame.image());
    }
    QImage shown = surface_->displayImage();
    if (shown.isNull()) return;
    // Whole device pixels per surface pixel: the picture may come out smaller than the widget on
    // a screen scaled by a fraction, never blurred.
    const qreal ratio = devicePixelRatioF();
    shown.setDevicePixelRatio(ratio / pixelScale());
    painter.drawImage(QPointF(b, b), shown);
}

QPointF SurfaceView::toSurface(QPointF widgetPosition) const {
    const qreal factor = devicePixelRatioF() / pixelScale();
    return (widgetPosition - QPointF(borderWidth(), borderWidth())) * factor;
}

int ButtonValue(Qt::MouseButtons buttons) {
    int value = 0;
    if (buttons & Qt::LeftButton) value |= 1;
    if (buttons & Qt::RightButton) value |= 2;
    if (buttons & Qt::MiddleButton) value |= 4;
    return value;
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
    const QPointF p = toSurface(event->position());
    emit mouseDown(ButtonValue(event->button()), p.x(), p.y());
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = toSurface(event->position());
    emit mouseMove(ButtonValue(event->buttons()), p.x(), p.y());
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = toSurface(event->position());
    emit mouseUp(ButtonValue(event->button()), p.x(), p.y());
}

} // namespace lumisk
