#pragma once
// The grid surface: 480 x 240 pixels of cell rectangles, reporting the mouse in its pixels with
// the buttons as a bit set (1 left, 2 right, 4 middle).

#include "charpicture/depth_grid.h"

#include <QLabel>
#include <QWidget>

namespace charvo {

inline constexpr Colour CellBorder = 0xC0C0C0;

int ButtonBits(Qt::MouseButtons buttons);

class GridView : public QWidget {
    Q_OBJECT
public:
    GridView(const DepthGrid& grid, QWidget* parent = nullptr);

    // What the view shows: each cell a 7 x 9 box at (6 c, 8 r) with a shared one-pixel border.
    QImage picture() const;

signals:
    void pressed(QPointF point, int button);
    void moved(QPointF point, int buttons);
    void released(QPointF point, int button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const DepthGrid& grid_;
};

// An image or caption that reports presses, releases and double-clicks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void pressed(int button);
    void released(int button);
    void doubleClicked(int button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace charvo
