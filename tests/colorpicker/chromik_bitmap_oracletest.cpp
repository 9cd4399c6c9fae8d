// The tint square file read by an independent reader (Pillow): every pixel must match the model.

#include "colorpicker/bitmap_writer.h"
#include "colorpicker/colour_model.h"
#include "support/pillow.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace chromik;

namespace {

TEST(TintSquareOracle, PillowReadsEveryPixel) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tint.bmp");
    const Colour c = platform::rgb(49, 58, 74);
    QByteArray image = TintSquareImage(c, 1);
    ASSERT_TRUE(WriteBitmapFile(256, 256, image, path));

    const testsupport::PillowView view = testsupport::readWithPillow(path);
    ASSERT_EQ(view.description, "BMP RGB 256x256") << view.error.toStdString();
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(platform::fromQRgb(view.rgb.pixel(x, y)), TintSquarePixel(c, x, y, 1))
                << x << "," << y;
}

} // namespace
