#include "flood_fill.h"

#include "editor/canvas/canvas.h"

namespace lumisk {

namespace {

// Not white or black, so it cannot meet a pixel of the two-colour copies below.
constexpr Colour Marker = 0x0000FF;

// scratch becomes a two-colour copy of plane: white where the pixel equals the seed pixel,
// black elsewhere; then the seed's 4-connected white region is filled with the marker. The
// regions of equal value in the plane are exactly the white regions of the copy, and no
// icon colour can collide with the marker.
void markRegion(platform::Surface& scratch, const platform::Surface& plane, int i, int j) {
    const int s = plane.width();
    scratch.backColor = platform::White;
    scratch.resize(s, plane.height());
    const QImage& source = plane.image();
    const QRgb seed = source.pixel(i, j) | 0xFF000000u;
    QImage two(s, plane.height(), QImage::Format_RGB32);
    for (int y = 0; y < two.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(two.scanLine(y));
        for (int x = 0; x < s; ++x)
            out[x] = (in[x] | 0xFF000000u) == seed ? 0xFFFFFFFFu : 0xFF000000u;
    }
    scratch.setImage(two);
    scratch.fillColor = Marker;
    scratch.fillStyle = platform::FillStyle::Solid;
    scratch.ExtFloodFill(i, j, platform::White);
}

} // namespace

void FloodFillAt(EditorDocument& doc, int i, int j, Colour drawColour) {
    const int s = doc.IconSize;
    if (i >= 0 && j >= 0 && i < s && j < s && doc.PicMask.width() == s &&
        doc.PicImage.width() == s) {
        markRegion(doc.PicLoad, doc.PicMask, i, j);
        markRegion(doc.PicClip, doc.PicImage, i, j);

        // Written row by row into copies of the planes, which then replace them: a pixel call
        // per pixel would cost more than the fill itself.
        const bool transparent = drawColour == TransparentMark;
        const QRgb maskValue = platform::toQRgb(transparent ? platform::White : platform::Black);
        const QRgb imageValue =
            platform::toQRgb(transparent ? platform::Black : doc.PicImage.fillColor);
        const QRgb marker = platform::toQRgb(Marker);
        const QImage byMask = doc.PicLoad.image();
        const QImage byColour = doc.PicClip.image();
        QImage mask = doc.PicMask.image();
        QImage image = doc.PicImage.image();
        for (int y = 0; y <= doc.PixelMax; ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(byMask.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(byColour.constScanLine(y));
            auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
            auto* c = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x <= doc.PixelMax; ++x) {
                if (a[x] != marker || b[x] != marker) continue;
                m[x] = maskValue;
                c[x] = imageValue;
            }
        }
        doc.PicMask.setImage(mask);
        doc.PicImage.setImage(image);
    }
    DisplayResults(doc);
    doc.PicClip.Cls();
    doc.PicLoad.Cls();
}

} // namespace lumisk
