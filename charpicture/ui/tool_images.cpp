/*
 * Paints the window's artwork at run time with QPainter onto transparent pixmaps rather than
 * loading image files. The pencil and bucket shapes live in drawPencil and drawBucket, so each
 * tool image and its pointer come from the same polygons; those helpers scale a 32-unit design by
 * size / 32. The pointer builders end their painter before wrapping the pixmap in a QCursor whose
 * hot spot sits on the drawn tip.
 */
#include "tool_images.h"

#include <QPainter>
#include <QPolygon>

namespace charvo {

namespace {

QPixmap blank(int w, int h) {
    QPixmap image(w, h);
    // A new QPixmap's contents are undefined, so it is cleared to transparent first.
    image.fill(Qt::transparent);
    return image;
}

// A slanted pencil with its point at the bottom left.
void drawPencil(QPainter& p, int size) {
    const double s = size / 32.0;
    p.setRenderHint(QPainter::Antialiasing, false);
    QPolygonF body;
    body << QPointF(8 * s, 20 * s) << QPointF(22 * s, 6 * s) << QPointF(26 * s, 10 * s)
         << QPointF(12 * s, 24 * s);
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 200, 40));
    p.drawPolygon(body);
    QPolygonF point;
    // The tip reuses the body's two lower corners, so it closes the end of the pencil.
    point << QPointF(8 * s, 20 * s) << QPointF(12 * s, 24 * s) << QPointF(4 * s, 28 * s);
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(point);
}

// A tipped bucket pouring to the left.
void drawBucket(QPainter& p, int size) {
    const double s = size / 32.0;
    QPolygonF bucket;
    bucket << QPointF(12 * s, 8 * s) << QPointF(26 * s, 14 * s) << QPointF(20 * s, 28 * s)
           << QPointF(6 * s, 22 * s);
    p.setPen(Qt::black);
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(bucket);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(5 * s, 26 * s), 2.5 * s, 3 * s);
}

} // namespace

QPixmap PenImage() {
    QPixmap image = blank(32, 32);
    QPainter p(&image);
    drawPencil(p, 32);
    return image;
}

QPixmap FillImage() {
    QPixmap image = blank(32, 32);
    QPainter p(&image);
    drawBucket(p, 32);
    return image;
}

QPixmap InvertImage() {
    QPixmap image = blank(32, 32);
    QPainter p(&image);
    p.fillRect(4, 4, 12, 24, Qt::black);
    p.fillRect(16, 4, 12, 24, Qt::white);
    p.setPen(Qt::black);
    // With a one-pixel pen this outlines pixels 4 to 27, the same span as the two fills.
    p.drawRect(4, 4, 23, 23);
    p.setPen(Qt::white);
    p.drawLine(8, 16, 12, 16);
    p.setPen(Qt::black);
    p.drawLine(20, 16, 24, 16);
    return image;
}

QCursor PenPointer() {
    QPixmap image = blank(32, 32);
    QPainter p(&image);
    drawPencil(p, 32);
    // Painting must end before the pixmap is handed to QCursor.
    p.end();
    // Hot spot on the pencil tip, drawPencil's (4 s, 28 s) with s = 1.
    return QCursor(image, 4, 28);
}

QCursor FillPointer() {
    QPixmap image = blank(32, 32);
    QPainter p(&image);
    drawBucket(p, 32);
    p.end();
    // Hot spot on the drip's lower edge: centre (5, 26) plus vertical radius 3.
    return QCursor(image, 5, 29);
}

QPixmap ArrowImage(bool right) {
    QPixmap image = blank(8, 16);
    QPainter p(&image);
    QPolygon arrow;
    if (right)
        arrow << QPoint(1, 2) << QPoint(7, 8) << QPoint(1, 14);
    else
        arrow << QPoint(7, 2) << QPoint(1, 8) << QPoint(7, 14);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    return image;
}

QIcon ProgramIcon() {
    QPixmap image = blank(32, 32);
    QPainter p(&image);
    p.fillRect(0, 0, 32, 32, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 31, 31);
    p.fillRect(10, 8, 12, 16, QColor(0x99, 0x99, 0x99));
    p.fillRect(14, 12, 4, 8, Qt::black);
    return QIcon(image);
}

} // namespace charvo
