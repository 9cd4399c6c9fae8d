/*
 * Classifies the colour depth and hands the planes to the writer's encoders. Icon and cursor
 * classify the colour plane with the flag true; the bitmap classifies its composed picture with
 * false.
 */
#include "save_bytes.h"

#include "colour_index.h"
#include "ico_writer.h"

namespace lumisk {

QByteArray IconSaveBytes(const platform::Surface& mask, const platform::Surface& colour,
                         ModPalette& palettes) {
    return icofile::EncodeIcon(mask, colour, icofile::ClassifyDepthOf(colour.image(), true),
                               palettes);
}

QByteArray CursorSaveBytes(const platform::Surface& mask, const platform::Surface& colour,
                           ModPalette& palettes, int hotSpotX, int hotSpotY) {
    return icofile::EncodeCursor(mask, colour, icofile::ClassifyDepthOf(colour.image(), true),
                                 palettes, hotSpotX, hotSpotY);
}

QByteArray BitmapSaveBytes(const platform::Surface& mask, const platform::Surface& colour,
                           ModPalette& palettes, platform::Surface& scratch) {
    const int size = colour.width();
    scratch.backColor = platform::White;
    scratch.resize(size, size);
    // White AND the mask leaves the mask, and XOR with the colour then shows the colour over an
    // opaque (black) mask pixel. A transparent pixel, with a white mask and black colour, stays
    // white.
    scratch.BitBlt(0, 0, size, size, mask, 0, 0, platform::Rop::SrcAnd);
    scratch.BitBlt(0, 0, size, size, colour, 0, 0, platform::Rop::SrcInvert);
    return icofile::EncodeBitmap(scratch, icofile::ClassifyDepthOf(scratch.image(), false),
                                 palettes);
}

} // namespace lumisk
