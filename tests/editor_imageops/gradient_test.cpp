// The gradient ramp, the eight linear directions, the radial rings and the application under
// the icon's drawing.

#include "editor/imageops/gradient.h"
#include "imageops_fixture.h"

namespace imageopstest {
namespace {

using lumisk::DrawLinearGradient;
using lumisk::GradientRamp;

// Reads the red channel. The default ramp is grey, so this one channel stands for all three.
int grey(const QImage& image, int x, int y) {
    return qRed(image.pixel(x, y));
}

// Swaps rows and columns, sending pixel (x, y) to (y, x). A 90 degree gradient is expected to
// equal this transform of the 0 degree one.
QImage transposed(const QImage& image) {
    QImage out(image.height(), image.width(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.setPixel(y, x, image.pixel(x, y));
    return out;
}

// Draws a linear gradient into a preview pre-filled with 0x123456 and fails the test if the angle
// is refused.
QImage linear(int angle, int s = 16, const GradientRamp& ramp = {}) {
    platform::Surface preview(s, s, 0x123456);
    platform::Surface work(s, s);
    EXPECT_TRUE(DrawLinearGradient(preview, work, angle, ramp)) << angle;
    return preview.image();
}

TEST(GradientRamp, RunsFromTheStartToTheEndColourInEitherDirection) {
    const GradientRamp ramp(platform::rgb(255, 0, 10), platform::rgb(0, 255, 10));
    EXPECT_EQ(ramp.colour(0), platform::rgb(255, 0, 10));
    EXPECT_EQ(ramp.colour(255), platform::rgb(0, 255, 10));
    // At step 128 the falling channel goes from 255 to 127 and the rising one from 0 to 128, while
    // blue stays at 10.
    EXPECT_EQ(ramp.colour(128), platform::rgb(127, 128, 10));
    // Beyond the last step the channels stay inside 0..255.
    EXPECT_EQ(ramp.colour(256), platform::rgb(0, 255, 10));
    // The default ramp runs from black to white, so step 100 is grey 100.
    EXPECT_EQ(GradientRamp().colour(100), platform::rgb(100, 100, 100));
}

TEST(LinearGradient, AngleZeroIsABlackToWhiteRampFromLeftToRight) {
    // Each column must be brighter than the one before it, and every row must copy row 0.
    for (int s : {16, 32, 48}) {
        const QImage image = linear(0, s);
        EXPECT_LE(grey(image, 0, 0), 10) << s;
        EXPECT_GE(grey(image, s - 1, 0), 245) << s;
        for (int x = 1; x < s; ++x)
            EXPECT_GT(grey(image, x, 0), grey(image, x - 1, 0)) << s << " column " << x;
        for (int y = 1; y < s; ++y)
            for (int x = 0; x < s; ++x)
                ASSERT_EQ(image.pixel(x, y), image.pixel(x, 0)) << s;
    }
}

// mirrored(true, false) flips left to right and mirrored(false, true) flips top to bottom. So 180
// is 0 reversed, 270 is 90 reversed, and the other three diagonals are flips of 45.
TEST(LinearGradient, TheDirectionsAreMirrorsAndTurnsOfEachOther) {
    for (int s : {16, 32, 48}) {
        const QImage zero = linear(0, s);
        const QImage diagonal = linear(45, s);
        EXPECT_EQ(linear(360, s), zero);
        EXPECT_EQ(linear(180, s), zero.mirrored(true, false)) << s;
        EXPECT_EQ(linear(90, s), transposed(zero)) << s;
        EXPECT_EQ(linear(270, s), linear(90, s).mirrored(false, true)) << s;
        EXPECT_EQ(linear(135, s), diagonal.mirrored(true, false)) << s;
        EXPECT_EQ(linear(225, s), diagonal.mirrored(true, true)) << s;
        EXPECT_EQ(linear(315, s), diagonal.mirrored(false, true)) << s;
    }
}

TEST(LinearGradient, FortyFiveDegreesRunsAlongTheDiagonalsFromTheTopLeft) {
    const QImage image = linear(45, 16);
    EXPECT_LE(grey(image, 0, 0), 10);
    EXPECT_GE(grey(image, 15, 15), 245);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x + 1 < 16; ++x) {
            if (y > 0) {
                // Pixels on one anti-diagonal, where x + y is the same, share a colour.
                EXPECT_EQ(image.pixel(x + 1, y - 1), image.pixel(x, y)); // same diagonal
            }
            EXPECT_GT(grey(image, x + 1, y), grey(image, x, y));
        }
}

TEST(LinearGradient, OtherAnglesLeaveThePreviewAsItWas) {
    platform::Surface preview(16, 16, 0x123456);
    platform::Surface work(16, 16);
    ASSERT_TRUE(DrawLinearGradient(preview, work, 90, {}));
    const QImage before = preview.image();
    // 30, 100, 359 and -45 return false, and the preview still holds the 90 degree drawing.
    for (int angle : {30, 100, 359, -45})
        EXPECT_FALSE(DrawLinearGradient(preview, work, angle, {})) << angle;
    EXPECT_EQ(preview.image(), before);
}

TEST(RadialGradient, AClickInTheCornerPutsTheStartThereAndTheEndOpposite) {
    platform::Surface preview(16, 16);
    // The radial gradient is centred on pixel (0, 0).
    lumisk::DrawRadialGradient(preview, 0, 0, {});
    const QImage image = preview.image();
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0u);
    // The end colour reaches the point (16, 16) just beyond the far corner pixel.
    EXPECT_GE(grey(image, 15, 15), 230);
    for (int i = 1; i < 16; ++i)
        EXPECT_GE(grey(image, i, i), grey(image, i - 1, i - 1));
    // (15, 0) and (0, 15) lie at the same distance from the centre.
    EXPECT_EQ(image.pixel(15, 0), image.pixel(0, 15)); // rings are round
}

TEST(RadialGradient, TheCentreHoldsTheStartColourAndTheRingsGrowOutwards) {
    platform::Surface preview(32, 32);
    const GradientRamp ramp(platform::rgb(255, 0, 0), platform::rgb(0, 0, 255));
    int runs = 0;
    // The callback is invoked at least once while drawing.
    lumisk::DrawRadialGradient(preview, 16, 16, ramp, [&runs] { ++runs; });
    EXPECT_EQ(preview.GetPixel(16, 16), platform::rgb(255, 0, 0));
    EXPECT_GT(runs, 0);
    int previousBlue = -1;
    // Blue never falls from the centre to the right edge along row 16.
    for (int x = 16; x < 32; ++x) {
        const int blue = platform::blue(preview.GetPixel(x, 16));
        EXPECT_GE(blue, previousBlue);
        previousBlue = blue;
    }
}

class ApplyGradient : public ImageOpsFixture {
protected:
    // Puts the chosen linear gradient into PicLoad, whose content the tests then expect in the
    // icon. The work surface starts empty.
    void chooseLinear(int angle) {
        doc.PicLoad.resize(size(), size());
        platform::Surface work;
        ASSERT_TRUE(DrawLinearGradient(doc.PicLoad, work, angle, {}));
    }
};

TEST_F(ApplyGradient, ABlankIconBecomesTheRampFullyOpaque) {
    start(0);
    chooseLinear(0);
    const QImage ramp = doc.PicLoad.image();
    lumisk::ApplyGradient(doc, env);
    // Every pixel turns opaque and takes the ramp colour at the same place.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(doc.PicMask.GetPixel(x, y), Black);
            ASSERT_EQ(doc.PicImage.image().pixel(x, y), ramp.pixel(x, y));
        }
    EXPECT_EQ(snapshots(), 2u);
}

TEST_F(ApplyGradient, TheDrawingStaysAndInvertedPixelsTakeTheGradientToo) {
    start(1);
    put(5, 5, Red);
    put(6, 5, Green, true);
    chooseLinear(90);
    const QImage ramp = doc.PicLoad.image();
    lumisk::ApplyGradient(doc, env);
    // The opaque red pixel is kept, while the inverted green pixel becomes opaque with the ramp
    // colour.
    EXPECT_EQ(doc.PicImage.GetPixel(5, 5), Red);
    EXPECT_EQ(doc.PicImage.image().pixel(6, 5), ramp.pixel(6, 5));
    EXPECT_EQ(doc.PicMask.GetPixel(6, 5), Black);
}

TEST_F(ApplyGradient, AFloatingSelectionIsMergedFirst) {
    start(0);
    put(1, 1, Blue);
    placeSelection(1, 1, 1, 1);
    lumisk::LiftSelection(doc);
    // The rectangle is in screen units of one cell per icon pixel. It moves the floating pixel to
    // (0, 0), where it is merged.
    doc.SelectionRect = {0, 0, std::int16_t(doc.CellSize), std::int16_t(doc.CellSize)};
    chooseLinear(0);
    lumisk::ApplyGradient(doc, env);
    EXPECT_FALSE(lumisk::SelectionExists(doc));
    EXPECT_EQ(doc.PicImage.GetPixel(0, 0), Blue); // merged where it floated
}

} // namespace
} // namespace imageopstest
