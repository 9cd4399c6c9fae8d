/*
 * Holds a QImage and paints it from the top-left corner. setImage stores the image and schedules a
 * repaint, and the opaque-paint attribute makes Qt skip erasing the background first.
 */
#include "gamma/ui/image_box.h"

#include <QPainter>

namespace rampel {

ImageBox::ImageBox(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageBox::setImage(const QImage& image) {
    image_ = image;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

} // namespace rampel
