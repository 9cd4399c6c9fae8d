#include "surface.h"

#include "raster.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

Surface::Surface(int width, int height, Colour background) : backColor(background) {
    resize(width, height);
}

void Surface::resize(int width, int height) {
    picture_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    picture_.fill(toQRgb(backColor));
    overlay_ = QImage();
}

void Surface::setImage(const QImage& image) {
    picture_ = image.convertToFormat(QImage::Format_RGB32);
    overlay_ = QImage();
}

void Surface::Cls() {
    picture_.fill(toQRgb(backColor));
    overlay_ = QImage();
}

void Surface::Refresh() { overlay_ = QImage(); }

const QImage& Surface::displayImage() const { return overlay_.isNull() ? picture_ : overlay_; }

QImage& Surface::target() {
    if (autoRedraw)
        return picture_;
    if (overlay_.isNull())
        overlay_ = picture_.copy();
    return overlay_;
}

Colour Surface::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return NoColour;
    return fromQRgb(picture_.pixel(x, y));
}

void Surface::plot(QImage& image, int x, int y, Colour penColour) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    auto* p = reinterpret_cast<QRgb*>(image.scanLine(y)) + x;
    switch (drawMode) {
    case DrawMode::CopyPen: *p = toQRgb(penColour); break;
    case DrawMode::Invert: *p = 0xFF000000u | ~*p; break;
    case DrawMode::XorPen: *p = 0xFF000000u | (*p ^ toQRgb(penColour)); break;
    }
}

void Surface::SetPixelV(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    reinterpret_cast<QRgb*>(target().scanLine(y))[x] = toQRgb(colour);
}

void Surface::BitBlt(int, int, int, int, const Surface&, int, int, Rop) {}

bool Surface::StretchBlt(int, int, int, int, const Surface&, int, int, int, int, Rop,
                         StretchMode) {
    return false;
}

void Surface::Line(int x1, int y1, int x2, int y2) {
    QImage& img = target();
    for (const QPoint& p : raster::linePixels(x1, y1, x2, y2, drawWidth))
        plot(img, p.x(), p.y(), foreColor);
}

void Surface::Box(int, int, int, int, bool) {}
void Surface::Rectangle(int, int, int, int) {}
void Surface::Ellipse(int, int, int, int) {}
void Surface::FillRect(const QRect&, Colour) {}
bool Surface::ExtFloodFill(int, int, Colour) { return false; }
void Surface::DrawEdge(const QRect&, unsigned, unsigned, const EdgeColours&) {}

void Surface::TextOut(int, int, const QString&) {}
int Surface::TextWidth(const QString& text) const {
    return QFontMetrics(font).horizontalAdvance(text);
}
int Surface::TextHeight(const QString&) const { return QFontMetrics(font).height(); }

} // namespace platform
