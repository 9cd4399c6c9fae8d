// The stereogram text and its picture: periods per depth, the random characters, and every pixel
// of rendered pictures against pictures built here from the glyph table at the cell positions.

#include "charpicture/glyphs.h"
#include "charpicture/stereo_render.h"
#include "charpicture/stereo_text.h"
#include "charvo_test_support.h"

#include <QSet>
#include <QStringList>

using namespace charvo;
using namespace charvotest;

namespace {

// Every line, the last included, ends in CRLF. Splitting therefore gives GridRows + 1 parts with
// an empty last part, which is checked and dropped.
QStringList linesOf(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), GridRows + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    lines.removeLast();
    return lines;
}

// Each line is 98 characters: 16 random start characters, 80 cell characters, then CR and LF. On
// an all-white grid each cell character copies the one 16 before it.
TEST(StereoText, WhiteRowsRepeatEverySixteenCharacters) {
    SeededRandom random(1);
    const QString text = BuildStereoText(DepthGrid(), random);
    EXPECT_EQ(text.size(), GridRows * 98);
    for (const QString& line : linesOf(text)) {
        ASSERT_EQ(line.size(), 96);
        for (int c = 0; c < 80; ++c)
            ASSERT_EQ(line[16 + c], line[c]) << c;
    }
}

TEST(StereoText, DepthShortensThePeriod) {
    // Distinct first characters, so a copy from the wrong place shows.
    ScriptedRandom random{0.0,  0.02, 0.04, 0.06, 0.08, 0.1,  0.12, 0.14,
                          0.16, 0.18, 0.2,  0.22, 0.24, 0.26, 0.28, 0.3};
    DepthGrid grid;
    grid.setDepth(0, 2);          // black at column 0 of row 0
    grid.setDepth(5 + 80 * 1, 1); // grey at column 5 of row 1
    const QStringList lines = linesOf(BuildStereoText(grid, random));
    // The black cell at column 0 has depth 2, so position 16 copies from 16 − 2 = 14 back, which
    // is position 2.
    EXPECT_EQ(lines[0][16], lines[0][2]);
    EXPECT_NE(lines[0][16], lines[0][0]);
    // The grey cell at column 5 has depth 1, so position 21 copies from 15 back, which is position
    // 6.
    EXPECT_EQ(lines[1][21], lines[1][6]);
    EXPECT_NE(lines[1][21], lines[1][5]);
    // After the near cell the line copies with period 16 again, from the shifted text.
    EXPECT_EQ(lines[0][17], lines[0][1]);
    // One random number is taken per start character, 16 per row, and none for the copied
    // characters.
    EXPECT_EQ(random.taken(), size_t(16 * GridRows));
}

TEST(StereoText, EveryCharacterCopiesTheOneItsCellsPeriodBefore) {
    for (unsigned seed = 40; seed < 45; ++seed) {
        const DepthGrid grid = randomGrid(seed);
        SeededRandom random(seed);
        const QStringList lines = linesOf(BuildStereoText(grid, random));
        for (int r = 0; r < GridRows; ++r)
            for (int c = 0; c < GridColumns; ++c)
                ASSERT_EQ(lines[r][16 + c], lines[r][16 + c - (16 - grid.depth(c, r))])
                    << seed << ": " << c << "," << r;
    }
}

