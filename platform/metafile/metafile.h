#pragma once
// Windows metafiles (placeable and plain WMF, EMF) played by our own record player onto a
// picture at the metafile's natural size, the size the picture loader gives it: a placeable
// WMF's bounding box at its units per inch, an EMF's frame on its reference device, a plain
// WMF's window extent. Pixels are drawn as GDI draws them (no smoothing) on white.
//
// Bad input never crashes or hangs: record sizes that lie, zero-size records, object tables
// and bitmaps larger than the file can hold end the playback or skip the record; the picture
// size, the bitmap sizes and the drawing work are bounded.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

enum class MetafileKind { None, PlaceableWmf, Wmf, Emf };

struct MetafileLimits {
    qint64 maxFileBytes = qint64(32) << 20;
    int maxSide = 16384;                 // either side of the picture
    qint64 maxPixels = qint64(24) << 20; // the picture's area
    qint64 maxBitmapPixels = qint64(16) << 20;
    // Pixels all drawing operations may touch together, as a multiple of the picture's area
    // (plus a fixed allowance): a file of a million full-picture fills stops early.
    qint64 workPerPixel = 256;
};

// What kind of metafile the bytes start with (the placeable key, the WMF header, the EMF
// header record with its signature).
MetafileKind metafileKind(const QByteArray& start);
bool looksLikeMetafile(const QString& path);

// The natural size, or an empty size with *error set.
QSize metafileNaturalSize(const QByteArray& bytes, QString* error = nullptr,
                          const MetafileLimits& limits = {});
QSize metafileNaturalSize(const QString& path, QString* error = nullptr,
                          const MetafileLimits& limits = {});

// The metafile played onto a white 32-bit picture of its natural size; a null image with
// *error set when the file is refused. Records the player does not know are skipped.
QImage renderMetafile(const QByteArray& bytes, QString* error = nullptr,
                      const MetafileLimits& limits = {});
QImage renderMetafile(const QString& path, QString* error = nullptr,
                      const MetafileLimits& limits = {});

} // namespace platform
