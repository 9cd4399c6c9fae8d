#pragma once
// A picture box for the image dialogs: shows a surface one pixel per pixel and reports the left
// button going down on it (in surface pixels). Space or Enter, when it has the focus, reports a
// press at its centre, so what a click does the keyboard can do too.

#include "platform/surface.h"

#include <QWidget>

namespace lumisk {

class SurfaceBox : public QWidget {
    Q_OBJECT
public:
    SurfaceBox(const platform::Surface& surface, QWidget* parent = nullptr);
    const platform::Surface& surface() const { return *surface_; }
    // Takes the surface's current size.
    void syncSize();

signals:
    void pressed(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const platform::Surface* surface_;
};

} // namespace lumisk
