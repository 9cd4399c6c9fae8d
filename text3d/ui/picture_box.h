#pragma once
// Shows a drawing surface owned elsewhere and reports the mouse in surface pixels.

#include "platform/surface.h"

#include <QWidget>

namespace glyphor {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(platform::Surface& surface, QWidget* parent = nullptr);

    platform::Surface& surface() { return surface_; }
    // Takes the surface's size.
    void fitSurface();

signals:
    void pressed(QPoint point, Qt::MouseButton button);
    void moved(QPoint point, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    platform::Surface& surface_;
};

} // namespace glyphor
