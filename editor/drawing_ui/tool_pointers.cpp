/*
 * Draws each tool's canvas pointer at run time on a 32 x 32 transparent pixmap and turns it into a
 * QCursor with the tool's hot spot. drawnPointer owns the pixmap and the painter and calls a
 * drawing lambda. The lambdas build closedPath and crossHair shapes and draw them with strokeTwice
 * or haloedBody, which lay a white halo under black lines. ToolPointer picks the pointer by tool
 * index and builds a new cursor on each call.
 */
#include "tool_pointers.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <initializer_list>
#include <utility>

namespace lumisk {

namespace {

constexpr int Side = 32;

// Every pointer is drawn twice: a white halo first, then black lines, so it reads on the
// dark and the light cells of the canvas alike.
void strokeTwice(QPainter& p, const QPainterPath& path, qreal width) {
    p.setBrush(Qt::NoBrush);
    // The halo is two pixels wider, so one pixel of white shows on each side of the black line.
    p.setPen(QPen(Qt::white, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Four arms run from gap to reach on each side of the centre. The gap leaves the hot spot itself
// uncovered, and a gap of 0 joins the arms into a plus.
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

// Draws one pointer on a transparent picture and makes the cursor of it.
template <typename Draw> QCursor drawnPointer(int hotX, int hotY, bool antialiased, Draw draw) {
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        if (antialiased) p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return QCursor(picture, hotX, hotY);
}

QPainterPath closedPath(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    // corners must not be empty: the first element is dereferenced without a check.
    path.moveTo(*corners.begin());
    for (auto corner = corners.begin() + 1; corner != corners.end(); ++corner)
        path.lineTo(*corner);
    path.closeSubpath();
    return path;
}

// A filled body outlined in black over a white halo.
void haloedBody(QPainter& p, const QPainterPath& body, const QColor& fill) {
    p.setBrush(Qt::NoBrush);
    // The three-pixel white pen is drawn first, so the one-pixel black outline that follows sits
    // centred on it.
    p.setPen(QPen(Qt::white, 3));
    p.drawPath(body);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawPath(body);
}

QCursor selectPointer() {
    return drawnPointer(15, 15, false, [](QPainter& p) {
        // A centre of 15.5 puts the one-pixel lines on the middle of pixel 15 without
        // antialiasing, matching the hot spot (15, 15).
        strokeTwice(p, crossHair(QPointF(15.5, 15.5), 10, 2), 1);
    });
}

QCursor pencilPointer() {
    return drawnPointer(1, 30, true, [](QPainter& p) {
        // The hot spot (1, 30) is the pencil tip, the first corner of both the body and the black
        // lead triangle.
        haloedBody(p, closedPath({{1, 30}, {4, 22}, {22, 4}, {27, 9}, {9, 27}}),
                   QColor(0xFF, 0xD0, 0x40));
        p.setBrush(Qt::black);
        p.drawPath(closedPath({{1, 30}, {2.5, 26}, {5, 28.5}}));
    });
}

QCursor eraserPointer() {
    return drawnPointer(2, 26, false, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(2, 14, 18, 12);
        p.setBrush(QColor(0x80, 0x80, 0xFF));
        p.drawRect(2, 14, 7, 12);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawLine(2, 26, 20, 26);
    });
}

QCursor pickerPointer() {
    return drawnPointer(1, 30, true, [](QPainter& p) {
        haloedBody(p, closedPath({{1, 30}, {3, 24}, {17, 10}, {21, 14}, {7, 28}}), Qt::white);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(23, 8), 5, 5);
    });
}

QCursor fillPointer() {
    return drawnPointer(3, 30, true, [](QPainter& p) {
        haloedBody(p, closedPath({{8, 12}, {17, 3}, {28, 14}, {19, 23}}), Qt::white);
        // The paint pours from the lip down to the hot spot.
        p.setBrush(QColor(0x40, 0x40, 0xC0));
        QPainterPath pour;
        pour.moveTo(8, 12);
        pour.cubicTo(3, 14, 2, 22, 2, 29);
        pour.lineTo(5, 29);
        pour.cubicTo(5, 22, 7, 16, 10, 14);
        pour.closeSubpath();
        p.drawPath(pour);
    });
}

QCursor movePointer() {
    return drawnPointer(15, 15, false, [](QPainter& p) {
        QPainterPath arrows = crossHair(QPointF(15.5, 15.5), 12, 0);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            // For dx 1, dy 0: tip (27.5, 15.5), back (24.5, 15.5), side (0, 3). The head runs from
            // (24.5, 18.5) to the tip and on to (24.5, 12.5); side swaps dx and dy so it points
            // across the arm.
            const QPointF tip(15.5 + 12 * dx, 15.5 + 12 * dy);
            const QPointF side(dy * 3.0, dx * 3.0);
            const QPointF back = tip - QPointF(dx * 3.0, dy * 3.0);
            arrows.moveTo(back + side);
            arrows.lineTo(tip);
            arrows.lineTo(back - side);
        }
        strokeTwice(p, arrows, 1);
    });
}

} // namespace

// Indices outside 1..5, including 0, fall to the select pointer.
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
