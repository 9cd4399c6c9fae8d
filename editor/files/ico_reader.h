#pragma once
// Reading icon files: the file check, the image count, the list of images and the decoding of
// one image into a mask plane and a colour plane. The file is held in memory and every size and
// offset is checked against its end (and an image's own resource) before a byte is read.

#include "editor/codec/ico_layout.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumisk::icofile {

// Larger files are refused as not icon files; no icon comes near it.
inline constexpr qint64 MaxIconFileBytes = qint64(64) << 20;
// Images wider or taller than this are listed but never decoded.
inline constexpr int MaxDecodedSide = 256;

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<QByteArray> ReadIconFileBytes(const QString& path);

std::optional<IconDirHeader> ReadDirHeader(const QByteArray& file);
std::optional<IconDirEntry> ReadDirEntry(const QByteArray& file, int index);

// Whether the editor takes the file at all: reserved 0, type 1 (an icon, not a cursor), a
// positive count, and a first entry with reserved 0, non-zero width and height, a resource
// size and an offset.
bool CheckIconFile(const QByteArray& file);
// The image count as a signed 16-bit number; nothing when the header cannot be read.
std::optional<int> ReadImageCount(const QByteArray& file);

// One image as the list shows it, taken from its own header (directory entries often carry
// zero planes and bits).
struct ImageInfo {
    int index = 0;
    IconDirEntry entry;
    bool png = false;
    std::int64_t width = 0;
    // The header's height, which counts both planes: twice the image's height when well formed.
    std::int64_t headerHeight = 0;
    int bitCount = 0;             // bits per pixel as stored (PNG: bit depth times channels)
    std::uint32_t headerSize = 0; // bytes of the bitmap header; the palette follows it

    // 1, 4 or 8, and 24 for every other depth.
    int ItemData() const;
    QString WidthText() const;
    QString HeightText() const; // half the header's height, ".5" when it is odd
    // "32 x 32 ... 256 Color"
    QString Line() const;
};

// Entry i and the header it points to. Nothing when either lies outside the file, the header
// is not a bitmap header or a PNG, or the entry's width disagrees with the header.
std::optional<ImageInfo> ReadImageInfo(const QByteArray& file, int index);
// Every image in file order; nothing when one of them cannot be listed.
std::optional<std::vector<ImageInfo>> ListImages(const QByteArray& file, int count);

// The size rule: 16, 32 or 48 pixels wide and exactly as high.
bool PassesSizeRule(double width, double height);
bool PassesSizeRule(const ImageInfo& info);

// An image as the editor keeps it: mask black where opaque and white where transparent, colour
// plane black under transparent pixels (both Format_RGB32, the same size).
struct IconPlanes {
    QImage mask;
    QImage colour;
};

// Decodes a listed image: 1, 4 and 8 bits through their palettes, 24 bits, 32 bits (alpha below
// 128 is transparent; with no alpha at all the AND plane decides) and PNG (the same alpha rule).
// Nothing when a byte it needs lies outside the file or the image's resource, the depth is not
// one of those, or the image is larger than MaxDecodedSide.
std::optional<IconPlanes> DecodeImage(const QByteArray& file, const ImageInfo& info);

// A picture as the two planes: with `alpha`, alpha below 128 is transparent (and black in the
// colour plane); everything else is opaque.
IconPlanes PlanesOfPicture(const QImage& picture, bool alpha);

} // namespace lumisk::icofile