TEST(StereoText, RandomCharactersComeFromTheFirstSixtyOneEntries) {
    ScriptedRandom low{0.0};
    EXPECT_TRUE(linesOf(BuildStereoText(DepthGrid(), low))[0].startsWith("1111111111111111"));
    ScriptedRandom high{0.9999999};
    EXPECT_TRUE(linesOf(BuildStereoText(DepthGrid(), high))[0].startsWith("NNNNNNNNNNNNNNNN"));
    // 10/61 × 61 is exactly 10, and the added 1e-9 keeps rounding from dropping the result to
    // entry 9.
    ScriptedRandom middle{10.0 / 61 + 1e-9}; // entry 10
    EXPECT_EQ(linesOf(BuildStereoText(DepthGrid(), middle))[3][0], u'q');

    SeededRandom random(4);
    QSet<QChar> seen;
    // Twenty texts of 16 × 30 start characters give 9600 draws. All 61 entries must appear in
    // them, and 'M' never.
    for (int n = 0; n < 20; ++n)
        for (const QChar c : BuildStereoText(DepthGrid(), random))
            if (c != u'\r' && c != u'\n') seen.insert(c);
    EXPECT_EQ(seen.size(), 61);
    EXPECT_FALSE(seen.contains(u'M'));
}

TEST(Glyphs, EveryCharacterHasItsOwnInkedCellWithASpacingColumn) {
    QSet<QByteArray> shapes;
    for (const char c : RandomChars) {
        ASSERT_TRUE(HasGlyph(QChar::fromLatin1(c))) << c;
        QByteArray bits;
        int ink = 0;
        // Scans one pixel beyond every edge. The last glyph column and everything outside the cell
        // must be blank, which keeps a spacing column between neighbours.
        for (int y = -1; y <= GlyphHeight; ++y)
            for (int x = -1; x <= GlyphWidth; ++x) {
                const bool on = GlyphPixel(QChar::fromLatin1(c), x, y);
                bits += on ? '#' : '.';
                ink += on;
                if (x < 0 || y < 0 || x >= GlyphWidth - 1 || y >= GlyphHeight) {
                    EXPECT_FALSE(on) << c << " at " << x << "," << y;
                }
            }
        EXPECT_GE(ink, 7) << c;
        shapes.insert(bits);
    }
    // All 62 bit patterns must differ, so no two characters share a picture.
    EXPECT_EQ(shapes.size(), 62);
    EXPECT_FALSE(HasGlyph(u' '));
    EXPECT_FALSE(HasGlyph(QChar(char16_t(0x4E2D))));
}

// The picture this test expects: back colour everywhere, then each character's glyph pixels at
// (2 + 6 k, 2 + 8 r) in the colour colourOf(r, k) gives.
template <typename ColourOf>
QImage expectedPicture(const QStringList& lines, Colour back, ColourOf colourOf) {
    // Characters start 2 pixels in. 96 characters of width 6 span 576 pixels, and 30 rows of
    // height 8 span 240.
    QImage image(581, 244, QImage::Format_RGB32);
    image.fill(platform::toQRgb(back));
    for (int r = 0; r < int(lines.size()); ++r)
        for (int k = 0; k < int(lines[r].size()); ++k)
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 6; ++x)
                    if (GlyphPixel(lines[r][k], x, y))
                        image.setPixel(2 + 6 * k + x, 2 + 8 * r + y,
                                       platform::toQRgb(colourOf(r, k)));
    return image;
}

