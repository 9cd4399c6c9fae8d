/*
 * Implements the label as a button: a centred, raised grey panel whose text colour is set again
 * from pressed_ and held_ on every change. It emits pressed on a left press and released on the
 * left release that follows.
 */
#include "gamma/ui/label_button.h"

#include <QMouseEvent>

namespace rampel {

LabelButton::LabelButton(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(face);
    paintText();
}

void LabelButton::setHeld(bool held) {
    held_ = held;
    paintText();
}

void LabelButton::paintText() {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText,
                     showsPressed() ? QColor(PressedColour) : QColor(Qt::black));
    setPalette(colours);
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    paintText();
    emit pressed();
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release is reported only after a left press on this label; any other release is ignored.
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    paintText();
    emit released();
}

} // namespace rampel
