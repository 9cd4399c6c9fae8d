#pragma once
// Device-independent bitmaps as metafile records carry them: a BITMAPINFO (core or info
// header, colour table) and the rows, bottom-up unless the height is negative.

#include <QImage>
#include <optional>

namespace platform::metafile {

struct Dib {
    QImage image;      // 32-bit, top row first
    bool mono = false; // one bit a pixel
    bool bottomUp = true;
};

// Null when the header is unknown or the rows need more bytes than given, or the bitmap has
// more than maxPixels pixels. usage 1 (palette indices) has no palette to index: its colours
// come out grey.
std::optional<Dib> decodeDib(const char* info, qint64 infoSize, const char* bits, qint64 bitsSize,
                             int usage, qint64 maxPixels);
// The header, colour table and rows one after the other.
std::optional<Dib> decodePackedDib(const char* data, qint64 size, int usage, qint64 maxPixels);

} // namespace platform::metafile
