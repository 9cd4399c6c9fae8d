/*
 * Converts between the depth grid and images. GridImage paints one pixel per cell for export.
 * Import runs a regular-file check, then readCorner, which decodes no more than the top-left 80 x
 * 30 pixels, then ImportPixels, which copies only exact, opaque depth colours. The grid is written
 * only after a corner has decoded successfully.
 */
#include "grid_bitmap.h"

#include "mdl_file.h"
#include "platform/pictures.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace charvo {

QImage GridImage(const DepthGrid& grid) {
    QImage image(GridColumns, GridRows, QImage::Format_RGB32);
    for (int r = 0; r < GridRows; ++r)
        for (int c = 0; c < GridColumns; ++c)
            image.setPixel(c, r, platform::toQRgb(grid.colour(c + GridColumns * r)));
    return image;
}

bool ExportGridBitmap(const DepthGrid& grid, const QString& path) {
    return platform::pictures::saveBitmap(GridImage(grid), path);
}

void ImportPixels(DepthGrid& grid, const QImage& picture) {
    // Converting to ARGB32 gives every pixel an alpha, so a picture without an alpha channel reads
    // as fully opaque.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // A smaller picture updates only the cells it covers: a 50 x 10 picture leaves columns 50..79
    // and rows 10..29 as they were.
    const int columns = std::min(argb.width(), GridColumns);
    const int rows = std::min(argb.height(), GridRows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QRgb pixel = argb.pixel(c, r);
            if (qAlpha(pixel) != 255) continue; // a see-through pixel has no colour
            const int depth = ExactDepth(platform::fromQRgb(pixel));
            // Near colours such as 0xFEFEFE give -1 from ExactDepth and leave the cell unchanged.
            if (depth >= 0) grid.setDepth(c + GridColumns * r, depth);
        }
    }
}

namespace {

// The top-left corner of the picture, decoded straight from the open file: formats that can
// decode a part do only that, the others stay within the memory limit.
QImage readCorner(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps a FIFO from stalling the open, and fstat on this same descriptor then
    // rejects anything that is not a regular file.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {};
    struct stat info {};
    QFile file;
    // QFile owns the descriptor only once open succeeds; on every failure before that it has to be
    // closed here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(ImportMemoryLimitMiB);
    // An empty format means no image plugin recognised the content.
    if (reader.format().isEmpty()) return {};
    const QSize size = reader.size();
    // The size comes from the header, so oversized or zero claims are refused before any pixel is
    // decoded.
    if (!size.isValid() || size.isEmpty() || size.width() > ImportMaxSide ||
        size.height() > ImportMaxSide)
        return {};
    // Clipping to the grid's size means no more than 80 x 30 pixels are kept, whatever the
    // picture's real size.
    reader.setClipRect(
        QRect(0, 0, std::min(size.width(), GridColumns), std::min(size.height(), GridRows)));
    QImage corner;
    if (!reader.read(&corner) || corner.isNull()) return {};
    return corner;
}

} // namespace

ImportOutcome ImportPicture(DepthGrid& grid, const QString& path) {
    // Checking first separates a missing path from a file that exists but does not decode.
    if (!FileExists(path)) return ImportOutcome::Missing;
    const QImage corner = readCorner(path);
    if (corner.isNull()) return ImportOutcome::Unreadable;
    ImportPixels(grid, corner);
    return ImportOutcome::Imported;
}

} // namespace charvo
