#pragma once
// What the canvas must show, written out from its definition pixel by pixel: white cells with
// the hatch inset by one pixel, the planes composed as background AND mask XOR colour, and the
// dotted grid on every multiple of the cell size with the vertical lines on top. Slow and plain
// on purpose: the engine's blits and stretches are checked against it.

#include "platform/colour.h"
#include "platform/surface.h"

#include <QImage>
#include <QString>
#include <functional>

namespace editortest {

using platform::Colour;

// HatchTile by its definition: white, black inside the border where (x + y) mod 4 = 0.
inline Colour hatchAt(int x, int y) {
    const bool inside = x >= 1 && x <= 21 && y >= 1 && y <= 21;
    return inside && (x + y) % 4 == 0 ? platform::Black : platform::White;
}

// Dotted line: black at even positions along it, silver at odd ones.
inline Colour dotAt(int along) {
    return along % 2 == 0 ? platform::Black : 0xC0C0C0;
}

struct Planes {
    // (mask, colour) of icon pixel (i, j).
    std::function<Colour(int, int)> mask;
    std::function<Colour(int, int)> colour;
};

inline Planes planesOf(const platform::Surface& mask, const platform::Surface& image) {
    return {[&mask](int i, int j) { return mask.GetPixel(i, j); },
            [&image](int i, int j) { return image.GetPixel(i, j); }};
}

// PicMainCopy at (x, y), 0 <= x, y < 384.
inline Colour expectedMainCopy(const Planes& planes, int cell, int x, int y) {
    const int i = x / cell, j = y / cell;
    const int u = x - i * cell, v = y - j * cell;
    Colour background = platform::White;
    if (u >= 1 && v >= 1 && u <= cell - 2 && v <= cell - 2) background = hatchAt(u - 1, v - 1);
    return (background & planes.mask(i, j)) ^ planes.colour(i, j);
}

// PicMain at (x, y), 0 <= x, y <= 384.
inline Colour expectedMain(const Planes& planes, int cell, int x, int y) {
    if (x % cell == 0) return dotAt(y);
    if (y % cell == 0) return dotAt(x);
    return expectedMainCopy(planes, cell, x, y);
}

inline QString describe(int x, int y, Colour got, Colour want) {
    return QStringLiteral("(%1, %2): got %3, want %4")
        .arg(x)
        .arg(y)
        .arg(got, 6, 16, QLatin1Char('0'))
        .arg(want, 6, 16, QLatin1Char('0'));
}

// The first pixel where the image differs from the expectation, or an empty text.
template <typename Expect>
QString firstDifference(const platform::Surface& surface, int width, int height, Expect expect) {
    if (surface.width() < width || surface.height() < height)
        return QStringLiteral("surface is %1 x %2").arg(surface.width()).arg(surface.height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Colour want = expect(x, y);
            const Colour got = surface.GetPixel(x, y);
            if (got != want) return describe(x, y, got, want);
        }
    return {};
}

// The first pixel of the size x size corner where got differs from want, or an empty text.
inline QString cornerDifference(const platform::Surface& got, const platform::Surface& want,
                                int size) {
    return firstDifference(got, size, size, [&](int x, int y) { return want.GetPixel(x, y); });
}

// The first pixel where the whole canvas differs from the planes drawn in cells of the given
// size, or an empty text.
inline QString canvasDifference(const platform::Surface& main, const platform::Surface& mask,
                                const platform::Surface& image, int cell) {
    const Planes planes = planesOf(mask, image);
    return firstDifference(main, 385, 385,
                           [&](int x, int y) { return expectedMain(planes, cell, x, y); });
}

} // namespace editortest
