#include "surface.h"

#include "raster.h"

#include <algorithm>

namespace platform {

namespace {

bool inside(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

// [lo, hi) of a coordinate range clipped to [0, size).
struct Range {
    int lo;
    int hi;
    bool empty() const { return lo >= hi; }
};
Range clipRange(long long lo, long long hi, int size) {
    return {int(std::clamp<long long>(lo, 0, size)), int(std::clamp<long long>(hi, 0, size))};
}

// Solid fill of [x0, x1) x [y0, y1), clipped.
void fillBox(QImage& image, long long x0, long long y0, long long x1, long long y1, QRgb value) {
    const Range xs = clipRange(x0, x1, image.width());
    const Range ys = clipRange(y0, y1, image.height());
    if (xs.empty() || ys.empty()) return;
    for (int y = ys.lo; y < ys.hi; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + xs.lo, row + xs.hi, value);
    }
}

// Rectangles are axis-aligned, so edges far outside the surface can be pulled in to just beyond
// the pen's reach without changing a visible pixel.
int pullIn(long long v, int size, int pen) {
    return int(std::clamp<long long>(v, -(pen + 2LL), (long long)size + pen + 2));
}

// Whether a box's figure, drawn with a pen of the given width, lies wholly off a surface of the
// given size; its corners may come in either order.
bool beyondReach(int left, int top, int right, int bottom, int pen, int width, int height) {
    return (long long)std::max(left, right) + pen < 0 ||
           (long long)std::max(top, bottom) + pen < 0 ||
           (long long)std::min(left, right) - pen >= width ||
           (long long)std::min(top, bottom) - pen >= height;
}

// Writes pixels in a draw mode, clipped. The picture's bits are looked up once per call rather
// than per pixel: a canvas redraw plots thousands of shapes.
class Ink {
public:
    Ink(QImage& image, DrawMode mode)
        : bits_(reinterpret_cast<QRgb*>(image.bits())), stride_(image.bytesPerLine() / 4),
          width_(image.width()), height_(image.height()), mode_(mode) {}

    void pixel(int x, int y, Colour colour) const {
        if (unsigned(x) < unsigned(width_) && unsigned(y) < unsigned(height_))
            put(bits_ + y * stride_ + x, toQRgb(colour));
    }
    void points(const std::vector<QPoint>& points, Colour colour) const {
        for (const QPoint& p : points)
            pixel(p.x(), p.y(), colour);
    }
    // Pixels x0..x1 of row y, both included.
    void run(int y, int x0, int x1, Colour colour) const {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width_ - 1);
        if (unsigned(y) >= unsigned(height_) || x0 > x1) return;
        QRgb* p = bits_ + y * stride_;
        const QRgb value = toQRgb(colour);
        if (mode_ == DrawMode::CopyPen)
            std::fill(p + x0, p + x1 + 1, value);
        else
            for (int x = x0; x <= x1; ++x)
                put(p + x, value);
    }
    // A closed figure: the brush first, then the pen, as GDI paints one.
    void shape(const raster::ShapePixels& shape, Colour pen, const Colour* brush) const {
        if (brush)
            for (const raster::Span& s : shape.brush)
                run(s.y, s.x0, s.x1, *brush);
        points(shape.pen, pen);
    }

private:
    void put(QRgb* p, QRgb value) const {
        switch (mode_) {
        case DrawMode::CopyPen:
            *p = value;
            break;
        case DrawMode::Invert:
            *p = 0xFF000000u | ~*p;
            break;
        case DrawMode::XorPen:
            *p = 0xFF000000u | (*p ^ value);
            break;
        }
    }

    QRgb* bits_;
    qsizetype stride_;
    int width_;
    int height_;
    DrawMode mode_;
};

} // namespace

Surface::Surface(int width, int height, Colour background) : backColor(background) {
    resize(width, height);
}

void Surface::resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        picture_ = QImage();
    } else {
        picture_ = QImage(width, height, QImage::Format_RGB32);
        picture_.fill(toQRgb(backColor)); // stays null when the size cannot be allocated
    }
    overlay_ = QImage();
}

void Surface::setImage(const QImage& image) {
    picture_ = image.format() == QImage::Format_RGB32 ? image
                                                      : image.convertToFormat(QImage::Format_RGB32);
    overlay_ = QImage();
}

void Surface::Cls() {
    if (autoRedraw) picture_.fill(toQRgb(backColor));
    overlay_ = QImage();
}

void Surface::Refresh() {
    overlay_ = QImage();
}

const QImage& Surface::displayImage() const {
    return overlay_.isNull() ? picture_ : overlay_;
}

QImage& Surface::target() {
    if (autoRedraw) {
        // Drawing into the picture repaints the window from it, which wipes the transient layer.
        overlay_ = QImage();
        return picture_;
    }
    if (overlay_.isNull()) overlay_ = picture_.copy();
    return overlay_;
}

const QImage& Surface::current() const {
    return autoRedraw ? picture_ : displayImage();
}

Colour Surface::GetPixel(int x, int y) const {
    const QImage& image = current();
    if (!inside(image, x, y)) return NoColour;
    return fromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}

void Surface::SetPixelV(int x, int y, Colour colour) {
    if (colour < 0 || x < 0 || y < 0 || x >= width() || y >= height()) return;
    QImage& image = target();
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = toQRgb(colour);
}

