/*
 * Flips, quarter turns and half mirrors of one surface, each done in place. Flips and mirrors go
 * through copyWithin, which stretch-blits the surface onto itself. A negative source extent there
 * makes the copy read backwards from its starting edge. A turn reads the surface's image row by
 * row into a new RGB32 picture with width and height swapped, then installs it with setImage.
 */
#include "plane_transforms.h"

#include <QImage>

namespace lumisk {

using platform::Rop;
using platform::StretchMode;

namespace {

// A one-to-one copy within the plane; a negative source extent reads the source backwards.
void copyWithin(platform::Surface& plane, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                int sh) {
    // An empty target does nothing, for example the zero-width half that MirrorPlane gets from a
    // one-pixel plane.
    if (dw <= 0 || dh <= 0) return;
    plane.StretchBlt(dx, dy, dw, dh, plane, sx, sy, sw, sh, Rop::SrcCopy,
                     StretchMode::ColorOnColor);
}

} // namespace

void FlipPlane(platform::Surface& plane, FlipAxis axis) {
    const int w = plane.width();
    const int h = plane.height();
    // The source starts at the last column and runs -w wide. With w = 4, destination columns 0..3
    // take columns 3..0.
    if (axis == FlipAxis::Horizontal)
        copyWithin(plane, 0, 0, w, h, w - 1, 0, -w, h);
    else
        copyWithin(plane, 0, 0, w, h, 0, h - 1, w, -h);
}

void TurnPlane(platform::Surface& plane, Turn turn) {
    const QImage& source = plane.image();
    if (source.isNull()) return;
    const int w = source.width();
    const int h = source.height();
    // A 32 x 16 plane becomes a 16 x 32 picture.
    QImage turned(h, w, QImage::Format_RGB32);
    if (turned.isNull()) return;
    // The stride counts pixels per output row and comes from the scan line's byte length, so it
    // still holds if rows are padded.
    const auto stride = turned.bytesPerLine() / qsizetype(sizeof(QRgb));
    auto* out = reinterpret_cast<QRgb*>(turned.bits());
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // With w = 3 and h = 2: counter-clockwise, source (2, 0) lands in output row 0, column
            // 0. Clockwise, source (0, 0) lands in row 0, column h - 1 = 1.
            if (turn == Turn::CounterClockwise)
                out[(w - 1 - x) * stride + y] = row[x];
            else
                out[x * stride + (h - 1 - y)] = row[x];
        }
    }
    plane.setImage(turned);
}

void MirrorPlane(platform::Surface& plane, MirrorHalf half) {
    const int w = plane.width();
    const int h = plane.height();
    // For w = 32, LeftOntoRight writes columns 16..31 from 15..0, and RightOntoLeft writes columns
    // 0..15 from 31..16.
    const int hw = w / 2;
    const int hh = h / 2;
    switch (half) {
    case MirrorHalf::LeftOntoRight: // column W/2 + k takes W/2 - 1 - k
        copyWithin(plane, hw, 0, hw, h, hw - 1, 0, -hw, h);
        break;
    case MirrorHalf::RightOntoLeft: // column k takes W - 1 - k
        copyWithin(plane, 0, 0, hw, h, w - 1, 0, -hw, h);
        break;
    case MirrorHalf::TopOntoBottom: // row H/2 + k takes H/2 - 1 - k
        copyWithin(plane, 0, hh, w, hh, 0, hh - 1, w, -hh);
        break;
    case MirrorHalf::BottomOntoTop: // row k takes H - 1 - k
        copyWithin(plane, 0, 0, w, hh, 0, h - 1, w, -hh);
        break;
    }
}

} // namespace lumisk
