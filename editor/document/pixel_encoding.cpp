/*
 * Writes icon pixels into the mask and colour planes through MaskValueFor and ImageValueFor, and
 * after a load turns every inverted-white pair into opaque black.
 */
#include "pixel_encoding.h"

#include <algorithm>

namespace lumisk {

using platform::Black;
using platform::White;

void WriteIconPixel(platform::Surface& mask, platform::Surface& image, int x, int y,
                    platform::Colour drawColour) {
    mask.SetPixelV(x, y, MaskValueFor(drawColour));
    image.SetPixelV(x, y, ImageValueFor(drawColour));
}

int NormaliseInvertedWhite(platform::Surface& mask, platform::Surface& image) {
    // Only the area both planes cover is scanned, so planes of different sizes are never read past
    // their edges.
    const int width = std::min(mask.width(), image.width());
    const int height = std::min(mask.height(), image.height());
    int changed = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (mask.GetPixel(x, y) == White && image.GetPixel(x, y) == White) {
                mask.SetPixelV(x, y, Black);
                image.SetPixelV(x, y, Black);
                ++changed;
            }
        }
    }
    return changed;
}

} // namespace lumisk
