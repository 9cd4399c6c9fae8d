#pragma once
// The grid as a picture: exported one pixel a cell, imported from the top-left 80 x 30 pixels of
// any picture the loader reads, where only exact white, grey and black pixels count.

#include "depth_grid.h"

#include <QImage>
#include <QString>

namespace charvo {

// Pictures whose decoding would need more memory than this are refused; only their top-left
// corner is ever kept.
inline constexpr int ImportMemoryLimitMiB = 64;
// The loader's largest side; larger claims are hostile or broken.
inline constexpr int ImportMaxSide = 16384;

QImage GridImage(const DepthGrid& grid);
bool ExportGridBitmap(const DepthGrid& grid, const QString& path);

enum class ImportOutcome { Imported, Missing, Unreadable };

// The picture's pixel (c, r) gives cell (c, r) its colour when it is exactly one of the depth
// colours and opaque; other pixels, and cells the picture does not reach, keep their colour.
void ImportPixels(DepthGrid& grid, const QImage& picture);
// Missing when the path is not a regular file, Unreadable when it holds no picture the loader
// can decode within its limits; the grid changes only when Imported.
ImportOutcome ImportPicture(DepthGrid& grid, const QString& path);

} // namespace charvo
