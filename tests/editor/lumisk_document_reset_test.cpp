// The blank document: the reset's steps and what every surface holds afterwards, the shared
// bitmaps, and the pixel encoding with the normalisation of loaded pixels.

#include "canvas_expectation.h"
#include "editor/document/editor_document.h"
#include "editor/document/palette.h"
#include "editor/document/pixel_encoding.h"
#include "editor/canvas/reset.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace lumisk;
using editortest::expectedMain;
using editortest::expectedMainCopy;
using editortest::firstDifference;
using platform::Black;
using platform::Colour;
using platform::Surface;
using platform::White;

// Drives ResetToBlankDocument through a recording environment on documents that dirty has first
// changed. For each of the three size indices it checks every surface, colour, tool and file field
// the reset rewrites, the exact order of environment calls, and the early exits that leave the
// document as it was. Further tests build the shared hatch tile and dotted grid lines and check
// that releasing them nulls them. The rest exercises the two-plane pixel encoding: mask black with
// the colour is opaque, mask white with image black is transparent, and mask white with any other
// image colour is inverted.
constexpr Colour Red = 0x0000FF;
// The fill the reset must give PicIcon, checked pixel by pixel below.
constexpr Colour PreviewBackground = 0xFF8080;

// Records the calls in order; the prompt answers as told.
class RecordingEnvironment : public ResetEnvironment {
public:
    QStringList calls;
    QString caption;
    // Returned by SaveChangesPrompt; false makes the reset give up before it changes the document.
    bool promptAnswer = true;

    void CommitSelection() override { calls << "CommitSelection"; }
    bool SaveChangesPrompt() override {
        calls << "SaveChangesPrompt";
        return promptAnswer;
    }
    void SetCaption(const QString& text) override {
        calls << "SetCaption";
        caption = text;
    }
    void PressPencilButton() override { calls << "PressPencilButton"; }
    void ProcessPendingEvents() override { calls << "ProcessPendingEvents"; }
    void ClearHistory() override { calls << "ClearHistory"; }
    void PushSnapshot() override { calls << "PushSnapshot"; }
};

// A document as a session leaves it: another size, a file, a tool, colours, scribbles.
void dirty(EditorDocument& doc) {
    // Every field set below differs from what a reset leaves, so each expectation can only pass if
    // the reset rewrote it. IconSize stays at the document's starting 32, which the refusal tests
    // expect to survive.
    CreateSharedBitmaps(doc);
    doc.DocPath = "/home/u/a.ico";
    doc.DocName = "a.ico";
    doc.MultiImageSource = true;
    doc.CurrentTool = 7;
    doc.PreviousTool = 6;
    // TransparentMark and Red, not the Black and White a reset restores.
    doc.DrawColor = {TransparentMark, Red};
    doc.PicImage.SetPixelV(3, 3, Red);
    doc.PicMask.SetPixelV(3, 3, Black);
    doc.PicIcon.SetPixelV(1, 1, Red);
    doc.PicMain.SetPixelV(100, 100, Red);
    doc.PicLeft.backColor = Red;
    doc.PicLeft.Cls();
    // A height of 7 matches no icon size; the reset replaces only the width, and the test checks
    // that the 7 survives.
    doc.PicSelImage.resize(5, 7);
    doc.PicSelMask.resize(5, 7);
    doc.PicIcon.foreColor = Red;
    doc.PicMain.fillColor = Red;
}

// Stops at the first pixel that differs; a surface with no pixels passes.
bool allPixels(const Surface& s, Colour c) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.GetPixel(x, y) != c) return false;
    return true;
}

// One row of the size table: index is what ResetToBlankDocument takes, and the rest is what it
// must produce. Cell times size is 384 in each row (16 x 24, 32 x 12, 48 x 8), so the canvas keeps
// one pixel size.
struct SizeCase {
    int index;
    int size;
    int cell;
    int previewLeft;
    int previewTop;
};

// Lets googletest name a failing case by its size instead of printing the struct's bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.size << " x " << c.size;
}

