#pragma once
// A picture box of the main window: shows one engine surface pixel for pixel (no smoothing; on a
// high-density screen each pixel becomes a whole number of device pixels) and reports the mouse
// in the surface's own pixel coordinates, as the picture-box handlers expect them.

#include "platform/surface.h"

#include <QWidget>

namespace lumisk {

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    enum class Border { None, Sunken }; // Sunken: the 2-pixel 3D frame of a picture box

    SurfaceView(const platform::Surface& surface, Border border, QWidget* parent);

    const platform::Surface& surface() const { return *surface_; }
    int borderWidth() const { return border_ == Border::Sunken ? 2 : 0; }
    // Takes the surface's size (plus the frame); the top-left corner stays.
    void syncSize();
    // Places the client area (inside the frame) at a point of the parent.
    void moveClientTo(QPoint clientTopLeft);
    QPoint clientTopLeft() const { return pos() + QPoint(borderWidth(), borderWidth()); }

    // Device pixels per surface pixel on this widget's screen: a whole number, at least 1.
    int pixelScale() const;

signals:
    // Mouse button values as the handlers know them: 1 left, 2 right, 4 middle (a mask of the
    // held buttons for moves); positions in surface pixels, not yet rounded.
    void mouseDown(int button, double x, double y);
    void mouseMove(int button, double x, double y);
    void mouseUp(int button, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF toSurface(QPointF widgetPosition) const;

    const platform::Surface* surface_;
    Border border_;
};

// The held buttons as the handlers number them.
int ButtonValue(Qt::MouseButtons buttons);

} // namespace lumisk
