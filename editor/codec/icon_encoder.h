#pragma once
// The bytes of the files the editor writes, from its two planes: a single-image .ico, a .cur with
// a hot spot, a .bmp of the composite picture, in the colour class the caller classified
// (IconDepth 2, 16, 256 or -1 for 1, 4, 8 or 24 bits per pixel). Rows are stored bottom row
// first; the mask plane is always 1 bit (1 = transparent). No Qt: lumisk-cli's quick path and
// the editor's writers share it.

#include "editor/codec/ico_layout.h"
#include "editor/codec/palette_blocks.h"
#include "editor/codec/pixel_view.h"
#include "platform/little_endian.h"

#include <cstdint>
#include <string>

namespace lumisk::icofile {

using EncodedBytes = std::string;

// The 6-byte directory header (type 1 an icon, 2 a cursor) and its 16-byte entries. Every writer
// of icon and cursor files writes them here, into any byte container.
template <typename Bytes>
void AppendDirHeader(Bytes& out, std::uint16_t type, std::uint16_t count) {
    platform::le::append16(out, 0);
    platform::le::append16(out, type);
    platform::le::append16(out, count);
}

template <typename Bytes> void AppendDirEntry(Bytes& out, const IconDirEntry& entry) {
    out.push_back(char(entry.width));
    out.push_back(char(entry.height));
    out.push_back(char(entry.colourCount));
    out.push_back(char(entry.reserved));
    platform::le::append16(out, entry.planes);
    platform::le::append16(out, entry.bitCount);
    platform::le::append32(out, entry.bytesInRes);
    platform::le::append32(out, entry.imageOffset);
}

// The image block of an icon or cursor: bitmap header (its image size field as given), palette,
// colour plane, mask plane. Palette256 is rebuilt from the colour plane for 8 bits. Empty when
// the planes are not square, not of one size, or the class is unknown.
EncodedBytes EncodeIconImage(const PixelView& mask, const PixelView& colour, int iconDepth,
                             ModPalette& palettes, std::uint32_t imageSizeField = 0);

// A whole single-image file. The cursor keeps its hot spot where icons keep planes and bits.
EncodedBytes EncodeIcon(const PixelView& mask, const PixelView& colour, int iconDepth,
                        ModPalette& palettes);
EncodedBytes EncodeCursor(const PixelView& mask, const PixelView& colour, int iconDepth,
                          ModPalette& palettes, int hotSpotX, int hotSpotY);
// A bitmap of the composite picture; Palette256 is rebuilt in the bitmap layout for 8 bits.
EncodedBytes EncodeBitmap(const PixelView& composite, int iconDepth, ModPalette& palettes);

} // namespace lumisk::icofile
