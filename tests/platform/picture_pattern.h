#pragma once
// A picture for round trips through the picture files.

#include <QImage>

namespace picturestest {

// Every pixel differs from its neighbours, so a shifted or mirrored row shows.
inline QImage pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 61) & 0xFF,
                                (x * 101 + y * 7 + 3) & 0xFF));
    return image;
}

} // namespace picturestest
