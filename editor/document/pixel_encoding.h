#pragma once
// How one icon pixel is kept: a mask pixel and a colour pixel, the same pair an icon file stores
// as its AND and XOR bitmaps. Every view composes them the same way: background AND mask XOR
// colour.

#include "platform/colour.h"
#include "platform/surface.h"

namespace lumisk {

enum class PixelKind {
    Opaque,      // mask black: the colour is shown
    Transparent, // mask white, colour black: the background is shown
    Inverted,    // mask white, colour C: background XOR C (only loaded files have these)
};

constexpr PixelKind KindOf(platform::Colour mask, platform::Colour colour) {
    if (mask == platform::Black) return PixelKind::Opaque;
    return colour == platform::Black ? PixelKind::Transparent : PixelKind::Inverted;
}

// What a view shows for the pixel over the given background.
constexpr platform::Colour ComposePixel(platform::Colour background, platform::Colour mask,
                                        platform::Colour colour) {
    return (background & mask) ^ colour;
}

// The plane values that drawing with a DrawColor entry writes: TransparentMark gives a
// transparent pixel, any colour an opaque one.
constexpr platform::Colour MaskValueFor(platform::Colour drawColour) {
    return drawColour == platform::TransparentMark ? platform::White : platform::Black;
}
constexpr platform::Colour ImageValueFor(platform::Colour drawColour) {
    return drawColour == platform::TransparentMark ? platform::Black : drawColour;
}

// Writes pixel (x, y) of both planes as drawing with drawColour does.
void WriteIconPixel(platform::Surface& mask, platform::Surface& image, int x, int y,
                    platform::Colour drawColour);

// After a load: every inverted-white pixel (mask white, colour white, the inverted screen)
// becomes opaque black. Other inverted pixels stay. Returns how many pixels changed.
int NormaliseInvertedWhite(platform::Surface& mask, platform::Surface& image);

} // namespace lumisk
