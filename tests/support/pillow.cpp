/*
 * Runs Pillow on a picture file and turns what it prints into a PillowView. The script prints one
 * header line of format, mode and size, then the pixels converted to RGB as raw bytes. The
 * header's last word gives the size, the byte count is checked against it, and the bytes are
 * copied row by row into a QImage. A failed run, a missing header or a short pixel block leaves an
 * error in the view instead of pixels.
 */
#include "support/pillow.h"

namespace testsupport {

PillowView readWithPillow(const QString& path) {
    static const QString script =
        QStringLiteral("import sys\n"
                       "from PIL import Image\n"
                       "im = Image.open(sys.argv[1])\n"
                       "sys.stdout.write('%s %s %dx%d\\n' % (im.format, im.mode, *im.size))\n"
                       "sys.stdout.flush()\n"
                       "sys.stdout.buffer.write(im.convert('RGB').tobytes())\n");
    const Ran ran = runPython(script, {path});
    PillowView view;
    const qsizetype newline = ran.out.indexOf('\n');
    // No newline, or one at position 0, means no header line came out.
    if (ran.status != 0 || newline <= 0) {
        view.error = ran.err.isEmpty() ? QByteArray("python did not finish") : ran.err;
        return view;
    }
    view.description = ran.out.left(newline);
    // The size is the header's last word split at 'x': "BMP RGB 256x256" gives 256 and 256.
    const QList<QByteArray> size = view.description.split(' ').last().split('x');
    const int width = size.value(0).toInt(), height = size.value(1).toInt();
    const QByteArray pixels = ran.out.mid(newline + 1);
    // Three bytes per pixel: a 256x256 picture must be exactly 196608 bytes.
    if (width <= 0 || height <= 0 || pixels.size() != qsizetype(width) * height * 3) {
        view.error = "Pillow's pixels do not fill " + view.description;
        return view;
    }
    view.rgb = QImage(width, height, QImage::Format_RGB32); // Pillow: top row first, red first
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(view.rgb.scanLine(y));
        const auto* in =
            reinterpret_cast<const uchar*>(pixels.constData()) + qsizetype(y) * width * 3;
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(in[3 * x], in[3 * x + 1], in[3 * x + 2]);
    }
    return view;
}

} // namespace testsupport
