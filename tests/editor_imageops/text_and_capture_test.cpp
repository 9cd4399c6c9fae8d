// Text on the icon (fitting, rendering, taking it as the selection) and the screen capture's
// frame pictures and copy.

#include "editor/imageops/screen_capture.h"
#include "editor/imageops/text_stamp.h"
#include "imageops_fixture.h"

#include <QFontInfo>

namespace imageopstest {
namespace {

TEST(TextFit, RemovesTheLastCharactersUntilTheTextFits) {
    // Each character is 5 wide and the limit is 16. Eight letters measure 40; five removals reach
    // abc at 15, and the callback runs once per removal.
    const auto width = [](const QString& t) { return int(t.size()) * 5; };
    int runs = 0;
    EXPECT_EQ(lumisk::FitTextToWidth(QStringLiteral("abcdefgh"), 16, width, [&runs] { ++runs; }),
              QStringLiteral("abc"));
    EXPECT_EQ(runs, 5);
    // Text that already fits comes back unchanged.
    EXPECT_EQ(lumisk::FitTextToWidth(QStringLiteral("abc"), 16, width), QStringLiteral("abc"));
    // A negative width leaves nothing at all.
    EXPECT_EQ(lumisk::FitTextToWidth(QStringLiteral("abc"), -1, width), QString());
    // A character beyond the basic plane goes as a whole.
    const QString wide = QStringLiteral("a") + QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(lumisk::FitTextToWidth(wide, 6, [](const QString& t) { return int(t.size()) * 5; }),
              QStringLiteral("a"));
}

TEST(TextFit, BlankMeansSpacesOnly) {
    EXPECT_TRUE(lumisk::TextIsBlank(QStringLiteral("   ")));
    // The empty string also counts as blank.
    EXPECT_TRUE(lumisk::TextIsBlank(QString()));
    EXPECT_FALSE(lumisk::TextIsBlank(QStringLiteral(" a ")));
}

TEST(TextFont, SizesArePositionPlusSixPointsAndStylesSetBoldAndItalic) {
    struct {
        int size;
        int style;
        int points;
        bool bold;
        bool italic;
    } cases[] = {{0, 0, 6, false, false},
                 {4, 1, 10, true, false},
                 {2, 2, 8, false, true},
                 {3, 3, 9, true, true}};
    for (const auto& c : cases) {
        const QFont font = lumisk::TextFontOf({QStringLiteral("DejaVu Sans"), c.size, c.style});
        EXPECT_EQ(font.pointSize(), c.points);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
    }
}

class TextStamp : public ImageOpsFixture {
protected:
    // The off-screen mask and image surfaces that the text is drawn into.
    lumisk::TextSurfaces text;
};

TEST_F(TextStamp, RendersUnsmoothedTextFittedToTheIconWidth) {
    start(0);
    text.Prepare(16);
    // A 16-pixel icon, with size index 4 (10 points), style 1 (bold) and red.
    text.SetChoice({QStringLiteral("DejaVu Sans"), 4, 1, Red});
    // Render draws the text and returns its longest fitting prefix, so one more W must exceed 16
    // pixels.
    const QString fitted = text.Render(QStringLiteral("WWWWWWWW"));
    EXPECT_LT(fitted.size(), 8);
    EXPECT_FALSE(fitted.isEmpty());
    EXPECT_LE(text.PicTextMask.TextWidth(fitted), 16);
    EXPECT_GT(text.PicTextMask.TextWidth(fitted + u'W'), 16);
    int ink = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const Colour m = text.PicTextMask.GetPixel(x, y);
            const Colour c = text.PicTextImage.GetPixel(x, y);
            // With no smoothing every mask pixel is pure black or white. The image holds red only
            // where the mask is black.
            ASSERT_TRUE(m == Black || m == White) << "smoothed pixel " << x << "," << y;
            EXPECT_EQ(c, m == Black ? Red : Black) << x << "," << y;
            ink += m == Black;
        }
    EXPECT_GT(ink, 10);
}

TEST_F(TextStamp, BlankTextCreatesNoSelection) {
    start(0);
    text.Prepare(16);
    text.Render(QStringLiteral("   "));
    // Blank text is refused before any selection is made.
    EXPECT_FALSE(lumisk::TakeTextAsSelection(doc, text, QStringLiteral("   ")));
    EXPECT_FALSE(lumisk::SelectionExists(doc));
}

TEST_F(TextStamp, TakingTheTextTurnsSmoothedMaskPixelsOpaqueAndFloatsItTopLeft) {
    start(1);
    text.Prepare(32);
    // A grey mask pixel stands for a smoothed edge, and taking the text must make it fully opaque.
    // Untouched white stays transparent, and the image colour is copied as it is.
    text.PicTextMask.SetPixelV(3, 3, platform::rgb(128, 128, 128));
    text.PicTextMask.SetPixelV(4, 3, Black);
    text.PicTextImage.SetPixelV(4, 3, Green);
    ASSERT_TRUE(lumisk::TakeTextAsSelection(doc, text, QStringLiteral("x")));
    EXPECT_EQ(doc.PicSelMask.width(), 32);
    EXPECT_EQ(doc.PicSelMask.GetPixel(3, 3), Black);
    EXPECT_EQ(doc.PicSelMask.GetPixel(5, 3), White);
    EXPECT_EQ(doc.PicSelImage.GetPixel(4, 3), Green);

    // Placing the text floats it at the top-left, marks the document modified and presses tool
    // button 0 through the environment.
    lumisk::PlaceTextSelection(doc, env);
    EXPECT_TRUE(doc.SelectionFloating);
    EXPECT_TRUE(doc.Modified);
    EXPECT_EQ(doc.SelectionRect, (lumisk::SelectionRectangle{0, 0, 384, 384}));
    EXPECT_EQ(env.pressed, std::vector<int>{0});
    // The icon itself is unchanged until the selection is merged.
    EXPECT_EQ(doc.PicMask.GetPixel(4, 3), White);
}

TEST(CaptureFrame, HasFourFramesOfAnAndBorderAndMarchingXorRuns) {
    for (int s : {16, 32, 48}) {
        // Each frame is side = s + 2 pixels square. The four frames lie one above another, with
        // the mask half on the left and the colour half on the right.
        const platform::Surface picture = lumisk::CaptureFramePicture(s);
        const int side = s + 2;
        ASSERT_EQ(picture.width(), 2 * side);
        ASSERT_EQ(picture.height(), 4 * side);
        for (int f = 0; f < 4; ++f) {
            const int top = f * side;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    // Mask half: black border and white inside. Colour half: black inside.
                    const bool border = x == 0 || y == 0 || x == side - 1 || y == side - 1;
                    ASSERT_EQ(picture.GetPixel(x, top + y), border ? Black : White);
                    if (!border) ASSERT_EQ(picture.GetPixel(side + x, top + y), Black);
                }
            // Along the top edge: two white, two black, shifted by one each frame.
            for (int x = 0; x < side; ++x)
                EXPECT_EQ(picture.GetPixel(side + x, top), (x + f) % 4 < 2 ? White : Black)
                    << s << " frame " << f << " x " << x;
        }
    }
}

