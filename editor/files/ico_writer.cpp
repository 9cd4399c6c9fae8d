/*
 * Adapts the editor's surfaces to the codec. Each picture is brought to Format_RGB32, wrapped with
 * ViewOf and encoded, and the codec's bytes are copied into a QByteArray. The Write functions
 * encode first. They call writeFileAtomically only when the encoder returned bytes, so a refused
 * encode leaves the file on disk as it was.
 */
#include "ico_writer.h"

#include "colour_index.h"
#include "platform/atomic_file.h"

namespace lumisk::icofile {

namespace {

// The surface's picture in the layout the codec reads, converted only when it is not already.
QImage rgb32(const platform::Surface& surface) {
    // Only a picture in another format is converted; an RGB32 picture is passed on as it is.
    const QImage& image = surface.image();
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

QByteArray toQByteArray(const EncodedBytes& bytes) {
    // The size is narrowed to qsizetype, and the QByteArray constructor copies the bytes rather
    // than sharing them.
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

QByteArray EncodeIconImage(const platform::Surface& mask, const platform::Surface& colour,
                           int iconDepth, ModPalette& palettes, std::uint32_t imageSizeField) {
    // The converted pictures live in named locals until the codec returns, so they outlive the
    // ViewOf values handed to it.
    const QImage maskImage = rgb32(mask), colourImage = rgb32(colour);
    return toQByteArray(EncodeIconImage(ViewOf(maskImage), ViewOf(colourImage), iconDepth, palettes,
                                        imageSizeField));
}

QByteArray EncodeIcon(const platform::Surface& mask, const platform::Surface& colour, int iconDepth,
                      ModPalette& palettes) {
    const QImage maskImage = rgb32(mask), colourImage = rgb32(colour);
    return toQByteArray(EncodeIcon(ViewOf(maskImage), ViewOf(colourImage), iconDepth, palettes));
}

QByteArray EncodeCursor(const platform::Surface& mask, const platform::Surface& colour,
                        int iconDepth, ModPalette& palettes, int hotSpotX, int hotSpotY) {
    const QImage maskImage = rgb32(mask), colourImage = rgb32(colour);
    return toQByteArray(EncodeCursor(ViewOf(maskImage), ViewOf(colourImage), iconDepth, palettes,
                                     hotSpotX, hotSpotY));
}

QByteArray EncodeBitmap(const platform::Surface& composite, int iconDepth, ModPalette& palettes) {
    const QImage image = rgb32(composite);
    return toQByteArray(EncodeBitmap(ViewOf(image), iconDepth, palettes));
}

bool WriteIcon(const platform::Surface& mask, const platform::Surface& colour, int iconDepth,
               ModPalette& palettes, const QString& path) {
    const QByteArray bytes = EncodeIcon(mask, colour, iconDepth, palettes);
    // An empty result is the encoder's refusal, and the short-circuit then skips the write, so the
    // existing file is never truncated or replaced.
    return !bytes.isEmpty() && platform::writeFileAtomically(path, bytes);
}

bool WriteCursor(const platform::Surface& mask, const platform::Surface& colour, int iconDepth,
                 ModPalette& palettes, int hotSpotX, int hotSpotY, const QString& path) {
    const QByteArray bytes = EncodeCursor(mask, colour, iconDepth, palettes, hotSpotX, hotSpotY);
    return !bytes.isEmpty() && platform::writeFileAtomically(path, bytes);
}

bool WriteBitmap(const platform::Surface& composite, int iconDepth, ModPalette& palettes,
                 const QString& path) {
    const QByteArray bytes = EncodeBitmap(composite, iconDepth, palettes);
    return !bytes.isEmpty() && platform::writeFileAtomically(path, bytes);
}

} // namespace lumisk::icofile
