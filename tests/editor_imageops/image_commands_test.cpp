// Flips, quarter turns and half mirrors on the whole icon and on placed and floating selections.

#include "editor/imageops/image_commands.h"
#include "imageops_fixture.h"

namespace imageopstest {
namespace {

using lumisk::RunImageAction;

class ImageCommands : public ImageOpsFixture {};

TEST_F(ImageCommands, FourClockwiseTurnsGiveTheIconBackAndRecordFourSnapshots) {
    start(0);
    fillPattern();
    const QImage before = icon();
    const std::size_t recorded = snapshots();
    for (int turn = 0; turn < 4; ++turn) {
        // Item 4 turns clockwise, and each turn records one snapshot. None of the first three
        // turns may give the icon back.
        RunImageAction(doc, env, 4);
        if (turn < 3) EXPECT_NE(icon(), before) << "turn " << turn;
    }
    EXPECT_EQ(icon(), before);
    EXPECT_EQ(snapshots(), recorded + 4);
}

// One menu item and where it sends a single pixel on a 16 x 16 icon. Flips and turns move the
// pixel, while mirrors copy it.
struct Move {
    const char* name;
    int index;
    QPoint from;
    QPoint to;      // where the pixel lands
    bool keepsFrom; // the giving pixel stays (mirrors)
};

class WholeIconMove : public ImageOpsFixture, public testing::WithParamInterface<Move> {};

// A single opaque pixel on a 16 x 16 icon, everything else transparent.
TEST_P(WholeIconMove, MovesTheOpaquePixelAndItsColour) {
    const Move m = GetParam();
    start(0);
    const Colour colour = platform::rgb(10, 200, 30);
    put(m.from.x(), m.from.y(), colour);
    RunImageAction(doc, env, m.index);
    int opaque = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (doc.PicMask.GetPixel(x, y) == Black) ++opaque;
    // A mirror leaves two opaque pixels, the source and its copy.
    EXPECT_EQ(opaque, m.keepsFrom ? 2 : 1);
    EXPECT_EQ(doc.PicMask.GetPixel(m.to.x(), m.to.y()), Black);
    EXPECT_EQ(doc.PicImage.GetPixel(m.to.x(), m.to.y()), colour);
    if (m.keepsFrom) EXPECT_EQ(doc.PicImage.GetPixel(m.from.x(), m.from.y()), colour);
    EXPECT_EQ(snapshots(), 2u);
}

// Flipping across maps x = 2 to 15 - 2 = 13, and flipping down maps y = 7 to 8. Counter-clockwise
// sends (x, y) to (y, 15 - x), giving (7, 13), and clockwise sends it to (15 - y, x), giving (8,
// 2).
INSTANTIATE_TEST_SUITE_P(Items, WholeIconMove,
                         testing::Values(Move{"FlipHorizontal", 0, {2, 7}, {13, 7}, false},
                                         Move{"FlipVertical", 1, {2, 7}, {2, 8}, false},
                                         Move{"TurnCounterClockwise", 3, {2, 7}, {7, 13}, false},
                                         Move{"TurnClockwise", 4, {2, 7}, {8, 2}, false},
                                         Move{"MirrorLeftOntoRight", 6, {2, 7}, {13, 7}, true},
                                         Move{"MirrorRightOntoLeft", 7, {13, 7}, {2, 7}, true},
                                         Move{"MirrorTopOntoBottom", 8, {7, 2}, {7, 13}, true},
                                         Move{"MirrorBottomOntoTop", 9, {7, 13}, {7, 2}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageCommands, AMirrorOverwritesTheReceivingHalfOnly) {
    start(0);
    fillPattern();
    const QImage before = icon();
    RunImageAction(doc, env, 6); // left onto right
    // Columns 0..7 keep their pixels and column 15 - x copies column x. This holds in the mask
    // half of icon() and in the colour half 16 columns further on.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(icon().pixel(x, y), before.pixel(x, y));
            EXPECT_EQ(icon().pixel(15 - x, y), before.pixel(x, y)) << x << "," << y;
            EXPECT_EQ(icon().pixel(16 + 15 - x, y), before.pixel(16 + x, y)) << x << "," << y;
        }
}

TEST_F(ImageCommands, SeparatorsAndUnknownItemsDoNothing) {
    start(0);
    fillPattern();
    const QImage before = icon();
    // 2 and 5 are separators, and -1 and 10 lie outside the menu.
    for (int index : {2, 5, -1, 10})
        RunImageAction(doc, env, index);
    EXPECT_EQ(icon(), before);
    // Nothing changed, so only the snapshot from start remains.
    EXPECT_EQ(snapshots(), 1u);
}

TEST_F(ImageCommands, APlacedSelectionTurnedClockwiseFloatsWithSwappedExtentOverATransparentHole) {
    start(0);
    fillPattern();
    const QImage before = icon();
    placeSelection(4, 2, 3, 5);
    // Turning a placed selection lifts it first, so afterwards it floats.
    RunImageAction(doc, env, 4);

    EXPECT_TRUE(doc.SelectionFloating);
    EXPECT_FALSE(doc.SelectionPlaced);
    const int cell = doc.CellSize;
    // The rectangle is in cell units. The 3 x 5 selection at (4, 2) becomes 5 wide and 3 high, so
    // its right edge is 4 + 5 = 9 and its bottom 2 + 3 = 5.
    EXPECT_EQ(doc.SelectionRect,
              (lumisk::SelectionRectangle{std::int16_t(4 * cell), std::int16_t(2 * cell),
                                          std::int16_t(9 * cell), std::int16_t(5 * cell)}));
    ASSERT_EQ(doc.PicSelImage.width(), 5);
    ASSERT_EQ(doc.PicSelImage.height(), 3);
    // Clockwise: selection pixel (x, y) of the 3 x 5 lands at (4 - y, x).
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x) {
            // The selection's mask is checked against the icon's mask half and its colours against
            // the colour half at offset 16.
            EXPECT_EQ(doc.PicSelMask.image().pixel(4 - y, x), before.pixel(4 + x, 2 + y));
            EXPECT_EQ(doc.PicSelImage.image().pixel(4 - y, x), before.pixel(16 + 4 + x, 2 + y));
        }
    // The area the selection left is a transparent hole with a white mask and a black image.
    for (int y = 2; y < 7; ++y)
        for (int x = 4; x < 7; ++x) {
            EXPECT_EQ(doc.PicMask.GetPixel(x, y), White);
            EXPECT_EQ(doc.PicImage.GetPixel(x, y), Black);
        }
    EXPECT_EQ(snapshots(), 1u) << "operations on a selection record nothing";
}

TEST_F(ImageCommands, TurningAFloatingSelectionBackAndForthRestoresIt) {
    start(1);
    fillPattern();
    placeSelection(3, 5, 6, 4);
    RunImageAction(doc, env, 4); // lifts it
    const QImage floating = selection();
    const lumisk::SelectionRectangle rect = doc.SelectionRect;
    // Counter-clockwise followed by clockwise must cancel out, rectangle included.
    RunImageAction(doc, env, 3);
    RunImageAction(doc, env, 4);
    EXPECT_EQ(selection(), floating);
    EXPECT_EQ(doc.SelectionRect, rect);
}

TEST_F(ImageCommands,
       FlippingAPlacedSelectionChangesTheIconAtOnceAndAnUndoTakesItAlongWithTheLastChange) {
    start(0);
    const QImage blank = icon();
    put(4, 4, Red);
    put(5, 4, Blue);
    // Records the red and blue pixels as the latest state.
    lumisk::PushSnapshot(env.history, doc); // the last recorded change
    placeSelection(4, 4, 2, 1);
    // Flipping a placed selection with item 0 writes straight into the icon and keeps the
    // selection placed, without a snapshot of its own.
    RunImageAction(doc, env, 0);
    EXPECT_TRUE(doc.SelectionPlaced);
    EXPECT_EQ(doc.PicImage.GetPixel(4, 4), Blue);
    EXPECT_EQ(doc.PicImage.GetPixel(5, 4), Red);
    EXPECT_EQ(snapshots(), 2u);

    // One undo goes back past that snapshot to the blank icon, so the flip goes with it.
    lumisk::UndoStep(env.history, doc);
    EXPECT_EQ(icon(), blank);
}

TEST_F(ImageCommands, FlippingAFloatingSelectionLeavesTheIconPlanesAlone) {
    start(0);
    fillPattern();
    placeSelection(0, 0, 4, 4);
    lumisk::LiftSelection(doc);
    const QImage lifted = icon();
    const QImage floating = selection();
    // Flipping a floating selection changes only its copy, and flipping it twice restores it.
    RunImageAction(doc, env, 1);
    EXPECT_EQ(icon(), lifted);
    EXPECT_NE(selection(), floating);
    RunImageAction(doc, env, 1);
    EXPECT_EQ(selection(), floating);
}

struct EnableCase {
    const char* name;
    int w;
    int h;
    bool leftRight;
    bool topBottom;
};
class MirrorItems : public ImageOpsFixture, public testing::WithParamInterface<EnableCase> {};

TEST_P(MirrorItems, FollowTheSelectionsWidthAndHeight) {
    const EnableCase c = GetParam();
    start(1);
    // Left-right mirroring is offered only for an even width, and top-bottom only for an even
    // height.
    placeSelection(1, 1, c.w, c.h);
    const lumisk::ImageMenuState state = lumisk::ImageMenuEnabled(doc);
    EXPECT_EQ(state.mirrorLeftRight, c.leftRight);
    EXPECT_EQ(state.mirrorTopBottom, c.topBottom);
}

INSTANTIATE_TEST_SUITE_P(Selections, MirrorItems,
                         testing::Values(EnableCase{"OddWidth", 3, 4, false, true},
                                         EnableCase{"OddHeight", 4, 5, true, false},
                                         EnableCase{"BothOdd", 1, 1, false, false},
                                         EnableCase{"BothEven", 6, 2, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageCommands, WithoutASelectionEveryMirrorIsEnabled) {
    start(1);
    const lumisk::ImageMenuState state = lumisk::ImageMenuEnabled(doc);
    EXPECT_TRUE(state.mirrorLeftRight);
    EXPECT_TRUE(state.mirrorTopBottom);
}

} // namespace
} // namespace imageopstest
