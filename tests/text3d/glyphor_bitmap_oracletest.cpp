// The saved picture as an outside reader (Pillow) sees it: a 24-bit bitmap of the picture.

#include "support/pillow.h"
#include "window_fixture.h"

#include <QCryptographicHash>
#include <QFile>

using namespace glyphortest;

namespace {

// Pillow's mode, size and a digest of the RGB bytes of the file.
QString pillowSees(const QString& path) {
    const testsupport::Ran ran = testsupport::runPython(
        "import sys, hashlib\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
        "print(im.format, im.mode, im.size[0], im.size[1], im.info.get('compression', 0),"
        " hashlib.md5(im.convert('RGB').tobytes()).hexdigest())",
        {path});
    if (ran.status == -1) return "python did not finish";
    return QString::fromUtf8(ran.out).trimmed() + QString::fromUtf8(ran.err);
}

QString rgbDigest(const QImage& image) {
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            bytes.append(char(qRed(p))).append(char(qGreen(p))).append(char(qBlue(p)));
        }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

TEST_F(WindowTest, PillowReadsTheSavedPictureAsA24BitBitmap) {
    click(window.ChkBorder);
    click(window.ChkGrad[1]);
    typeInto(window.TxtSizeX, "333");
    const QString path = data.filePath("out.bmp");
    prompter.answerFile(path);
    click(window.CmdSave[0]);
    EXPECT_EQ(pillowSees(path), "BMP RGB 333 156 0 " + rgbDigest(persistent()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(30);
    ASSERT_EQ(header.size(), 30);
    EXPECT_EQ(quint8(header[28]) | quint8(header[29]) << 8, 24); // bits per pixel
}

} // namespace
