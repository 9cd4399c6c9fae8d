/*
 * Paints an optional colour behind the label's normal text and turns each mouse press into a
 * pressed signal carrying the button and modifiers.
 */
#include "colour_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace chromik {

ColourLabel::ColourLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ColourLabel::setBackColor(platform::Colour colour) {
    if (back_ == colour) return;
    back_ = colour;
    update();
}

void ColourLabel::paintEvent(QPaintEvent* event) {
    // Negative colours paint nothing, as an unset one does.
    if (back_ && *back_ >= 0) {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgb(platform::toQRgb(*back_)));
    }
    QLabel::paintEvent(event);
}

void ColourLabel::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), event->modifiers());
}

} // namespace chromik
