#pragma once
// Pictures the user hands the 3D text window (textures and backgrounds): bitmaps, JPEG and GIF
// through the platform's loader, Windows metafiles played by the platform's record player.

#include <QImage>
#include <QString>

namespace glyphor {

// Null when the file is missing, of an unknown kind, damaged or refused by the loaders' caps.
QImage loadPicture(const QString& path);

} // namespace glyphor
