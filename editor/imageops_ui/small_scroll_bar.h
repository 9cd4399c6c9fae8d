#pragma once
// The dialogs' small vertical scroll bars run from their largest value at the top to the smallest
// at the bottom, so the upper arrow raises the value. A Qt scroll bar grows downwards: it holds
// the negated value.

#include <QScrollBar>

namespace lumisk {

inline QScrollBar* MakeSmallScrollBar(QWidget* parent, const char* name, int top, int bottom,
                                      int step, const QRect& geometry) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(-top, -bottom);
    bar->setSingleStep(step);
    bar->setPageStep(step);
    bar->setValue(0);
    bar->setGeometry(geometry);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// The value as the dialog counts it.
inline int ScrollValue(const QScrollBar* bar) {
    return -bar->value();
}
inline void SetScrollValue(QScrollBar* bar, int value) {
    bar->setValue(-value);
}

} // namespace lumisk
