#pragma once
// A label whose background is a colour value (the slots, the swatches, the channel labels) or
// the window's own (the copy labels). It reports presses with their button and modifiers.

#include "platform/colour.h"

#include <QLabel>
#include <optional>

namespace chromik {

class ColourLabel : public QLabel {
    Q_OBJECT
public:
    explicit ColourLabel(const QString& text = {}, QWidget* parent = nullptr);

    // The colour behind the text; none paints nothing behind it.
    void setBackColor(platform::Colour colour);
    platform::Colour backColor() const { return back_.value_or(platform::NoColour); }

signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::optional<platform::Colour> back_;
};

} // namespace chromik
