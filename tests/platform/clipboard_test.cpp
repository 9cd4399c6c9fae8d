// The clipboard within one program (the offscreen platform keeps it in-process); the exchange
// with other programs is in clipboard_x11test.cpp.

#include "platform/clipboard.h"

#include <gtest/gtest.h>

namespace clip = platform::clipboard;

// Setting text and setting a bitmap each replace whatever the clipboard held. The pixel at (2,1)
// differs from the fill, so a mirrored or transposed copy would fail.
TEST(Clipboard, HoldsEitherTextOrABitmap) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    image.setPixel(2, 1, qRgb(250, 128, 7));

    clip::setBitmap(image);
    ASSERT_TRUE(clip::hasBitmap());
    const QImage back = clip::bitmap();
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.format(), QImage::Format_RGB32);
    EXPECT_EQ(back.pixel(2, 1), qRgb(250, 128, 7));
    EXPECT_EQ(back.pixel(0, 0), qRgb(1, 2, 3));

    // Chinese characters check that non-Latin text comes back unchanged.
    clip::setText(QStringLiteral("#FF8001 图标"));
    EXPECT_EQ(clip::text(), QStringLiteral("#FF8001 图标"));
    EXPECT_FALSE(clip::hasBitmap()) << "text replaces the bitmap";
    EXPECT_TRUE(clip::bitmap().isNull());

    clip::setBitmap(image);
    EXPECT_TRUE(clip::text().isEmpty()) << "a bitmap replaces the text";
    // clear empties both kinds, so afterwards neither a bitmap nor text is reported.
    clip::clear();
    EXPECT_FALSE(clip::hasBitmap());
    EXPECT_TRUE(clip::bitmap().isNull());
    EXPECT_TRUE(clip::text().isEmpty());
}