class BlankDocument : public testing::TestWithParam<SizeCase> {};

TEST_P(BlankDocument, ResetBuildsEverySurfaceForTheSize) {
    const SizeCase c = GetParam();
    const int s = c.size;
    EditorDocument doc;
    dirty(doc);
    RecordingEnvironment env;
    ASSERT_TRUE(ResetToBlankDocument(doc, c.index, env));

    // PixelMax is the last pixel index: 15, 31 or 47.
    EXPECT_EQ(doc.IconSize, s);
    EXPECT_EQ(doc.CellSize, c.cell);
    EXPECT_EQ(doc.PixelMax, s - 1);

    // The planes: all transparent.
    ASSERT_EQ(doc.PicMask.width(), s);
    ASSERT_EQ(doc.PicMask.height(), s);
    ASSERT_EQ(doc.PicImage.width(), s);
    ASSERT_EQ(doc.PicImage.height(), s);
    // Mask white over image black is the transparent encoding, so every pixel reads as
    // transparent.
    EXPECT_TRUE(allPixels(doc.PicMask, White));
    EXPECT_TRUE(allPixels(doc.PicImage, Black));
    // An image of nothing but black counts as mono whether or not black and white are reserved.
    EXPECT_EQ(ClassifyDepth(doc.PicImage, true), DepthMono);
    EXPECT_EQ(ClassifyDepth(doc.PicImage, false), DepthMono);

    // The preview: empty in its own background, placed so it stays centred on (456, 38).
    EXPECT_EQ(doc.PicIcon.width(), s);
    EXPECT_EQ(doc.PicIcon.height(), s);
    EXPECT_TRUE(allPixels(doc.PicIcon, PreviewBackground));
    // Left and top are the centre minus half the size: for 16, 456 - 8 = 448 and 38 - 8 = 30; for
    // 48, 456 - 24 = 432 and 38 - 24 = 14.
    EXPECT_EQ(doc.PicIconLeft, c.previewLeft);
    EXPECT_EQ(doc.PicIconTop, c.previewTop);
    EXPECT_EQ(doc.PicIconLeft + s / 2, 456);
    EXPECT_EQ(doc.PicIconTop + s / 2, 38);

    // Selection planes take the width only; the snapshot surface is 2S x S.
    EXPECT_EQ(doc.PicSelImage.width(), s);
    EXPECT_EQ(doc.PicSelMask.width(), s);
    EXPECT_EQ(doc.PicSelImage.height(), 7);
    EXPECT_EQ(doc.PicSelMask.height(), 7);
    EXPECT_EQ(doc.PicCol.width(), 2 * s);
    EXPECT_EQ(doc.PicCol.height(), s);
    // The colour adjustment buffers hold one value per icon pixel: 256, 1024 or 2304 entries.
    EXPECT_EQ(doc.ColourAdjust.AdjOriginal.size(), std::size_t(s * s));
    EXPECT_EQ(doc.ColourAdjust.AdjWorking.size(), std::size_t(s * s));
    EXPECT_EQ(doc.ColourAdjust.AdjShown.size(), std::size_t(s * s));

    // Pens and fills of the drawing surfaces are black.
    for (const Surface* surface :
         {&doc.PicIcon, &doc.PicMask, &doc.PicImage, &doc.PicMain, &doc.PicMainCopy}) {
        EXPECT_EQ(surface->foreColor, Black);
        EXPECT_EQ(surface->fillColor, Black);
    }

    // The canvas: hatched cells and the full grid, nothing of the old drawing.
    const auto planes = editortest::planesOf(doc.PicMask, doc.PicImage);
    // PicMainCopy is 384 square, the cells alone; PicMain is one pixel larger so the closing grid
    // line fits.
    EXPECT_EQ(firstDifference(doc.PicMainCopy, 384, 384,
                              [&](int x, int y) { return expectedMainCopy(planes, c.cell, x, y); }),
              QString());
    EXPECT_EQ(firstDifference(doc.PicMain, 385, 385,
                              [&](int x, int y) { return expectedMain(planes, c.cell, x, y); }),
              QString());
    EXPECT_EQ(doc.PicMain.GetPixel(384, 384), Black); // on both last lines, the vertical wins

    // Colours, tool and file back to a new document's.
    EXPECT_EQ(doc.DrawColor[0], Black);
    EXPECT_EQ(doc.DrawColor[1], White);
    EXPECT_TRUE(allPixels(doc.PicLeft, Black));
    EXPECT_TRUE(allPixels(doc.PicRight, White));
    EXPECT_EQ(doc.PicLeft.backColor, Black);
    EXPECT_EQ(doc.PicRight.backColor, White);
    EXPECT_EQ(doc.CurrentTool, 1);
    EXPECT_EQ(doc.PreviousTool, 1);
    EXPECT_TRUE(doc.DocPath.isEmpty());
    EXPECT_TRUE(doc.DocName.isEmpty());
    EXPECT_FALSE(doc.MultiImageSource);
    EXPECT_FALSE(doc.Modified);

    // With no selection and no changes, the reset neither commits nor prompts. The caption comes
    // first, and the history is cleared before the blank document's first snapshot is pushed.
    EXPECT_EQ(env.calls, QStringList({"SetCaption", "PressPencilButton", "ProcessPendingEvents",
                                      "ClearHistory", "PushSnapshot"}));
    EXPECT_EQ(env.caption,
              QStringLiteral("Vantorel图标工作室 2004 Build 0910 多国语言专业版 - 新建图标"));
}

