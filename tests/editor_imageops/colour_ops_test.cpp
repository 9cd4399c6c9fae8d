// Invert, greyscale and the colour adjustment's arrays.

#include "editor/imageops/colour_adjust.h"
#include "editor/imageops/colour_ops.h"
#include "imageops_fixture.h"

namespace imageopstest {
namespace {

class ColourOps : public ImageOpsFixture {};

// The weights 222, 707 and 71 sum to 1000. Red 255 therefore gives 56610 / 1000 = 56.61, which
// rounds to 57 on the whole icon but truncates to 56 on a selection.
struct GreyCase {
    const char* name;
    Colour colour;
    int wholeIcon; // rounded
    int selection; // truncated
};
class Greyscale : public ImageOpsFixture, public testing::WithParamInterface<GreyCase> {};

// The first pass greys the whole icon and adds one snapshot to the one left by start. The second
// pass runs on a placed selection over the same pixel and adds none.
TEST_P(Greyscale, RoundsOnTheWholeIconAndTruncatesOnASelection) {
    const GreyCase c = GetParam();
    start(0);
    put(3, 3, c.colour);
    lumisk::GreyColours(doc, env);
    EXPECT_EQ(doc.PicImage.GetPixel(3, 3), platform::rgb(c.wholeIcon, c.wholeIcon, c.wholeIcon));
    EXPECT_EQ(snapshots(), 2u);

    put(3, 3, c.colour);
    placeSelection(2, 2, 3, 3);
    lumisk::GreyColours(doc, env);
    // Selection pixel (1, 1) is icon pixel (3, 3) because the selection starts at (2, 2).
    EXPECT_EQ(doc.PicSelImage.GetPixel(1, 1), platform::rgb(c.selection, c.selection, c.selection));
    // A placed selection is written back into the icon at once, without a snapshot.
    EXPECT_EQ(doc.PicImage.GetPixel(3, 3), platform::rgb(c.selection, c.selection, c.selection));
    EXPECT_EQ(snapshots(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Primaries, Greyscale,
                         testing::Values(GreyCase{"Red", Red, 57, 56},
                                         GreyCase{"Green", Green, 180, 180},
                                         GreyCase{"Blue", Blue, 18, 18},
                                         // 222 x 100 + 707 x 100 + 71 x 100 = 100000: exact
                                         GreyCase{"Grey", platform::rgb(100, 100, 100), 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourOps, GreyRoundsHalvesToEven) {
    // t = 222 x r + 707 x g + 71 x b; 500 left over rounds to the even neighbour.
    struct {
        Colour colour;
        int expected;
    } cases[] = {
        {platform::rgb(0, 0, 50), 4},   // 3.55 -> 4
        {platform::rgb(250, 0, 0), 56}, // 55.5 -> 56 (even)
        {platform::rgb(0, 0, 0), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lumisk::GreyOf(c.colour, true), c.expected) << c.colour;
    // Without rounding, 55.5 is truncated to 55.
    EXPECT_EQ(lumisk::GreyOf(platform::rgb(250, 0, 0), false), 55);
}

// icon() holds the mask in columns 0..size()-1 and the colours in the next size() columns, and a
// black mask pixel marks an opaque pixel.
TEST_F(ColourOps, InvertTwiceGivesTheColoursBackAndNeverTouchesTransparentOrInvertedPixels) {
    start(1);
    fillPattern();
    const QImage before = icon();
    lumisk::InvertColours(doc, env);
    const QImage once = icon();
    for (int y = 0; y < size(); ++y)
        for (int x = 0; x < size(); ++x) {
            const bool opaque = before.pixel(x, y) == platform::toQRgb(Black);
            const QRgb was = before.pixel(size() + x, y);
            const QRgb now = once.pixel(size() + x, y);
            // For opaque pixels only the low 24 bits are compared, and each of them must be
            // flipped. Transparent and inverted pixels must match exactly.
            if (opaque)
                EXPECT_EQ(now & 0xFFFFFF, ~was & 0xFFFFFF) << x << "," << y;
            else
                EXPECT_EQ(now, was) << x << "," << y;
        }
    lumisk::InvertColours(doc, env);
    EXPECT_EQ(icon(), before);
    // The count is the snapshot from start plus one per invert.
    EXPECT_EQ(snapshots(), 3u);
}

TEST_F(ColourOps, InvertOnAFloatingSelectionChangesOnlyTheSelection) {
    start(0);
    fillPattern();
    placeSelection(0, 0, 5, 5);
    // Lifting makes the 5 x 5 selection float, so the invert below works only on its copy.
    lumisk::LiftSelection(doc);
    const QImage lifted = icon();
    lumisk::InvertColours(doc, env);
    EXPECT_EQ(icon(), lifted);
    EXPECT_EQ(doc.PicSelImage.GetPixel(2, 0) & 0xFF, 255 - 10); // opaque pixel (2, 0): red 10
    // Work on a floating selection records nothing, so the count stays at the one from start.
    EXPECT_EQ(snapshots(), 1u);
}

// The adjustment over a 16 x 16 icon whose pixel (0, 0) is opaque in the given colour, (1, 0)
// transparent.
class ColourAdjust : public ImageOpsFixture {
protected:
    // Fills the adjustment arrays from the icon, one cell per pixel in row-major order, and sizes
    // the preview surface to the icon.
    void begin(Colour colour) {
        start(0);
        put(0, 0, colour);
        lumisk::FillAdjustArrays(doc.ColourAdjust, doc.PicImage, doc.PicMask);
        shade.resize(16, 16);
    }
    // Moves one scroll bar by clicks of 5 (negative clicks downwards).
    void click(lumisk::AdjustChannel channel, int clicks) {
        // values holds each channel's bar position as the test sees it. previous is handed to
        // AdjustChannelChange, which sets it to the value it was given.
        int& value = values[int(channel)];
        for (int i = 0; i < std::abs(clicks); ++i) {
            const int next = value + (clicks > 0 ? 5 : -5);
            lumisk::AdjustChannelChange(doc.ColourAdjust, channel, next, previous[int(channel)],
                                        shade);
            value = next;
        }
    }
    Colour shown(std::size_t i = 0) const {
        const auto& c = doc.ColourAdjust.AdjShown[i];
        return platform::rgb(c[0], c[1], c[2]);
    }
    // The preview is pre-filled with 0x123456 so that pixels the adjustment leaves alone can be
    // recognised.
    platform::Surface shade{16, 16, 0x123456};
    std::array<int, 4> values{};
    std::array<int, 4> previous{};
};

// 250 + 5 reaches 255. A further click makes the working value 260, which is outside the range, so
// 255 stays shown. The working value must come back down through 255 before 250 is shown again.
TEST_F(ColourAdjust, BrightnessBeyondTheRangeKeepsCountingAndShowsTheLastValueInside) {
    begin(platform::rgb(250, 250, 250));
    using lumisk::AdjustChannel;
    click(AdjustChannel::Brightness, 1);
    EXPECT_EQ(shown(), platform::rgb(255, 255, 255));
    EXPECT_EQ(shade.GetPixel(0, 0), platform::rgb(255, 255, 255));
    click(AdjustChannel::Brightness, 1);
    EXPECT_EQ(shown(), platform::rgb(255, 255, 255));
    EXPECT_EQ(doc.ColourAdjust.AdjWorking[0][0], 260);
    click(AdjustChannel::Brightness, -1);
    EXPECT_EQ(shown(), platform::rgb(255, 255, 255));
    click(AdjustChannel::Brightness, -1);
    EXPECT_EQ(shown(), platform::rgb(250, 250, 250));
    EXPECT_EQ(shade.GetPixel(0, 0), platform::rgb(250, 250, 250));
}

// 253 + 5 = 258 is outside the range, so 253 stays shown. Two clicks down give 258 - 10 = 248,
// counted from the working value rather than from 255.
TEST_F(ColourAdjust, TheShownValueStaysAtTheLastOneInsideNotAtTheLimit) {
    begin(platform::rgb(253, 0, 0));
    click(lumisk::AdjustChannel::Red, 1);
    EXPECT_EQ(shown(), platform::rgb(253, 0, 0)); // 258 is outside
    click(lumisk::AdjustChannel::Red, -2);
    EXPECT_EQ(shown(), platform::rgb(248, 0, 0));
}

// 3 - 5 = -2 is outside the range, so only the working value moves.
TEST_F(ColourAdjust, ARedChannelPushedBelowZeroLeavesThePreviewAlone) {
    begin(platform::rgb(3, 40, 50));
    click(lumisk::AdjustChannel::Red, -1);
    EXPECT_EQ(shown(), platform::rgb(3, 40, 50));
    EXPECT_EQ(doc.ColourAdjust.AdjWorking[0][0], -2);
    // The preview takes the shown colour, which has not changed.
    EXPECT_EQ(shade.GetPixel(0, 0), platform::rgb(3, 40, 50));
    EXPECT_EQ(shade.GetPixel(1, 0), 0x123456);
}

TEST_F(ColourAdjust, OneChannelMovesOnlyItself) {
    begin(platform::rgb(100, 100, 100));
    // Green gains 2 x 5 = 10 and blue loses 3 x 5 = 15, and red is untouched.
    click(lumisk::AdjustChannel::Green, 2);
    click(lumisk::AdjustChannel::Blue, -3);
    EXPECT_EQ(shown(), platform::rgb(100, 110, 85));
}

TEST_F(ColourAdjust, TransparentPixelsStayTransparentCellsAndKeepTheirPreviewPixel) {
    begin(platform::rgb(100, 100, 100));
    click(lumisk::AdjustChannel::Brightness, 3);
    EXPECT_EQ(doc.ColourAdjust.AdjShown[1][0], lumisk::TransparentCell);
    EXPECT_EQ(shade.GetPixel(1, 0), 0x123456);
}

TEST_F(ColourAdjust, AnUnchangedValueDoesNothing) {
    begin(platform::rgb(100, 100, 100));
    int prev = 0;
    // The new value equals prev, so the call reports no change.
    EXPECT_FALSE(
        lumisk::AdjustChannelChange(doc.ColourAdjust, lumisk::AdjustChannel::Red, 0, prev, shade));
    // A jump of several steps still moves by one step.
    EXPECT_TRUE(lumisk::AdjustChannelChange(doc.ColourAdjust, lumisk::AdjustChannel::Red, 255, prev,
                                            shade));
    EXPECT_EQ(shown(), platform::rgb(105, 100, 100));
    EXPECT_EQ(prev, 255);
}

TEST_F(ColourAdjust, ResetBringsBackTheStartAndTheBackgroundForTransparentPixels) {
    begin(platform::rgb(100, 100, 100));
    click(lumisk::AdjustChannel::Brightness, 4);
    // The last argument is the background painted into the preview for transparent cells.
    lumisk::ResetAdjustArrays(doc.ColourAdjust, shade, 0x00C0C0);
    EXPECT_EQ(shown(), platform::rgb(100, 100, 100));
    EXPECT_EQ(doc.ColourAdjust.AdjWorking, doc.ColourAdjust.AdjOriginal);
    EXPECT_EQ(shade.GetPixel(0, 0), platform::rgb(100, 100, 100));
    EXPECT_EQ(shade.GetPixel(1, 0), 0x00C0C0);
}

// Six clicks raise brightness by 30, so 100 becomes 130. The transparent pixel (1, 0) keeps a
// white mask and a black image.
TEST_F(ColourAdjust, FinishingWritesTheShownColoursAndRecordsEvenWhenNothingChanged) {
    begin(platform::rgb(100, 100, 100));
    click(lumisk::AdjustChannel::Brightness, 6);
    lumisk::FinishColourAdjust(doc, env);
    EXPECT_EQ(doc.PicImage.GetPixel(0, 0), platform::rgb(130, 130, 130));
    EXPECT_EQ(doc.PicMask.GetPixel(1, 0), White);
    EXPECT_EQ(doc.PicImage.GetPixel(1, 0), Black);
    EXPECT_EQ(snapshots(), 2u);

    // With nothing opaque the icon comes out unchanged, yet the snapshot count still rises to 4.
    start(0); // only transparent pixels
    const QImage blank = icon();
    lumisk::StartColourAdjust(doc, env);
    lumisk::FinishColourAdjust(doc, env);
    EXPECT_EQ(icon(), blank);
    EXPECT_EQ(snapshots(), 4u);
}

TEST_F(ColourAdjust, StartingMergesAFloatingSelectionFirst) {
    start(0);
    put(2, 2, Red);
    placeSelection(2, 2, 1, 1);
    lumisk::LiftSelection(doc);
    lumisk::StartColourAdjust(doc, env);
    EXPECT_FALSE(lumisk::SelectionExists(doc));
    // The red pixel is back in the icon at (2, 2) before the arrays are filled, so it lands in
    // cell 2 x 16 + 2.
    EXPECT_EQ(doc.ColourAdjust.AdjOriginal[2 * 16 + 2], (lumisk::AdjustCell{255, 0, 0}));
}

} // namespace
} // namespace imageopstest
