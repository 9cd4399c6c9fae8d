/*
 * Draws a white page with a magnifier over it, the lens moving round the centre while a timer
 * runs. Every 80 ms the timer moves step_ one of 16 positions on and repaints; paintEvent turns
 * step_ into an angle. stop() resets step_ and repaints.
 */
#include "search_animation.h"

#include <QPainter>
#include <QtMath>

namespace seekra {

SearchAnimation::SearchAnimation(QWidget* parent) : QWidget(parent) {
    timer_.setInterval(80);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // 16 steps of π/8 make one full turn, so a turn lasts 16 × 80 ms = 1.28 s.
        step_ = (step_ + 1) % 16;
        update();
    });
}

void SearchAnimation::play() {
    timer_.start();
}

void SearchAnimation::stop() {
    timer_.stop();
    step_ = 0;
    update();
}

void SearchAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    // On a 100×60 widget the radius is 12, the page 36×43.2.
    const double radius = std::min(width(), height()) / 5.0;
    const double angle = step_ * M_PI / 8;
    const QPointF lens =
        centre + QPointF(std::cos(angle), std::sin(angle)) * radius * (isPlaying() ? 0.8 : 0.0);
    // A page behind the glass.
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(
        QRectF(centre.x() - radius * 1.5, centre.y() - radius * 1.8, radius * 3, radius * 3.6));
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 3));
    painter.drawLine(lens + QPointF(radius * 0.6, radius * 0.6),
                     lens + QPointF(radius * 1.3, radius * 1.3));
    painter.setPen(QPen(QColor(0x20, 0x40, 0x90), 2));
    painter.setBrush(QColor(0xC0, 0xE0, 0xFF, 160));
    painter.drawEllipse(lens, radius * 0.8, radius * 0.8);
}

} // namespace seekra
