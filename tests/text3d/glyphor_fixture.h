#pragma once
// What the glyphor tests share: the pinned font, pictures built pixel by pixel, and comparisons
// that name the first differing pixel.

#include "platform/colour.h"
#include "platform/surface.h"
#include "support/test_paths.h"
#include "text3d/logo_picture.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace glyphortest {

using platform::Colour;

inline QString dataPath(const QString& name) {
    return testsupport::testDataPath(QStringLiteral("text3d/") + name);
}

// DejaVu Sans Mono from the test data, at a pixel size, so glyphs do not depend on the machine.
inline QFont pinnedFont(int pixelSize = 40) {
    static const int id = QFontDatabase::addApplicationFont(dataPath("DejaVuSansMono.ttf"));
    EXPECT_GE(id, 0) << "the pinned font did not load";
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(pixelSize);
    return font;
}

inline Colour at(const QImage& image, int x, int y) {
    return platform::fromQRgb(image.pixel(x, y));
}

// A picture whose every pixel comes from a function of its place.
inline QImage picture(int width, int height, const std::function<Colour(int, int)>& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, platform::toQRgb(colour(x, y)));
    return image;
}

// Empty when equal, else where and how they first differ.
inline std::string firstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return "sizes differ: " + std::to_string(actual.width()) + "x" +
               std::to_string(actual.height()) + " against " + std::to_string(expected.width()) +
               "x" + std::to_string(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF)) {
                char text[128];
                std::snprintf(text, sizeof text, "(%d, %d) is %06X, expected %06X", x, y,
                              unsigned(at(actual, x, y)), unsigned(at(expected, x, y)));
                return text;
            }
    return {};
}

// The glyphs of a text as the renderer places them: black on white at the given offset from
// the centred position.
inline QImage glyphMask(const glyphor::LogoPicture& logo, QPoint offset = {}) {
    platform::Surface mask(logo.width(), logo.height(), platform::White);
    mask.font = logo.font();
    mask.foreColor = platform::Black;
    // Centred by advance width and cell height, half pixels to the even neighbour.
    const double x0 = (logo.width() - mask.TextWidth(logo.text)) / 2.0;
    const double y0 = (logo.height() - mask.TextHeight(logo.text)) / 2.0;
    mask.TextOut(int(std::nearbyint(x0)) + offset.x(), int(std::nearbyint(y0)) + offset.y(),
                 logo.text);
    return mask.image();
}

inline bool ink(const QImage& mask, int x, int y) {
    return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() &&
           (mask.pixel(x, y) & 0xFFFFFF) == 0;
}

// A logo of the pinned font on a small picture, every layer solid until a test says otherwise.
inline glyphor::LogoPicture smallLogo(const QString& text = QStringLiteral("Hx"), int width = 120,
                                      int height = 64) {
    glyphor::LogoPicture logo;
    logo.setImageSize(width, height);
    logo.setFont(pinnedFont());
    logo.text = text;
    return logo;
}

} // namespace glyphortest