// Shapes beyond the rasteriser's limits come back empty; pens are at least one pixel wide.
int Surface::penWidth() const {
    return std::clamp(drawWidth, 1, raster::kMaxPenWidth);
}

void Surface::Line(int x1, int y1, int x2, int y2) {
    Ink(target(), drawMode).points(raster::linePixels(x1, y1, x2, y2, penWidth()), foreColor);
}

void Surface::Polyline(const std::vector<QPoint>& points) {
    Ink(target(), drawMode).points(raster::polylinePixels(points, penWidth()), foreColor);
}

void Surface::Box(int x1, int y1, int x2, int y2, bool filled) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    const int pen = penWidth();
    // Nothing of a box further out than its pen can reach the surface.
    if ((long long)right + pen < 0 || (long long)bottom + pen < 0 ||
        (long long)left - pen >= width() || (long long)top - pen >= height())
        return;
    const Ink ink(target(), drawMode);
    const raster::ShapePixels outline = raster::rectangle(
        pullIn(left, width(), pen), pullIn(top, height(), pen), pullIn(right + 1LL, width(), pen),
        pullIn(bottom + 1LL, height(), pen), pen);
    if (!filled) {
        if (outline.pen.empty()) // both corners one pixel: the box is that dot
            ink.pixel(left, top, foreColor);
        ink.points(outline.pen, foreColor);
        return;
    }
    // The fill covers the box; a wide pen adds what lies outside it. Each pixel is touched once
    // so that the invert and XOR modes treat the box as one shape.
    for (const QPoint& p : outline.pen)
        if (p.x() < left || p.x() > right || p.y() < top || p.y() > bottom)
            ink.pixel(p.x(), p.y(), foreColor);
    const Range ys = clipRange(top, bottom + 1LL, height());
    for (int y = ys.lo; y < ys.hi; ++y)
        ink.run(y, left, right, foreColor);
}

void Surface::Rectangle(int left, int top, int right, int bottom) {
    const int pen = penWidth();
    if (beyondReach(left, top, right, bottom, pen, width(), height())) return;
    const raster::ShapePixels shape =
        raster::rectangle(pullIn(left, width(), pen), pullIn(top, height(), pen),
                          pullIn(right, width(), pen), pullIn(bottom, height(), pen), pen);
    Ink(target(), drawMode)
        .shape(shape, foreColor, fillStyle == FillStyle::Solid ? &fillColor : nullptr);
}

void Surface::Ellipse(int left, int top, int right, int bottom) {
    const int pen = penWidth();
    if (beyondReach(left, top, right, bottom, pen, width(), height())) return;
    Ink(target(), drawMode)
        .shape(raster::ellipse(left, top, right, bottom, pen), foreColor,
               fillStyle == FillStyle::Solid ? &fillColor : nullptr);
}

void Surface::FillRect(const QRect& rect, Colour colour) {
    // From the corners in 64 bits: QRect's own width() overflows for rectangles spanning the
    // whole int range.
    const long long x0 = rect.left(), y0 = rect.top();
    const long long x1 = rect.right() + 1LL, y1 = rect.bottom() + 1LL;
    if (colour < 0 || clipRange(x0, x1, width()).empty() || clipRange(y0, y1, height()).empty())
        return;
    fillBox(target(), x0, y0, x1, y1, toQRgb(colour));
}

void Surface::DrawEdge(const QRect& rect, unsigned edge, unsigned flags,
                       const EdgeColours& colours) {
    long long left = rect.left(), top = rect.top();
    long long right = rect.right() + 1LL, bottom = rect.bottom() + 1LL;
    if (right <= left || bottom <= top) return;
    if (clipRange(left, right, width()).empty() || clipRange(top, bottom, height()).empty()) return;
    QImage& image = target();
    auto fill = [&image](long long x0, long long y0, long long x1, long long y1, Colour c) {
        fillBox(image, x0, y0, x1, y1, toQRgb(c));
    };
    // One ring: the top and left sides in the first colour stop one pixel short of the far
    // corners, which the right and bottom sides in the second colour own.
    auto ring = [&](Colour topLeft, Colour bottomRight) {
        if (right <= left || bottom <= top) return;
        if (flags & BF_TOP) fill(left, top, right - 1, top + 1, topLeft);
        if (flags & BF_LEFT) fill(left, top, left + 1, bottom - 1, topLeft);
        if (flags & BF_RIGHT) fill(right - 1, top, right, bottom, bottomRight);
        if (flags & BF_BOTTOM) fill(left, bottom - 1, right, bottom, bottomRight);
        left += (flags & BF_LEFT) ? 1 : 0;
        top += (flags & BF_TOP) ? 1 : 0;
        right -= (flags & BF_RIGHT) ? 1 : 0;
        bottom -= (flags & BF_BOTTOM) ? 1 : 0;
    };
    if (edge & BDR_RAISEDOUTER)
        ring(colours.light, colours.darkShadow);
    else if (edge & BDR_SUNKENOUTER)
        ring(colours.shadow, colours.highlight);
    if (edge & BDR_RAISEDINNER)
        ring(colours.highlight, colours.shadow);
    else if (edge & BDR_SUNKENINNER)
        ring(colours.darkShadow, colours.light);
    if (flags & BF_MIDDLE) fill(left, top, right, bottom, colours.face);
}

} // namespace platform
