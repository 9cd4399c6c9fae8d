// The hot spot window's two read-outs stand clear of their captions as the captions are drawn.

#include "editor/dialogs/frm_hot_spot.h"
#include "editor_shell/editor_fixture.h"

#include <QLabel>

namespace {

// Leftmost and rightmost columns in [from, to) of the caption row holding black text pixels.
std::pair<int, int> inkColumns(const platform::Surface& client, int from, int to) {
    int left = -1, right = -1;
    for (int x = from; x < to; ++x)
        for (int y = 6; y < 28; ++y)
            if (client.GetPixel(x, y) == platform::Black) {
                if (left < 0) left = x;
                right = x;
            }
    return {left, right};
}

class HotSpotLayout : public shelltest::EditorFixture {};

} // namespace

TEST_F(HotSpotLayout, EachReadOutHasRoomAfterItsCaption) {
    load();
    lumisk::FrmHotSpot dialog(doc);
    const QRect x = dialog.LblHotX->geometry();
    const QRect y = dialog.LblHotY->geometry();
    const auto [xCaptionLeft, xCaptionRight] = inkColumns(dialog.Client(), 0, x.left());
    const auto [yCaptionLeft, yCaptionRight] = inkColumns(dialog.Client(), x.right() + 1, y.left());
    ASSERT_GE(xCaptionLeft, 0) << "the X caption is drawn";
    ASSERT_GE(yCaptionLeft, 0) << "the Y caption is drawn";
    EXPECT_GE(x.left() - xCaptionRight, 3) << "X read-out touches its caption";
    EXPECT_GE(yCaptionLeft - x.right(), 6) << "Y caption touches the X read-out";
    EXPECT_GE(y.left() - yCaptionRight, 3) << "Y read-out touches its caption";
    // Both stay left of the live read-out's frame.
    EXPECT_LT(y.right(), 300);
    EXPECT_EQ(x.top(), y.top());
    EXPECT_EQ(x.size(), y.size());
}
