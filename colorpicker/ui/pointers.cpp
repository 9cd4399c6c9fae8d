/*
 * Draws the pick cursor and the window icon into transparent 32 x 32 pixmaps at run time.
 */
#include "pointers.h"

#include <QPainter>
#include <QPixmap>

namespace chromik {

QCursor PickPointer() {
    // A cross with an open centre, so the pixel under the hot spot stays visible.
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const auto cross = [&](const QColor& colour, int width) {
        p.setPen(QPen(colour, width));
        p.drawLine(16, 2, 16, 12);
        p.drawLine(16, 20, 16, 30);
        p.drawLine(2, 16, 12, 16);
        p.drawLine(20, 16, 30, 16);
        p.drawRect(13, 13, 6, 6);
    };
    // The 3-pixel white pass lies under the 1-pixel black one, giving the cross an outline that
    // shows on light and dark pixels. The hot spot 16,16 sits inside the open 6 x 6 square.
    cross(Qt::white, 3);
    cross(Qt::black, 1);
    p.end();
    return QCursor(image, 16, 16);
}

QIcon PickerIcon() {
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255),
                              QColor(255, 255, 0)};
    for (int k = 0; k < 4; ++k)
        p.fillRect((k % 2) * 15 + 1, (k / 2) * 15 + 1, 14, 14, colours[k]);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 31, 31);
    p.end();
    return QIcon(image);
}

} // namespace chromik