// Indices 0, 1 and 2 give sizes 16, 32 and 48. The last argument names each instance, such as
// size16, so a failure points at one size.
INSTANTIATE_TEST_SUITE_P(AllSizes, BlankDocument,
                         testing::Values(SizeCase{0, 16, 24, 448, 30}, SizeCase{1, 32, 12, 440, 22},
                                         SizeCase{2, 48, 8, 432, 14}),
                         [](const auto& info) { return "size" + std::to_string(info.param.size); });

// A floating selection is committed before the prompt, so its content is part of what the user is
// asked to save. After a yes the reset runs as usual, and index 0 gives 16.
TEST(Reset, CommitsTheSelectionAndAsksBeforeDiscardingChanges) {
    EditorDocument doc;
    dirty(doc);
    doc.SelectionFloating = true;
    doc.Modified = true;
    RecordingEnvironment env;
    ASSERT_TRUE(ResetToBlankDocument(doc, 0, env));
    EXPECT_EQ(env.calls, QStringList({"CommitSelection", "SaveChangesPrompt", "SetCaption",
                                      "PressPencilButton", "ProcessPendingEvents", "ClearHistory",
                                      "PushSnapshot"}));
    EXPECT_EQ(doc.IconSize, 16);
    EXPECT_FALSE(doc.Modified);
}

// A no from the prompt makes the reset return false after only the commit and the prompt. Size,
// file, tool, flags, colours and both images must be exactly as dirty left them.
TEST(Reset, StopsUntouchedWhenThePromptSaysStop) {
    EditorDocument doc;
    dirty(doc);
    doc.SelectionPlaced = true;
    doc.Modified = true;
    const QImage imageBefore = doc.PicImage.image();
    const QImage mainBefore = doc.PicMain.image();
    RecordingEnvironment env;
    env.promptAnswer = false;

    EXPECT_FALSE(ResetToBlankDocument(doc, 2, env));
    EXPECT_EQ(env.calls, QStringList({"CommitSelection", "SaveChangesPrompt"}));
    EXPECT_EQ(doc.IconSize, 32);
    EXPECT_EQ(doc.DocPath, "/home/u/a.ico");
    EXPECT_EQ(doc.CurrentTool, 7);
    EXPECT_TRUE(doc.MultiImageSource);
    EXPECT_TRUE(doc.Modified);
    EXPECT_EQ(doc.DrawColor[0], TransparentMark);
    EXPECT_EQ(doc.PicImage.image(), imageBefore);
    EXPECT_EQ(doc.PicMain.image(), mainBefore);
}

