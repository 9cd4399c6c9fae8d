// Bending the text picture sideways and up or down towards the pointer.

#include "glyphor_fixture.h"
#include "text3d/bend.h"
#include "text3d/render_text.h"

using namespace glyphortest;
using glyphor::BendDirection;

namespace {

// Renders "HHH" in a solid black face on a white 220 x 110 picture, prepares the bend, and keeps
// the text box and a copy of Pic[2] as the unbent reference for each test.
class Bend : public testing::Test {
protected:
    void SetUp() override {
        logo = smallLogo(QStringLiteral("HHH"), 220, 110);
        logo.layer[0].ChkCol = true;
        logo.layer[0].CmdSolCol = platform::Black;
        logo.Pic[1].backColor = platform::White;
        glyphor::PrepareBend(logo);
        box = glyphor::textBox(logo);
        // copy() makes a deep copy, so later drawing into Pic[2] cannot change the reference.
        text = logo.Pic[2].image().copy();
    }
    bool inked(int x, int y) const { return at(text, x, y) != platform::White; }

    glyphor::LogoPicture logo;
    glyphor::TextBox box{};
    QImage text;
};

TEST_F(Bend, PreparationLeavesTheTextOnWhiteAndTheOutputBlank) {
    int ink = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            ink += inked(x, y);
            ASSERT_EQ(at(logo.Pic[1].image(), x, y), platform::White);
        }
    EXPECT_GT(ink, 300);
    // The box holds the text and the outline size (2) beside it.
    const QFontMetrics metrics(pinnedFont());
    // The width counts the outline size on both sides plus 2 more pixels; the height counts only
    // the outline on both sides.
    EXPECT_EQ(box.R - box.L, metrics.horizontalAdvance("HHH") + 2 * 2 + 2);
    EXPECT_EQ(box.Bt - box.T, metrics.height() + 2 * 2);
}

TEST_F(Bend, PointerOnTheBoxEdgeLeavesTheTextStraight) {
    // At the box's left or top edge the pointer gives no shift; Pic[1] is cleared before each
    // direction so the second check is not judged on the first one's output.
    for (const auto& [direction, v] :
         {std::pair{BendDirection::Sideways, box.L}, std::pair{BendDirection::Vertical, box.T}}) {
        logo.Pic[1].Cls();
        glyphor::BendText(logo, v, direction);
        EXPECT_EQ(firstDifference(logo.Pic[1].image(), text), "") << int(direction);
    }
}

TEST_F(Bend, SidewaysShiftsTheMiddleRowsTowardsThePointer) {
    glyphor::BendText(logo, box.L + 40, BendDirection::Sideways);
    const QImage out = logo.Pic[1].image();
    const int middle = (box.T + box.Bt) / 2;
    int checked = 0;
    for (int y = middle - 1; y <= middle + 1; ++y)
        for (int x = box.L; x <= box.R; ++x) {
            // In the three middle rows every pixel, ink or white, moves by the full 40 pixels.
            ASSERT_EQ(at(out, x + 40, y), at(text, x, y)) << x << "," << y;
            // Counting ink keeps the check from passing on white against white alone.
            checked += inked(x, y);
        }
    EXPECT_GT(checked, 10);
    // Rows near the top and bottom of the box hardly move.
    EXPECT_EQ(at(out, 5, middle), platform::White);
}

TEST_F(Bend, VerticalShiftsTheMiddleColumnsTowardsThePointer) {
    glyphor::BendText(logo, box.T + 20, BendDirection::Vertical);
    const QImage out = logo.Pic[1].image();
    const int middle = (box.L + box.R) / 2;
    int checked = 0;
    for (int x = middle - 1; x <= middle + 1; ++x)
        for (int y = box.T; y <= box.Bt; ++y) {
            // Pixels pushed 20 down past the bottom of the picture have nowhere to land and are
            // skipped.
            if (y + 20 < out.height()) {
                ASSERT_EQ(at(out, x, y + 20), at(text, x, y)) << x << "," << y;
            }
            checked += inked(x, y);
        }
    EXPECT_GT(checked, 3);
    // The ends of the box stay where they were.
    for (int y = box.T; y <= box.Bt; ++y)
        EXPECT_EQ(at(out, box.L + 2, y), at(text, box.L + 2, y)) << y;
}

TEST_F(Bend, PreviewOnTheOverlayLeavesThePersistentPicture) {
    // With autoRedraw off, the bend goes only to the display image: the persistent image stays
    // white while more than 300 displayed pixels show the text.
    logo.Pic[1].autoRedraw = false;
    glyphor::BendText(logo, box.T + 30, BendDirection::Vertical);
    int shown = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            ASSERT_EQ(at(logo.Pic[1].image(), x, y), platform::White);
            shown += at(logo.Pic[1].displayImage(), x, y) != platform::White;
        }
    EXPECT_GT(shown, 300);
}

// With a background set, preparation paints the 10 x 10 grey background into the top-left of
// Pic[1] and the back colour elsewhere, and leaves BackgroundSet and the back colour as they were.
TEST(PrepareBend, KeepsTheBackgroundPictureAndColour) {
    glyphor::LogoPicture logo = smallLogo(QStringLiteral("H"), 40, 60);
    logo.layer[0].ChkCol = true;
    logo.Pic[1].backColor = platform::rgb(1, 2, 3);
    logo.Pic[3].setImage(picture(10, 10, [](int, int) { return platform::rgb(9, 9, 9); }));
    logo.BackgroundSet = true;
    glyphor::PrepareBend(logo);
    EXPECT_TRUE(logo.BackgroundSet);
    EXPECT_EQ(logo.Pic[1].backColor, platform::rgb(1, 2, 3));
    EXPECT_EQ(at(logo.Pic[1].image(), 5, 5), platform::rgb(9, 9, 9));
    EXPECT_EQ(at(logo.Pic[1].image(), 30, 50), platform::rgb(1, 2, 3));
    // The text picture was made on white without the background.
    EXPECT_EQ(at(logo.Pic[2].image(), 5, 5), platform::White);
}

} // namespace
