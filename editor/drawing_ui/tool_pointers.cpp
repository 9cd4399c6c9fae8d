#include "tool_pointers.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lumisk {

namespace {

constexpr int Side = 32;

// Every pointer is drawn twice: a white halo first, then black lines, so it reads on the
// dark and the light cells of the canvas alike.
void strokeTwice(QPainter& p, const QPainterPath& path, qreal width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath crossHair(QPointF centre, qreal reach, qreal gap) {
    QPainterPath path;
    path.moveTo(centre.x() - reach, centre.y());
    path.lineTo(centre.x() - gap, centre.y());
    path.moveTo(centre.x() + gap, centre.y());
    path.lineTo(centre.x() + reach, centre.y());
    path.moveTo(centre.x(), centre.y() - reach);
    path.lineTo(centre.x(), centre.y() - gap);
    path.moveTo(centre.x(), centre.y() + gap);
    path.lineTo(centre.x(), centre.y() + reach);
    return path;
}

QCursor selectPointer() {
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    strokeTwice(p, crossHair(QPointF(15.5, 15.5), 10, 2), 1);
    return QCursor(picture, 15, 15);
}

QCursor pencilPointer() {
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(1, 30);
    body.lineTo(4, 22);
    body.lineTo(22, 4);
    body.lineTo(27, 9);
    body.lineTo(9, 27);
    body.closeSubpath();
    p.setPen(QPen(Qt::white, 3));
    p.drawPath(body);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xFF, 0xD0, 0x40));
    p.drawPath(body);
    p.setBrush(Qt::black);
    QPainterPath tip;
    tip.moveTo(1, 30);
    tip.lineTo(2.5, 26);
    tip.lineTo(5, 28.5);
    tip.closeSubpath();
    p.drawPath(tip);
    return QCursor(picture, 1, 30);
}

QCursor eraserPointer() {
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(2, 14, 18, 12);
    p.setBrush(QColor(0x80, 0x80, 0xFF));
    p.drawRect(2, 14, 7, 12);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(2, 26, 20, 26);
    return QCursor(picture, 2, 26);
}

QCursor pickerPointer() {
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tube;
    tube.moveTo(1, 30);
    tube.lineTo(3, 24);
    tube.lineTo(17, 10);
    tube.lineTo(21, 14);
    tube.lineTo(7, 28);
    tube.closeSubpath();
    p.setPen(QPen(Qt::white, 3));
    p.drawPath(tube);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(tube);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(23, 8), 5, 5);
    return QCursor(picture, 1, 30);
}

QCursor fillPointer() {
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bucket;
    bucket.moveTo(8, 12);
    bucket.lineTo(17, 3);
    bucket.lineTo(28, 14);
    bucket.lineTo(19, 23);
    bucket.closeSubpath();
    p.setPen(QPen(Qt::white, 3));
    p.drawPath(bucket);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(bucket);
    // The paint pours from the lip down to the hot spot.
    p.setBrush(QColor(0x40, 0x40, 0xC0));
    QPainterPath pour;
    pour.moveTo(8, 12);
    pour.cubicTo(3, 14, 2, 22, 2, 29);
    pour.lineTo(5, 29);
    pour.cubicTo(5, 22, 7, 16, 10, 14);
    pour.closeSubpath();
    p.drawPath(pour);
    return QCursor(picture, 3, 30);
}

QCursor movePointer() {
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    QPainterPath arrows = crossHair(QPointF(15.5, 15.5), 12, 0);
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const QPointF tip(15.5 + 12 * dx, 15.5 + 12 * dy);
        const QPointF side(dy * 3.0, dx * 3.0);
        const QPointF back = tip - QPointF(dx * 3.0, dy * 3.0);
        arrows.moveTo(back + side);
        arrows.lineTo(tip);
        arrows.lineTo(back - side);
    }
    strokeTwice(p, arrows, 1);
    return QCursor(picture, 15, 15);
}

} // namespace

QCursor ToolPointer(int index) {
    switch (index) {
    case 1:
        return pencilPointer();
    case 2:
        return eraserPointer();
    case 3:
        return pickerPointer();
    case 4:
        return fillPointer();
    case 5:
        return movePointer();
    default:
        return selectPointer();
    }
}

} // namespace lumisk