// With Modified false the prompt is never shown, so even a no answer cannot stop the reset.
TEST(Reset, AnUnmodifiedDocumentIsNotPromptedFor) {
    EditorDocument doc;
    dirty(doc);
    RecordingEnvironment env;
    env.promptAnswer = false;
    EXPECT_TRUE(ResetToBlankDocument(doc, 1, env));
    EXPECT_FALSE(env.calls.contains("SaveChangesPrompt"));
}

// While a document is loading, the reset still rebuilds everything for the size but skips the
// caption, the history clear and the snapshot.
TEST(Reset, WhileLoadingLeavesCaptionAndHistoryToTheLoader) {
    EditorDocument doc;
    dirty(doc);
    doc.LoadingDocument = true;
    RecordingEnvironment env;
    ASSERT_TRUE(ResetToBlankDocument(doc, 2, env));
    EXPECT_EQ(env.calls, QStringList({"PressPencilButton", "ProcessPendingEvents"}));
    EXPECT_EQ(doc.IconSize, 48);
    EXPECT_TRUE(allPixels(doc.PicMask, White));
    EXPECT_FALSE(doc.Modified);
    EXPECT_TRUE(doc.LoadingDocument); // the loader clears it
}

// Indices outside 0..2 are refused before any environment call or change to the document.
TEST(Reset, RefusesSizeIndicesItDoesNotKnow) {
    for (int index : {-1, 3, 100}) {
        EditorDocument doc;
        dirty(doc);
        RecordingEnvironment env;
        EXPECT_FALSE(ResetToBlankDocument(doc, index, env)) << index;
        EXPECT_TRUE(env.calls.isEmpty());
        EXPECT_EQ(doc.IconSize, 32);
        EXPECT_EQ(doc.DocPath, "/home/u/a.ico");
    }
}

// SizeIndexOf inverts the size table and returns -1 for any other size, including negatives, zero
// and sizes between the three.
TEST(SizeTable, MapsOnlyTheThreeIconSizes) {
    EXPECT_EQ(SizeIndexOf(16), 0);
    EXPECT_EQ(SizeIndexOf(32), 1);
    EXPECT_EQ(SizeIndexOf(48), 2);
    for (int size : {0, 15, 24, 64, 256, -16})
        EXPECT_EQ(SizeIndexOf(size), -1) << size;
}

// The tile is white, with a white border on every side; inside, a pixel is black where x + y is a
// multiple of 4.
TEST(SharedBitmaps, HatchTileMatchesItsDefinition) {
    const Surface tile = MakeHatchTile();
    ASSERT_EQ(tile.width(), 23);
    ASSERT_EQ(tile.height(), 23);
    int black = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x) {
            const bool border = x == 0 || y == 0 || x == 22 || y == 22;
            const Colour want = !border && (x + y) % 4 == 0 ? Black : White;
            ASSERT_EQ(tile.GetPixel(x, y), want) << x << ", " << y;
            black += want == Black;
        }
    // Diagonals x + y = 4, 8, ..., 40 inside 1..21: a sanity count of the pattern itself.
    EXPECT_EQ(black, 110);
}

// Both lines are 385 long, the width of PicMain. They alternate black at even positions with
// 0xC0C0C0 at odd ones, so they start and end on black.
TEST(SharedBitmaps, GridLinesAreDottedBlackAndSilver) {
    const Surface h = MakeGridLineH();
    const Surface v = MakeGridLineV();
    ASSERT_EQ(h.width(), 385);
    ASSERT_EQ(h.height(), 1);
    ASSERT_EQ(v.width(), 1);
    ASSERT_EQ(v.height(), 385);
    for (int i = 0; i < 385; ++i) {
        const Colour want = i % 2 == 0 ? Black : Colour(0xC0C0C0);
        ASSERT_EQ(h.GetPixel(i, 0), want) << i;
        ASSERT_EQ(v.GetPixel(0, i), want) << i;
    }
}

