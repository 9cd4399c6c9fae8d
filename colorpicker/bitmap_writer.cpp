#include "bitmap_writer.h"

#include "colour_model.h"
#include "platform/atomic_file.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>
#include <algorithm>
#include <climits>
#include <cstring>

namespace chromik {

namespace {

// Multi-byte fields go least significant byte first.
void appendField(QByteArray& image, quint32 value, int size, int& position) {
    char bytes[4];
    for (int k = 0; k < size; ++k)
        bytes[k] = char((value >> (8 * k)) & 0xFF);
    AppendBytes(image, bytes, size, position);
}

} // namespace

void AppendBytes(QByteArray& image, const char* bytes, int count, int& position) {
    if (count <= 0) return;
    // Only the part of [position, position + count) that lies inside the image is copied; a
    // position before the start skips the bytes that would land there.
    const qint64 start = position;
    const qint64 end = start + count;
    const qint64 from = std::max<qint64>(start, 0);
    const qint64 to = std::min<qint64>(end, image.size());
    if (from < to) std::memcpy(image.data() + from, bytes + (from - start), size_t(to - from));
    position = int(std::min<qint64>(end, INT_MAX));
}

QByteArray TintSquareImage(Colour c, int step) {
    QByteArray image(TintSquareFileSize, '\0');
    int position = BitmapHeaderSize;
    // Row i = 0 is the bottom row of the square; inside a row n runs from 255 down to 0, which
    // is left to right.
    for (int i = 0; i < TintSquareSide; ++i) {
        const int row = 255 - i;
        for (int n = 255; n >= 0; --n) {
            const Colour pixel = TintSquarePixel(c, 255 - n, row, step);
            const char bgr[3] = {char(platform::blue(pixel)), char(platform::green(pixel)),
                                 char(platform::red(pixel))};
            AppendBytes(image, bgr, 3, position);
        }
    }
    return image;
}

bool FillBitmapHeader(int height, int width, QByteArray& image) {
    if (height <= 0 || width <= 0 || (qint64(width) * 3) % 4 != 0) return false;
    const qint64 pixelBytes = qint64(width) * height * 24 / 8;
    if (pixelBytes + BitmapHeaderSize != image.size()) return false;
    int position = 0;
    appendField(image, 19778, 2, position); // "BM"
    appendField(image, quint32(pixelBytes + BitmapHeaderSize), 4, position);
    appendField(image, 0, 4, position);
    appendField(image, BitmapHeaderSize, 4, position);
    appendField(image, 40, 4, position);
    appendField(image, quint32(width), 4, position);
    appendField(image, quint32(height), 4, position); // positive: rows bottom-up
    appendField(image, 1, 2, position);
    appendField(image, 24, 2, position);
    appendField(image, 0, 4, position);
    appendField(image, quint32(pixelBytes), 4, position);
    appendField(image, 3780, 4, position);
    appendField(image, 3780, 4, position);
    appendField(image, 0, 4, position);
    appendField(image, 0, 4, position);
    return true;
}

bool WriteBitmapFile(int height, int width, QByteArray& image, const QString& fileName) {
    if (!FillBitmapHeader(height, width, image)) return false;
    return platform::writeFileAtomically(fileName, image);
}

bool WriteBitmapFile(int height, int width, QByteArray& image, QIODevice& device) {
    if (!FillBitmapHeader(height, width, image)) return false;
    return device.write(image) == image.size();
}

QImage MakeTintSquarePicture(Colour c, int step, const QString& folder) {
    // No usable folder (QDir::tempPath() is empty when TMPDIR names a missing one): no file,
    // rather than one in whatever the working folder happens to be.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
    QByteArray image = TintSquareImage(c, step);
    // A fresh file only this user can read, removed when it goes out of scope.
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("chromik-tint-XXXXXX.bmp")));
    if (!file.open()) return {};
    if (!WriteBitmapFile(TintSquareSide, TintSquareSide, image, file) || !file.flush()) return {};
    QImageReader reader(file.fileName(), "bmp");
    QImage picture = reader.read();
    if (picture.size() != QSize(TintSquareSide, TintSquareSide)) return {};
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace chromik
