#pragma once
// The directory fields and sizes of the pieces of the icon, cursor and bitmap files the editor
// writes and reads: rows, palettes, image blocks. Rows are padded to whole 32-bit words, which for
// 16, 32 and 48 pixel images is the editor's own rule (S / 8 bytes of a 1-bit row, then two zero
// bytes unless S = 32).

#include <cstdint>

namespace lumisk::icofile {

inline constexpr int IconDirHeaderSize = 6;
inline constexpr int IconDirEntrySize = 16;
inline constexpr int BitmapInfoHeaderSize = 40;
inline constexpr int BitmapFileHeaderSize = 14;
inline constexpr int SingleImageOffset = IconDirHeaderSize + IconDirEntrySize; // 22

inline constexpr std::uint16_t TypeIcon = 1;
inline constexpr std::uint16_t TypeCursor = 2;

// Bytes of one stored row of a plane of the given width and bit count.
constexpr std::int64_t RowBytes(std::int64_t width, int bitCount) {
    return ((width * bitCount + 31) / 32) * 4;
}

// Bytes of the palette that precedes the pixels: two, sixteen or 256 entries of four bytes.
constexpr int PaletteBytes(int bitCount) {
    switch (bitCount) {
    case 1:
        return 8;
    case 4:
        return 64;
    case 8:
        return 1024;
    default:
        return 0;
    }
}

// Bits per pixel of a colour class (IconDepth 2, 16, 256, -1); 0 for anything else.
constexpr int BitCountOfDepth(int iconDepth) {
    switch (iconDepth) {
    case 2:
        return 1;
    case 16:
        return 4;
    case 256:
        return 8;
    case -1:
        return 24;
    default:
        return 0;
    }
}

// Bytes in resource of a square icon image: header, palette, colour plane, mask plane.
constexpr std::int64_t IconImageBytes(int size, int bitCount) {
    return BitmapInfoHeaderSize + PaletteBytes(bitCount) + size * RowBytes(size, bitCount) +
           size * RowBytes(size, 1);
}

// Offset of the pixels of a bitmap file and its whole size.
constexpr std::int64_t BitmapPixelOffset(int bitCount) {
    return BitmapFileHeaderSize + BitmapInfoHeaderSize + PaletteBytes(bitCount);
}
constexpr std::int64_t BitmapFileBytes(int size, int bitCount) {
    return BitmapPixelOffset(bitCount) + size * RowBytes(size, bitCount);
}

// The icon directory every icon and cursor file starts with: a header, then one entry per image.
struct IconDirHeader {
    std::uint16_t reserved = 0;
    std::uint16_t type = 0;
    std::uint16_t count = 0;
};

struct IconDirEntry {
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint8_t colourCount = 0;
    std::uint8_t reserved = 0;
    std::uint16_t planes = 0;   // a cursor keeps its hot spot x here
    std::uint16_t bitCount = 0; // and its hot spot y here
    std::uint32_t bytesInRes = 0;
    std::uint32_t imageOffset = 0;
};

} // namespace lumisk::icofile
