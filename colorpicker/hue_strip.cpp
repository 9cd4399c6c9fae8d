#include "hue_strip.h"

#include "platform/colour.h"

namespace chromik {

QImage HueStrip() {
    QImage strip(HueStripWidth, HueStripHeight, QImage::Format_RGB32);
    // Six sections of 43 rows (the last one 41); inside a section one channel rises from 0 or
    // falls from 255 by 6 per row.
    constexpr int section = 43;
    for (int y = 0; y < HueStripHeight; ++y) {
        const int k = y % section;
        const int up = 6 * k;
        const int down = 255 - 6 * k;
        int r = 0, g = 0, b = 0;
        switch (y / section) {
        case 0:
            r = 255, b = up;
            break; // red to magenta
        case 1:
            r = down, b = 255;
            break; // magenta to blue
        case 2:
            g = up, b = 255;
            break; // blue to cyan
        case 3:
            g = 255, b = down;
            break; // cyan to green
        case 4:
            r = up, g = 255;
            break; // green to yellow
        default:
            r = 255, g = down;
            break; // yellow back to red
        }
        const QRgb pixel = qRgb(r, g, b);
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < HueStripWidth; ++x)
            line[x] = pixel;
    }
    return strip;
}

} // namespace chromik
