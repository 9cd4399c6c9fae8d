/*
 * Does the masked copy in four steps. It clips the block to dest, then starts from a copy of
 * dest's visible pixels. It replaces each pixel from src, or from destBack where src holds the key
 * colour. It blits the finished block back in one call.
 */
#include "transparent_blit.h"

#include <algorithm>

namespace glyphor {

const QImage& visibleImage(const platform::Surface& surface) {
    return surface.autoRedraw ? surface.image() : surface.displayImage();
}

void TransparentBlit(platform::Surface& dest, const platform::Surface& destBack,
                     const platform::Surface& src, EdgeRect rect, int x, int y,
                     Colour transparent) {
    // Edges are inclusive, so ImageRect 0..704 gives a 705-wide block; long long keeps the sums
    // from overflowing.
    const long long w = (long long)rect.right - rect.left + 1;
    const long long h = (long long)rect.bottom - rect.top + 1;
    if (w <= 0 || h <= 0 || dest.isNull()) return;
    // Only the part that lands on dest matters.
    const long long i0 = std::max(0LL, -(long long)x);
    const long long j0 = std::max(0LL, -(long long)y);
    const long long i1 = std::min(w, (long long)dest.width() - x);
    const long long j1 = std::min(h, (long long)dest.height() - y);
    if (i0 >= i1 || j0 >= j1) return;

    // The block starts as dest itself, so the pixels that come from nowhere keep their value.
    QImage out = visibleImage(dest).copy(int(x + i0), int(y + j0), int(i1 - i0), int(j1 - j0));
    const QImage& source = visibleImage(src);
    const QImage& back = visibleImage(destBack);
    const QRgb key = platform::toQRgb(transparent);
    for (long long j = j0; j < j1; ++j) {
        const long long sy = rect.top + j, by = y + j;
        if (sy < 0 || sy >= source.height()) continue;
        const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(int(sy)));
        const QRgb* b = by >= 0 && by < back.height()
                            ? reinterpret_cast<const QRgb*>(back.constScanLine(int(by)))
                            : nullptr;
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(int(j - j0)));
        for (long long i = i0; i < i1; ++i) {
            const long long sx = rect.left + i, bx = x + i;
            if (sx < 0 || sx >= source.width()) continue;
            // Alpha is forced opaque so only the colour decides against the key.
            const QRgb pixel = s[sx] | 0xFF000000u;
            if (pixel != key)
                o[i - i0] = pixel;
            else if (b && bx >= 0 && bx < back.width())
                o[i - i0] = b[bx] | 0xFF000000u;
        }
    }
    platform::Surface block;
    block.setImage(out);
    dest.BitBlt(int(x + i0), int(y + j0), int(i1 - i0), int(j1 - j0), block, 0, 0);
}

} // namespace glyphor
