/*
 * Draws IconPlanes onto a Surface one pixel at a time, reading the background back with GetPixel
 * to combine mask and colour.
 */
#include "icon_resources.h"
#include "platform/surface.h"

namespace platform {

bool DrawIconEx(Surface& target, int x, int y, const IconPlanes& icon, unsigned flags) {
    // Flags with neither bit set draw nothing and return false.
    if (icon.width <= 0 || icon.height <= 0 || (flags & DI_NORMAL) == 0) return false;
    for (int row = 0; row < icon.height; ++row) {
        for (int col = 0; col < icon.width; ++col) {
            const Colour colour = icon.colourAt(col, row);
            const bool transparent = icon.transparentAt(col, row);
            Colour out = colour;
            if ((flags & DI_NORMAL) == DI_NORMAL) {
                const Colour under = target.GetPixel(x + col, y + row);
                if (under == NoColour) continue; // outside the surface
                // Transparent pixels XOR the colour into the background, so colour Black leaves it
                // unchanged; opaque pixels start from Black.
                out = ((transparent ? under : Black) ^ colour) & White;
            } else if (flags & DI_MASK) {
                out = transparent ? White : Black;
            }
            target.SetPixelV(x + col, y + row, out);
        }
    }
    return true;
}

} // namespace platform
