#pragma once
// Loading pictures from files (.bmp .jpg .gif .png) and saving bitmaps (.bmp). Loading checks
// the file before it trusts it; saving replaces the file atomically.

#include <QImage>
#include <QString>

namespace platform::pictures {

// Null when the file is missing, unreadable, of an unknown kind or damaged.
QImage load(const QString& path);
// The same for a picture already in memory.
QImage decode(const QByteArray& bytes);
// Writes a 24-bit .bmp; the old file stays whole when the write fails.
bool saveBitmap(const QImage& image, const QString& path);

} // namespace platform::pictures
