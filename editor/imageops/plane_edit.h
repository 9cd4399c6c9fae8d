#pragma once
// Pixel loops over a surface's picture: the picture is copied once, changed row by row and put
// back, so a loop over a whole plane costs no per-pixel calls.

#include "platform/colour.h"
#include "platform/surface.h"

#include <QImage>
#include <algorithm>

namespace lumisk {

// Calls change(x, y, colour&) for every pixel of colour, rows outer, where the same pixel of mask
// passes keep(maskColour). Pixels beyond the mask are left alone.
template <typename Keep, typename Change>
void EditMaskedPixels(platform::Surface& colour, const platform::Surface& mask, Keep keep,
                      Change change) {
    QImage picture = colour.image();
    if (picture.isNull()) return;
    const QImage& maskPicture = mask.image();
    const int w = std::min(picture.width(), maskPicture.width());
    const int h = std::min(picture.height(), maskPicture.height());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* maskRow = reinterpret_cast<const QRgb*>(maskPicture.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (!keep(platform::fromQRgb(maskRow[x]))) continue;
            platform::Colour c = platform::fromQRgb(row[x]);
            change(x, y, c);
            row[x] = platform::toQRgb(c);
        }
    }
    colour.setImage(picture);
}

inline bool IsOpaqueMask(platform::Colour mask) {
    return mask == platform::Black;
}

} // namespace lumisk