void expectSamePicture(const QImage& actual, const QImage& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    // Converting first lets pixel values compare whatever format the renderer returns.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(a.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

// Has a black frame around grey with a black block inside, a diagonal touching column 0, and two
// black cells ending at the grid's last cell.
DepthGrid smallPicture() {
    DepthGrid grid;
    draw(grid, 30, 10, {"########", "#......#", "#..##..#", "#......#", "########"});
    draw(grid, 0, 0, {"#.", ".#"});
    draw(grid, 78, 29, {"##"});
    return grid;
}

// The column of the random start a character's colour comes from, found by walking back one
// period at a time.
int sourceColumn(const DepthGrid& grid, int r, int k) {
    // Steps back one period at a time using the depth of the cell 16 columns earlier. For example,
    // k = 18 over a black cell at column 2 becomes 18 − 14 = 4.
    while (k >= 16)
        k -= 16 - grid.depth(k - 16, r);
    return k;
}

TEST(StereoRender, OneColourPictureMatchesTheGlyphsAtTheirCells) {
    const DepthGrid grid = smallPicture();
    SeededRandom random(21);
    const QString text = BuildStereoText(grid, random);
    StereoStyle style;
    style.BackColour = platform::rgb(10, 20, 30);
    style.TextColour = platform::rgb(200, 100, 50);
    const QImage expected = expectedPicture(linesOf(text), style.BackColour,
                                            [&](int, int) { return style.TextColour; });
    // Reuses the text's random source because one colour draws no random colours, so the source's
    // state does not matter here.
    expectSamePicture(RenderStereoImage(text, grid, style, random), expected);

    // Unset colours: black on white. Mode 2 without a pattern draws the same.
    StereoStyle plain;
    const QImage blackOnWhite =
        expectedPicture(linesOf(text), platform::White, [](int, int) { return platform::Black; });
    expectSamePicture(RenderStereoImage(text, grid, plain, random), blackOnWhite);
    plain.ColourMode = PatternColours;
    expectSamePicture(RenderStereoImage(text, grid, plain, random), blackOnWhite);
    // A 32×32 picture fails the 16×30 size check, so rendering falls back to black on white.
    plain.PatternPicture = QImage(32, 32, QImage::Format_RGB32); // not a pattern
    expectSamePicture(RenderStereoImage(text, grid, plain, random), blackOnWhite);
}

TEST(StereoRender, PatternColoursRepeatWithTheCharacters) {
    const DepthGrid grid = smallPicture();
    SeededRandom random(22);
    const QString text = BuildStereoText(grid, random);
    // One colour per start column and row. Every copied character takes its source column's
    // colour.
    QImage pattern(16, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 16; ++x)
            pattern.setPixel(x, y, qRgb(8 * x + 1, 7 * y + 2, 100 + x + y));
    StereoStyle style;
    style.ColourMode = PatternColours;
    style.PatternPicture = pattern;
    style.BackColour = platform::rgb(255, 255, 0);
    const QImage expected = expectedPicture(linesOf(text), style.BackColour, [&](int r, int k) {
        return platform::fromQRgb(pattern.pixel(sourceColumn(grid, r, k), r));
    });
    expectSamePicture(RenderStereoImage(text, grid, style, random), expected);
}

TEST(StereoRender, RandomColoursRepeatAndAvoidTheBackground) {
    const DepthGrid grid = smallPicture();
    SeededRandom textRandom(23);
    const QString text = BuildStereoText(grid, textRandom);
    StereoStyle style;
    style.ColourMode = RandomColours;
    style.BackColour = platform::rgb(0, 0, 0);

    // The pattern as the renderer will draw it from the same random numbers.
    SeededRandom patternRandom(24);
    const QImage pattern = RandomPattern(patternRandom, style.BackColour);
    // Both sources use seed 24, so this pattern matches the one the renderer draws first from its
    // source.
    SeededRandom renderRandom(24);
    const QImage expected = expectedPicture(linesOf(text), style.BackColour, [&](int r, int k) {
        return platform::fromQRgb(pattern.pixel(sourceColumn(grid, r, k), r));
    });
    expectSamePicture(RenderStereoImage(text, grid, style, renderRandom), expected);

    // Red, green, blue from three numbers in that order; a stuck generator does not hang.
    ScriptedRandom fixed{0.5, 0.25, 0.0};
    const QImage one = RandomPattern(fixed, platform::White);
    // 0.5 × 255 = 127.5 truncates to 127, and 0.25 × 255 = 63.75 truncates to 63.
    EXPECT_EQ(platform::fromQRgb(one.pixel(7, 12)), platform::rgb(127, 63, 0));
    ScriptedRandom stuck{0.0};
    // A source stuck at 0.0 always yields black, the back colour. RandomPattern must still return,
    // with no black pixel.
    const QImage avoided = RandomPattern(stuck, platform::Black);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_NE(platform::fromQRgb(avoided.pixel(x, y)), platform::Black);
}

} // namespace