TEST(CaptureFrame, LeavesTheInsideOfTheFrameAsTheScreenShowedIt) {
    platform::Surface frozen(100, 80, 0x336699);
    frozen.SetPixelV(11, 11, Red);
    platform::Surface window(100, 80);
    const platform::Surface picture = lumisk::CaptureFramePicture(16);
    // Frame 1 is drawn at (10, 10) over the frozen screen. Its side of 18 covers 10 to 27, so (11,
    // 11) and (20, 20) are inside and show frozen pixels, (9, 9) is outside and (10, 10) is
    // border.
    lumisk::DrawCaptureFrame(window, frozen, picture, 1, 10, 10);
    EXPECT_EQ(window.GetPixel(11, 11), Red);
    EXPECT_EQ(window.GetPixel(20, 20), 0x336699);
    EXPECT_EQ(window.GetPixel(9, 9), 0x336699);
    const Colour edge = window.GetPixel(10, 10);
    EXPECT_TRUE(edge == Black || edge == White);
}

TEST(CaptureFrame, ConfinesThePointerSoTheFrameStaysOnTheScreen) {
    // A 34-pixel frame on a 1280 by 1024 screen: its top-left may range over 1280 - 34 + 1 = 1247
    // by 1024 - 34 + 1 = 991 positions.
    EXPECT_EQ(lumisk::CaptureConfinement(QSize(1280, 1024), 32), QRect(0, 0, 1247, 991));
    // A screen smaller than the frame leaves no position at all.
    EXPECT_TRUE(lumisk::CaptureConfinement(QSize(20, 20), 32).isEmpty());
}

class ScreenCapture : public ImageOpsFixture {};

TEST_F(ScreenCapture, CopiesThePixelsInsideTheFrameAndMakesTheWholeIconOpaque) {
    start(0);
    // Screen pixel (x, y) holds rgb(x, y, 7), so the copy's offset shows. Icon (x, y) takes screen
    // (x + 1, y + 1), just inside the one-pixel border.
    QImage screen(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            screen.setPixel(x, y, qRgb(x, y, 7));
    lumisk::ApplyScreenCapture(doc, env, screen, 0, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(doc.PicMask.GetPixel(x, y), Black);
            ASSERT_EQ(doc.PicImage.GetPixel(x, y), platform::rgb(x + 1, y + 1, 7));
        }
    lumisk::ApplyScreenCapture(doc, env, screen, 50, 20);
    // With the frame at (50, 20), the first icon pixel comes from (51, 21).
    EXPECT_EQ(doc.PicImage.GetPixel(0, 0), platform::rgb(51, 21, 7));
    // One snapshot from start plus one per capture makes 3.
    EXPECT_EQ(snapshots(), 3u);
}

TEST_F(ScreenCapture, AScreenSmallerThanTheFrameGivesBlackBeyondIt) {
    start(1);
    fillPattern();
    QImage screen(10, 6, QImage::Format_RGB32);
    screen.fill(qRgb(200, 100, 50));
    lumisk::ApplyScreenCapture(doc, env, screen, 0, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(doc.PicMask.GetPixel(x, y), Black);
            // On a 10 by 6 screen, only icon pixels with x + 1 < 10 and y + 1 < 6 lie on it, that
            // is x < 9 and y < 5. The rest turn black but still opaque, replacing the pattern.
            const bool onScreen = x < 9 && y < 5;
            ASSERT_EQ(doc.PicImage.GetPixel(x, y), onScreen ? platform::rgb(200, 100, 50) : Black)
                << x << "," << y;
        }
    lumisk::ApplyScreenCapture(doc, env, QImage(), 0, 0); // no screen at all
    // With a null image every copied pixel is black.
    EXPECT_EQ(doc.PicImage.GetPixel(0, 0), Black);
}

} // namespace
} // namespace imageopstest
