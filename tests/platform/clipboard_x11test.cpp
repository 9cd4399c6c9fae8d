// The clipboard shared with other programs on a real X server; xclip plays the other program.

#include "platform/clipboard.h"
#include "support/xclip.h"

#include <gtest/gtest.h>

namespace clip = platform::clipboard;

namespace {

// Skips every test with the reason sharedClipboardUnavailable returns whenever that reason is not
// empty.
class ClipboardX11 : public testing::Test {
protected:
    void SetUp() override {
        const std::string why = testsupport::sharedClipboardUnavailable();
        if (!why.empty()) GTEST_SKIP() << why;
    }

    // 17 by 9, with each channel a different function of x and y, so swapped channels, rows or
    // columns change some pixel.
    static QImage pattern() {
        QImage image(17, 9, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 15, y * 28, (x * y) & 0xFF));
        return image;
    }

    // Holds the offers made through offer() while a test runs.
    testsupport::XclipServers xclip;
};

} // namespace

TEST_F(ClipboardX11, AnotherProgramReadsOurBitmap) {
    const QImage image = pattern();
    clip::setBitmap(image);
    // The other program asks for PNG, so the pixels come back through a PNG decode.
    const QByteArray png = testsupport::readClipboardWithXclip("image/png");
    const QImage read = QImage::fromData(png, "PNG");
    ASSERT_FALSE(read.isNull()) << "xclip got " << png.size() << " bytes";
    ASSERT_EQ(read.size(), image.size());
    // Masking with 0xFFFFFF compares RGB only, because alpha may come back different after the PNG
    // round trip.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, image.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

TEST_F(ClipboardX11, WeReadTheBitmapAnotherProgramOffers) {
    const QImage image = pattern();
    const QByteArray png = testsupport::pngBytes(image);
    ASSERT_FALSE(png.isEmpty());

    // Text first, so hasBitmap can only turn true once the other program's offer has arrived.
    clip::setText("before");
    ASSERT_TRUE(xclip.offer("image/png", png));
    // The offer reaches us asynchronously, so this polls instead of reading once.
    ASSERT_TRUE(testsupport::waitUntil([] { return clip::hasBitmap(); }))
        << "the offered picture never showed";
    const QImage read = clip::bitmap();
    ASSERT_EQ(read.size(), image.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, image.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

TEST_F(ClipboardX11, TextTravelsBothWays) {
    const QString ours = QStringLiteral("Vantorel图标工作室 #FF8000 255,128,0");
    clip::setText(ours);
    EXPECT_EQ(QString::fromUtf8(testsupport::readClipboardWithXclip("UTF8_STRING")), ours);

    const QString theirs = QStringLiteral("来自 xclip 的文字 42");
    ASSERT_TRUE(xclip.offer("UTF8_STRING", theirs.toUtf8()));
    EXPECT_TRUE(testsupport::waitUntil([&] { return clip::text() == theirs; }))
        << clip::text().toStdString();
    // Text offered by another program must not also show up as a bitmap.
    EXPECT_FALSE(clip::hasBitmap());
}
