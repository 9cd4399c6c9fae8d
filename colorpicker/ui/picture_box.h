#pragma once
// A picture box: a drawing surface shown in a widget, reporting the mouse in surface pixels.

#include "platform/surface.h"

#include <QWidget>

namespace chromik {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    platform::Surface surface;

    // Resizes the widget and its surface together; the surface starts blank in its backColor.
    void setBoxSize(int width, int height);
    // The colour shown at a point of the widget; NoColour outside the picture.
    platform::Colour pixelAt(QPoint point) const;

signals:
    void pressed(QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void moved(QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void released(QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace chromik
