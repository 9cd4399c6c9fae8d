/*
 * Draws the depth grid as bordered cell rectangles and turns mouse activity on the grid and on
 * clickable labels into signals that carry a button bit set. picture() renders the whole grid
 * afresh into an off-screen image, and paintEvent only copies that image, so the shown and the
 * exported picture come from one place. The view holds a reference to the grid, which must outlive
 * it.
 */
#include "grid_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace charvo {

int ButtonBits(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= 1;
    if (buttons & Qt::RightButton) bits |= 2;
    if (buttons & Qt::MiddleButton) bits |= 4;
    return bits;
}

GridView::GridView(const DepthGrid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
    // Qt then skips erasing the background; this holds only because picture() fills the whole
    // fixed-size area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(GridPixelWidth, GridPixelHeight);
}

QImage GridView::picture() const {
    QImage image(GridPixelWidth, GridPixelHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QColor border = QColor::fromRgb(platform::toQRgb(CellBorder));
    for (int r = 0; r < GridRows; ++r)
        for (int c = 0; c < GridColumns; ++c) {
            const int x = CellStepX * c;
            const int y = CellStepY * r;
            // Neighbouring border rectangles overlap by one pixel, so adjacent cells share a
            // single grey line.
            p.fillRect(x, y, CellStepX + 1, CellStepY + 1, border);
            p.fillRect(x + 1, y + 1, CellStepX - 1, CellStepY - 1,
                       QColor::fromRgb(platform::toQRgb(grid_.colour(c + GridColumns * r))));
        }
    return image;
}

void GridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}

void GridView::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position(), ButtonBits(event->button()));
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    // Moves use buttons(), every held button, because button() reports no button during a move.
    emit moved(event->position(), ButtonBits(event->buttons()));
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->position(), ButtonBits(event->button()));
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    emit pressed(ButtonBits(event->button()));
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    emit released(ButtonBits(event->button()));
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked(ButtonBits(event->button()));
}

} // namespace charvo
