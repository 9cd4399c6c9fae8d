// The raised-button effect's rings.

#include "editor/imageops/button_effect.h"
#include "imageops_fixture.h"

namespace imageopstest {
namespace {

class ButtonEffect : public ImageOpsFixture {
protected:
    void fillOpaque(Colour colour) {
        for (int y = 0; y < size(); ++y)
            for (int x = 0; x < size(); ++x)
                put(x, y, colour);
    }
    int greyAt(int x, int y) const { return platform::red(doc.PicImage.GetPixel(x, y)); }
};

// On white the top and left rings are lightened but stay at 255, while the outer bottom and right
// ring drops by 120 to 135 and the ring inside it drops by 60 to 195.
TEST_F(ButtonEffect, OnAnOpaqueWhiteSixteenDarkensTheBottomAndRightRings) {
    start(0);
    fillOpaque(White);
    lumisk::ApplyButtonEffect(doc, env);
    EXPECT_EQ(doc.PicImage.GetPixel(8, 15), platform::rgb(135, 135, 135));
    EXPECT_EQ(doc.PicImage.GetPixel(15, 8), platform::rgb(135, 135, 135));
    EXPECT_EQ(doc.PicImage.GetPixel(15, 15), platform::rgb(135, 135, 135));
    EXPECT_EQ(doc.PicImage.GetPixel(8, 14), platform::rgb(195, 195, 195));
    EXPECT_EQ(doc.PicImage.GetPixel(14, 8), platform::rgb(195, 195, 195));
    for (const QPoint p : {QPoint(0, 0), QPoint(8, 0), QPoint(0, 8), QPoint(1, 1), QPoint(8, 8)})
        EXPECT_EQ(doc.PicImage.GetPixel(p.x(), p.y()), White) << p.x() << "," << p.y();
    // The top corners belong to the top row, the bottom corners to the bottom row.
    EXPECT_EQ(doc.PicImage.GetPixel(15, 0), White);
    // Pixel (0, 15) lies in the bottom row, so it is darkened even though it also belongs to the
    // left column.
    EXPECT_EQ(doc.PicImage.GetPixel(0, 15), platform::rgb(135, 135, 135));
    EXPECT_EQ(greyAt(8, 13), 255) << "only two rings on 16 x 16";
    // One snapshot is left by start and one is added by the effect, and the effect runs pending
    // events twice on this size.
    EXPECT_EQ(snapshots(), 2u);
    EXPECT_EQ(env.pendingEventRuns, 2);
}

struct RingCase {
    const char* name;
    int sizeIndex;
    int rings;
    int outerStep;
};
class ButtonRings : public ButtonEffect, public testing::WithParamInterface<RingCase> {};

// The step halves on each ring going inward. On 48 x 48, grey 128 moves by 80, 40, 20 and 10,
// giving 208, 168, 148 and 138 on the top and left sides and 48, 88, 108 and 118 on the bottom and
// right, clamped to 0..255.
TEST_P(ButtonRings, DoubleTheStepFromTheInnermostRingOut) {
    const RingCase c = GetParam();
    start(c.sizeIndex);
    fillOpaque(platform::rgb(128, 128, 128));
    lumisk::ApplyButtonEffect(doc, env);
    const int s = size();
    int step = c.outerStep;
    for (int n = 0; n < c.rings; ++n, step /= 2) {
        EXPECT_EQ(greyAt(s / 2, n), std::min(128 + step, 255)) << "top of ring " << n;
        EXPECT_EQ(greyAt(n, s / 2), std::min(128 + step, 255)) << "left of ring " << n;
        EXPECT_EQ(greyAt(s / 2, s - 1 - n), std::max(128 - step, 0)) << "bottom of ring " << n;
        EXPECT_EQ(greyAt(s - 1 - n, s / 2), std::max(128 - step, 0)) << "right of ring " << n;
    }
    // The first pixel inside the last ring keeps its 128.
    EXPECT_EQ(greyAt(s / 2, c.rings), 128);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ButtonRings,
                         testing::Values(RingCase{"Sixteen", 0, 2, 120},
                                         RingCase{"ThirtyTwo", 1, 3, 120},
                                         RingCase{"FortyEight", 2, 4, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bottom row is made transparent and the top row inverted red, and neither may change, so (8,
// 14) shows the second ring alone at 128 - 60 = 68.
TEST_F(ButtonEffect, TransparentPixelsShowNoEffect) {
    start(0);
    fillOpaque(platform::rgb(128, 128, 128));
    for (int i = 0; i < 16; ++i) {
        put(i, 15, lumisk::TransparentMark);
        put(i, 0, Red, true); // inverted
    }
    lumisk::ApplyButtonEffect(doc, env);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(doc.PicImage.GetPixel(i, 15), Black);
        EXPECT_EQ(doc.PicImage.GetPixel(i, 0), Red);
    }
    EXPECT_EQ(greyAt(8, 14), 68); // the next ring is darkened by 60
}

} // namespace
} // namespace imageopstest
