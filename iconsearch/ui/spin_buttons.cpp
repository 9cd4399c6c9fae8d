/*
 * Two auto-repeating arrow buttons step value_ by one and write it into the buddy line edit.
 * Typing in the box updates value_ through buddyEdited, so the next step starts from what the box
 * shows.
 */
#include "spin_buttons.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace seekra {

SpinButtons::SpinButtons(QLineEdit* buddy, QWidget* parent) : QWidget(parent), buddy_(buddy) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    up->setAutoRepeat(true);
    down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    down->setAutoRepeat(true);
    for (QToolButton* button : {up, down}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    connect(up, &QToolButton::clicked, this, [this] { setValue(value_ + 1); });
    connect(down, &QToolButton::clicked, this, [this] { setValue(value_ - 1); });
    connect(buddy_, &QLineEdit::textChanged, this, &SpinButtons::buddyEdited);
}

void SpinButtons::setValue(int value) {
    // Values outside 0..1000000000 are clamped, so clicking down at 0 stays at 0.
    value_ = std::clamp(value, Minimum, Maximum);
    const QString text = QString::number(value_);
    // Writing the box raises textChanged, and buddyEdited then reads back this same value.
    if (buddy_->text() != text) buddy_->setText(text);
}

void SpinButtons::buddyEdited(const QString& text) {
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    // Text that is not a whole number or is out of range, such as "abc" or "2000000000", leaves
    // value_ as it was.
    if (ok && value >= Minimum && value <= Maximum) value_ = int(value);
}

} // namespace seekra
