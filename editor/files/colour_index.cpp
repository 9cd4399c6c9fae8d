/*
 * Adapts Qt images to the codec's pixel view and colour classification, converting other formats
 * to RGB32 first.
 */
#include "colour_index.h"

namespace lumisk::icofile {

PixelView ViewOf(const QImage& image) {
    // The stride is counted in 32-bit pixels, hence bytesPerLine divided by four.
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
            image.height(), image.bytesPerLine() / 4};
}

int ClassifyDepthOf(const QImage& image, bool reserve) {
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return ClassifyDepthOf(ViewOf(image), reserve);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return ClassifyDepthOf(ViewOf(rgb), reserve);
}

} // namespace lumisk::icofile