// Release nulls all three bitmaps; the tile is checked beforehand as proof that creation produced
// something.
TEST(SharedBitmaps, ReleaseDropsThem) {
    SharedBitmaps bitmaps;
    CreateSharedBitmaps(bitmaps);
    EXPECT_FALSE(bitmaps.HatchTile.isNull());
    ReleaseSharedBitmaps(bitmaps);
    EXPECT_TRUE(bitmaps.HatchTile.isNull());
    EXPECT_TRUE(bitmaps.GridLineH.isNull());
    EXPECT_TRUE(bitmaps.GridLineV.isNull());
}

// A freshly reset 32 x 32 document, so DrawColor holds the reset's black and white.
TEST(PixelEncoding, DrawColoursWriteOpaqueOrTransparentPixels) {
    EditorDocument doc;
    RecordingEnvironment env;
    ASSERT_TRUE(ResetToBlankDocument(doc, 1, env));

    // The right button right after a reset paints opaque white.
    WriteIconPixel(doc.PicMask, doc.PicImage, 4, 5, doc.DrawColor[1]);
    EXPECT_EQ(doc.PicMask.GetPixel(4, 5), Black);
    EXPECT_EQ(doc.PicImage.GetPixel(4, 5), White);
    // KindOf takes the mask, then the image; mask black with image white reads as opaque.
    EXPECT_EQ(KindOf(Black, White), PixelKind::Opaque);

    // The transparent colour restores transparency.
    WriteIconPixel(doc.PicMask, doc.PicImage, 4, 5, TransparentMark);
    EXPECT_EQ(doc.PicMask.GetPixel(4, 5), White);
    EXPECT_EQ(doc.PicImage.GetPixel(4, 5), Black);
    EXPECT_EQ(KindOf(White, Black), PixelKind::Transparent);

    // Composition over a background: colour, background, background XOR colour.
    const Colour background = 0x123456;
    // Mask black shows the image colour; mask white shows the background XORed with the image,
    // which for an image of black leaves the background unchanged.
    EXPECT_EQ(ComposePixel(background, Black, Red), Red);
    EXPECT_EQ(ComposePixel(background, White, Black), background);
    EXPECT_EQ(ComposePixel(background, White, Red), background ^ Red);
    EXPECT_EQ(KindOf(White, Red), PixelKind::Inverted);
}

// Only pixels whose mask and image are both white change, each becoming mask black and image
// black; the return value counts them.
TEST(PixelEncoding, NormalisationTurnsOnlyInvertedWhiteIntoOpaqueBlack) {
    // Both planes start as the transparent encoding, mask white and image black, which the
    // untouched pixel at (1,1) relies on.
    Surface mask(3, 2, White);
    Surface image(3, 2, Black);
    mask.Cls();
    image.Cls();
    // (0,0) inverted white, (1,0) inverted red, (2,0) opaque white, (0,1) opaque black,
    // (1,1) transparent, (2,1) inverted white again.
    image.SetPixelV(0, 0, White);
    image.SetPixelV(1, 0, Red);
    mask.SetPixelV(2, 0, Black);
    image.SetPixelV(2, 0, White);
    mask.SetPixelV(0, 1, Black);
    image.SetPixelV(2, 1, White);

    // Two pixels change, (0,0) and (2,1). The inverted red at (1,0) and the opaque white at (2,0)
    // each share only one plane value with inverted white, so they stay.
    EXPECT_EQ(NormaliseInvertedWhite(mask, image), 2);

    const Colour wantMask[2][3] = {{Black, White, Black}, {Black, White, Black}};
    const Colour wantImage[2][3] = {{Black, Red, White}, {Black, Black, Black}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(mask.GetPixel(x, y), wantMask[y][x]) << x << ", " << y;
            EXPECT_EQ(image.GetPixel(x, y), wantImage[y][x]) << x << ", " << y;
        }
}

} // namespace
