/*
 * Builds the picture state: the mask and fill surfaces draw solid, and the three working surfaces
 * take the default size, with ImageRect following.
 */
#include "logo_picture.h"

namespace glyphor {

LogoPicture::LogoPicture() {
    Pic[0].fillStyle = platform::FillStyle::Solid;
    Pic[2].fillStyle = platform::FillStyle::Solid;
    setImageSize(DefaultWidth, DefaultHeight);
}

void LogoPicture::setImageSize(int width, int height) {
    for (int i = 0; i < 3; ++i)
        Pic[i].resize(width, height);
    ImageRect = {0, 0, Pic[1].width(), Pic[1].height()};
}

void LogoPicture::setFont(const QFont& font) {
    Pic[0].font = font;
    Pic[1].font = font;
}

} // namespace glyphor
