// The 3D text picture: solid, gradient and texture layers, the outline, the background modes.

#include "glyphor_fixture.h"
#include "text3d/fills.h"
#include "text3d/render_text.h"
#include "text3d/transparent_blit.h"

#include <QFontMetrics>
#include <random>
#include <set>

using namespace glyphortest;
using glyphor::LogoPicture;
using glyphor::RenderText;

namespace {

// Three colours far apart from each other and from black and white, so each pixel's colour tells
// which layer or background drew it.
const Colour Face = platform::rgb(200, 30, 40);
const Colour Rim = platform::rgb(20, 160, 60);
const Colour Back = platform::rgb(30, 60, 220);

TEST(RenderText, SolidFaceIsTheTextInItsColourCentredOnTheBackground) {
    LogoPicture logo = smallLogo();
    logo.layer[0].ChkCol = true;
    logo.layer[0].CmdSolCol = Face;
    logo.Pic[1].backColor = Back;
    RenderText(logo);

    // The mask draws the text in black on white the way the renderer places it; the face must
    // cover exactly its ink.
    const QImage mask = glyphMask(logo);
    const QImage expected = picture(logo.width(), logo.height(),
                                    [&](int x, int y) { return ink(mask, x, y) ? Face : Back; });
    EXPECT_EQ(firstDifference(logo.Pic[1].image(), expected), "");

    // Drawn without anti-aliasing, centred by the text's advance and cell height.
    std::set<Colour> colours;
    int inked = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            colours.insert(at(logo.Pic[1].image(), x, y));
            inked += ink(mask, x, y);
        }
    // Only two colours anywhere in the picture means no blended edge pixels were drawn.
    EXPECT_EQ(colours, (std::set<Colour>{Face, Back}));
    EXPECT_GT(inked, 200);
    const QFontMetrics metrics(pinnedFont());
    // The origin is the rounded centre: half of what is left of the width 120 and the height 64
    // after the advance and the cell height, with halves going to the even neighbour.
    EXPECT_EQ(glyphor::textOrigin(logo.Pic[1], logo.text),
              QPoint(int(std::nearbyint((120 - metrics.horizontalAdvance("Hx")) / 2.0)),
                     int(std::nearbyint((64 - metrics.height()) / 2.0))));
}

// A white solid face is drawn as white, unlike white gradient steps and unprepared white texels
// below, which let the background through.
TEST(RenderText, SolidWhiteTextIsDrawn) {
    LogoPicture logo = smallLogo();
    logo.layer[0].ChkCol = true;
    logo.layer[0].CmdSolCol = platform::White;
    logo.Pic[1].backColor = Back;
    RenderText(logo);
    const QImage mask = glyphMask(logo);
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            ASSERT_EQ(at(logo.Pic[1].image(), x, y), ink(mask, x, y) ? platform::White : Back);
}

TEST(RenderText, EmptyTextLeavesTheLastPicture) {
    LogoPicture logo = smallLogo();
    logo.layer[0].ChkCol = true;
    RenderText(logo);
    // The first render, with the default back colour, is the reference; copy() detaches it from
    // the surface.
    const QImage before = logo.Pic[1].image().copy();
    logo.text.clear();
    logo.Pic[1].backColor = Back;
    // With no text the second render leaves the picture, so the new back colour never shows.
    RenderText(logo);
    EXPECT_EQ(firstDifference(logo.Pic[1].image(), before), "");
}

// A gradient's colour at a pixel, from the formula: colour 2 at the near edge of the text's
// extent, stepping towards colour 1.
Colour gradientAt(int p, double len, double size, Colour c1, Colour c2) {
    // off is half the space the text leaves and i counts pixels from its rounded start; each
    // channel moves from c2 by (c1 - c2) / len per pixel, rounded and clamped to 0..255. From
    // white to blue 254 over len 100: i = 49 gives 254.51, rounded to 255, and i = 50 gives 254.5,
    // rounded to even 254.
    const double off = (size - len) / 2;
    const double i = p - std::nearbyint(off);
    auto ch = [&](int a, int b) {
        return std::clamp(int(std::nearbyint(b + i * ((a - b) / len))), 0, 255);
    };
    return platform::rgb(ch(platform::red(c1), platform::red(c2)),
                         ch(platform::green(c1), platform::green(c2)),
                         ch(platform::blue(c1), platform::blue(c2)));
}

// passesWhite says whether more than 50 glyph pixels should come out pure white and so show the
// background.
struct GradientCase {
    const char* name;
    int style;
    Colour c1, c2;
    bool passesWhite;
};

class GradientFace : public testing::TestWithParam<GradientCase> {};

TEST_P(GradientFace, FillsTheGlyphsAndWhiteStepsShowTheBackground) {
    const GradientCase& c = GetParam();
    LogoPicture logo = smallLogo(QStringLiteral("HHHH"), 140, 70);
    logo.layer[0].ChkGrad = true;
    logo.layer[0].CboGrStyle = c.style;
    logo.layer[0].CmdGrCol1 = c.c1;
    logo.layer[0].CmdGrCol2 = c.c2;
    logo.Pic[1].backColor = Back;
    RenderText(logo);

    // Horizontal runs along x over the text's width; the other style here runs along y over its
    // height.
    const bool across = c.style == glyphor::Horizontal;
    const double len =
        across ? logo.Pic[0].TextWidth(logo.text) : logo.Pic[0].TextHeight(logo.text);
    const QImage mask = glyphMask(logo);
    int transparent = 0, filled = 0;
    const QImage expected = picture(logo.width(), logo.height(), [&](int x, int y) {
        // Off the glyphs the background shows; on them a pure white step shows it too, and every
        // other step shows its own colour.
        if (!ink(mask, x, y)) return Back;
        const Colour colour =
            gradientAt(across ? x : y, len, across ? logo.width() : logo.height(), c.c1, c.c2);
        (colour == platform::White ? transparent : filled)++;
        return colour == platform::White ? Back : colour;
    });
    EXPECT_EQ(firstDifference(logo.Pic[1].image(), expected), "");
    // Both counts cover glyph pixels only, so enough of each kind must appear for the comparison
    // to mean something.
    EXPECT_GT(filled, 50);
    EXPECT_EQ(transparent > 50, c.passesWhite);
}

// From white to (255, 255, 254): the first half of the text rounds to pure white.
INSTANTIATE_TEST_SUITE_P(
    Styles, GradientFace,
    testing::Values(GradientCase{"HorizontalThroughWhite", glyphor::Horizontal,
                                 platform::rgb(255, 255, 254), platform::White, true},
                    GradientCase{"VertikalThroughWhite", glyphor::Vertikal,
                                 platform::rgb(255, 255, 254), platform::White, true},
                    GradientCase{"HorizontalColours", glyphor::Horizontal, platform::rgb(0, 0, 0),
                                 platform::rgb(10, 200, 90), false},
                    GradientCase{"VertikalColours", glyphor::Vertikal, platform::rgb(250, 3, 0),
                                 platform::rgb(10, 200, 90), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawGradient, CircularHasColourOneAtTheCentreAndDarkensOutwards) {
    // Eight letters on 200 x 60 with only layer 0's fill surface Pic[2] drawn; the test expects
    // colour 1 at (100, 30), the middle of the picture.
    LogoPicture logo = smallLogo(QStringLiteral("HHHHHHHH"), 200, 60);
    logo.layer[0].CboGrStyle = glyphor::Circular;
    logo.layer[0].CmdGrCol1 = platform::rgb(250, 250, 250);
    logo.layer[0].CmdGrCol2 = platform::rgb(10, 10, 10);
    glyphor::DrawGradient(logo, 0);
    const QImage fill = logo.Pic[2].image();
    // The loop may stop one disc short of radius 0: the centre is within a step of colour 1.
    const double len = logo.Pic[0].TextWidth(logo.text);
    // Colour 1 to colour 2 spans 240 red levels over len pixels, so the tolerance is one step of
    // 240 / len plus rounding.
    EXPECT_NEAR(platform::red(at(fill, 100, 30)), 250, 240 / len + 0.5);
    // Moving right from the centre, red never rises and stays within 2.5 of 250 - (x - 100) x 240
    // / len.
    for (int x = 101; x < 200; ++x) {
        EXPECT_LE(platform::red(at(fill, x, 30)), platform::red(at(fill, x - 1, 30)));
        const double expected = 250 - (x - 100) * 240 / len;
        EXPECT_NEAR(platform::red(at(fill, x, 30)), expected, 2.5) << x;
    }
}

// With equal colours, every pixel on row 10 from the rounded text start off to 120 - off is Rim,
// and the margins stay white.
TEST(DrawGradient, EqualColoursGiveASolidFill) {
    LogoPicture logo = smallLogo();
    logo.layer[0].CboGrStyle = glyphor::Horizontal;
    logo.layer[0].CmdGrCol1 = logo.layer[0].CmdGrCol2 = Rim;
    glyphor::DrawGradient(logo, 0);
    const int off = int(std::nearbyint((120 - logo.Pic[0].TextWidth(logo.text)) / 2.0));
    for (int x = 0; x < 120; ++x)
        EXPECT_EQ(at(logo.Pic[2].image(), x, 10),
                  x >= off && x <= 120 - off ? Rim : platform::White)
            << x;
}

class Outline : public testing::TestWithParam<int> {};

TEST_P(Outline, IsEightShiftedCopiesBehindTheFace) {
    const int b = GetParam();
    LogoPicture logo = smallLogo(QStringLiteral("Hi"), 140, 80);
    logo.ChkBorder = true;
    logo.borderSize = b;
    logo.layer[0].ChkCol = true;
    logo.layer[0].CmdSolCol = Face;
    logo.layer[1].ChkCol = true;
    logo.layer[1].CmdSolCol = Rim;
    logo.Pic[1].backColor = Back;
    RenderText(logo);

    const QImage face = glyphMask(logo);
    std::vector<QImage> copies;
    // One mask per entry of OutlineDirections, each shifted by b pixels in that direction.
    for (const QPoint& d : glyphor::OutlineDirections)
        copies.push_back(glyphMask(logo, d * b));
    // The face is painted over the shifted copies, and where neither has ink the background shows.
    const QImage expected = picture(logo.width(), logo.height(), [&](int x, int y) {
        if (ink(face, x, y)) return Face;
        for (const QImage& copy : copies)
            if (ink(copy, x, y)) return Rim;
        return Back;
    });
    EXPECT_EQ(firstDifference(logo.Pic[1].image(), expected), "");

    // The outline reaches exactly b pixels beyond the face on every side.
    QRect faceBox, allBox;
    // Bounding boxes of the face pixels and of everything that is not background; growing the
    // first by b on each side must give the second.
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const Colour c = at(logo.Pic[1].image(), x, y);
            if (c == Face) faceBox |= QRect(x, y, 1, 1);
            if (c != Back) allBox |= QRect(x, y, 1, 1);
        }
    EXPECT_EQ(allBox, faceBox.adjusted(-b, -b, b, b));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Outline, testing::Values(1, 2, 5, 8));

// Layer 1 gets only a 3 x 2 texture, so the outline takes the texture while layer 0 keeps a solid
// face.
TEST(RenderText, TextureOutlineShowsOnlyAroundASolidFace) {
    LogoPicture logo = smallLogo(QStringLiteral("Hi"), 140, 80);
    logo.ChkBorder = true;
    logo.borderSize = 3;
    logo.layer[0].ChkCol = true;
    logo.layer[0].CmdSolCol = Face;
    logo.PicTexture[1].setImage(
        picture(3, 2, [](int x, int y) { return platform::rgb(x * 60, y * 90, 7); }));
    logo.Pic[1].backColor = Back;
    RenderText(logo);
    const QImage face = glyphMask(logo);
    int textured = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const Colour c = at(logo.Pic[1].image(), x, y);
            if (ink(face, x, y))
                ASSERT_EQ(c, Face);
            else if (c != Back) {
                // The texture tiles from the picture's top-left, not from the glyph, so the texel
                // is (x mod 3, y mod 2).
                ASSERT_EQ(c, platform::rgb((x % 3) * 60, (y % 2) * 90, 7)) << x << "," << y;
                ++textured;
            }
        }
    EXPECT_GT(textured, 100);
}

// A texture with pure white texels in a known pattern.
QImage spottedTexture() {
    // Pure white where (x + y) mod 3 is 0, otherwise a colour that varies with the place.
    return picture(4, 4, [](int x, int y) {
        return (x + y) % 3 == 0 ? platform::White : platform::rgb(90, 20 * x, 30 * y);
    });
}

// The expected texel for any picture pixel, tiling the 4 x 4 texture and putting the given colour
// where the texel is white.
Colour texel(int x, int y, Colour white) {
    return (x % 4 + y % 4) % 3 == 0 ? white : platform::rgb(90, 20 * (x % 4), 30 * (y % 4));
}

TEST(Texture, PreparedWhiteSurvivesAsNearWhite) {
    for (const bool prepared : {false, true}) {
        LogoPicture logo = smallLogo();
        logo.PicTexture[0].setImage(spottedTexture());
        // Without preparation, white texels show the background; after PrepareTexture they come
        // out as (254, 255, 255), drawn like any other colour.
        if (prepared) glyphor::PrepareTexture(logo, 0);
        // Preparation must leave the texture at 4 pixels wide and give the fill surface back the
        // picture's size and a white back colour.
        EXPECT_EQ(logo.PicTexture[0].width(), 4);
        EXPECT_EQ(logo.Pic[2].width(), logo.width()); // the fill surface has its size back
        EXPECT_EQ(logo.Pic[2].backColor, platform::White);
        logo.Pic[1].backColor = Back;
        RenderText(logo);
        const QImage mask = glyphMask(logo);
        const QImage expected = picture(logo.width(), logo.height(), [&](int x, int y) {
            if (!ink(mask, x, y)) return Back;
            return texel(x, y, prepared ? platform::rgb(254, 255, 255) : Back);
        });
        EXPECT_EQ(firstDifference(logo.Pic[1].image(), expected), "") << "prepared " << prepared;
    }
}

TEST(Texture, WithoutPixelsFillsNothing) {
    LogoPicture logo = smallLogo();
    logo.Pic[1].backColor = Back;
    // No texture is set, so preparation has nothing to work on.
    glyphor::PrepareTexture(logo, 0); // a failed load leaves the texture empty
    RenderText(logo);
    // The fill surface stays white, so the face is wholly transparent.
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            ASSERT_EQ(at(logo.Pic[1].image(), x, y), Back);
}

// 23 = 4 x 5 + 3 and 21 = 5 x 4 + 1, so the last column of tiles shows only texel columns 0 to 2
// and the last row only texel row 0.
TEST(Texture, TilesFromTheTopLeftAndTheLastTileIsCut) {
    LogoPicture logo = smallLogo(QStringLiteral("H"), 23, 21);
    logo.PicTexture[0].setImage(
        picture(5, 4, [](int x, int y) { return platform::rgb(x * 50, y * 60, 1); }));
    glyphor::TileTexture(logo, 0);
    const QImage expected =
        picture(23, 21, [](int x, int y) { return platform::rgb((x % 5) * 50, (y % 4) * 60, 1); });
    EXPECT_EQ(firstDifference(logo.Pic[2].image(), expected), "");
}

TEST(Texture, OnePixelFillsTheWholeLayer) {
    LogoPicture logo = smallLogo();
    // A 1 x 1 texture repeats over every pixel, so the face is plain Rim.
    logo.PicTexture[0].setImage(picture(1, 1, [](int, int) { return Rim; }));
    logo.Pic[1].backColor = Back;
    RenderText(logo);
    const QImage mask = glyphMask(logo);
    const QImage expected = picture(logo.width(), logo.height(),
                                    [&](int x, int y) { return ink(mask, x, y) ? Rim : Back; });
    EXPECT_EQ(firstDifference(logo.Pic[1].image(), expected), "");
}

// Background modes: a picture of recognisable pixels under a text that draws nothing.
QImage backPicture(int w, int h) {
    // Red and green step by 4 from 3, so every pixel of the pictures used here differs and
    // stretched, cut or halved pixels can be told apart.
    return picture(w, h, [](int x, int y) { return platform::rgb(x * 4 + 3, y * 4 + 3, 99); });
}

struct BackgroundCase {
    const char* name;
    // bw and bh are the background picture's size; tile, stretch and shrink set the three
    // background checkboxes.
    int bw, bh;
    bool tile, stretch, shrink;
    std::function<Colour(int, int)> expected; // on a 20 x 12 image
};

class Background : public testing::TestWithParam<BackgroundCase> {};

TEST_P(Background, PaintsThePictureInItsMode) {
    const BackgroundCase& c = GetParam();
    // A single space draws no ink, so every pixel is background picture or back colour.
    LogoPicture logo = smallLogo(QStringLiteral(" "), 20, 12);
    logo.layer[0].ChkCol = true;
    logo.Pic[1].backColor = Back;
    logo.Pic[3].setImage(backPicture(c.bw, c.bh));
    logo.BackgroundSet = true;
    logo.ChkTile = c.tile;
    logo.ChkStretch = c.stretch;
    logo.ChkShrink = c.shrink;
    RenderText(logo);
    EXPECT_EQ(firstDifference(logo.Pic[1].image(), picture(20, 12, c.expected)), "");
}

Colour backAt(int x, int y) {
    return platform::rgb(x * 4 + 3, y * 4 + 3, 99);
}
// The AND of the 2 x 2 block a halving combines.
Colour halved(int x, int y) {
    // Packed colours AND per channel; halved(0, 0) combines (3, 3), (7, 3), (3, 7) and (7, 7), all
    // with blue 99, giving rgb(3, 3, 99).
    return backAt(2 * x, 2 * y) & backAt(2 * x + 1, 2 * y) & backAt(2 * x, 2 * y + 1) &
           backAt(2 * x + 1, 2 * y + 1);
}

// Tile wins over both other flags; stretch doubles 10 x 6 by repeating pixels and cuts 40 x 30 at
// the top-left; shrink leaves smaller pictures and halves 40 x 24, as both flags together also do.
INSTANTIATE_TEST_SUITE_P(
    Modes, Background,
    testing::Values(
        BackgroundCase{"PlainSmallLeavesTheBackColour", 7, 5, false, false, false,
                       [](int x, int y) { return x < 7 && y < 5 ? backAt(x, y) : Back; }},
        BackgroundCase{"TileRepeatsFromTheCorner", 7, 5, true, true, true,
                       [](int x, int y) { return backAt(x % 7, y % 5); }},
        BackgroundCase{"StretchEnlargesByRepeating", 10, 6, false, true, false,
                       [](int x, int y) { return backAt(x / 2, y / 2); }},
        BackgroundCase{"StretchCutsALargerPicture", 40, 30, false, true, false,
                       [](int x, int y) { return backAt(x, y); }},
        BackgroundCase{"ShrinkKeepsASmallerPicture", 7, 5, false, false, true,
                       [](int x, int y) { return x < 7 && y < 5 ? backAt(x, y) : Back; }},
        BackgroundCase{"ShrinkAndsDroppedPixels", 40, 24, false, false, true, halved},
        BackgroundCase{"BothFitTheWholePicture", 40, 24, false, true, true, halved},
        BackgroundCase{"OnePixelStretchedEverywhere", 1, 1, false, true, false,
                       [](int, int) { return backAt(0, 0); }},
        BackgroundCase{"OnePixelTiledEverywhere", 1, 1, true, false, false,
                       [](int, int) { return backAt(0, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransparentBlit, CopiesOneMoreColumnAndRowAndKeepsKeyedPixels) {
    platform::Surface dest(6, 5, Back);
    const platform::Surface back(6, 5, Rim);
    platform::Surface src;
    src.setImage(picture(4, 4, [](int x, int y) {
        return x == 1 && y == 1 ? platform::White : platform::rgb(x, y, 50);
    }));
    // The rectangle {0, 0, 2, 2} yields a 3 x 3 block placed at (1, 1); the source's white pixel
    // at (1, 1) lands on (2, 2) and shows the back surface's Rim there instead.
    glyphor::TransparentBlit(dest, back, src, {0, 0, 2, 2}, 1, 1, platform::White);
    const QImage expected = picture(6, 5, [](int x, int y) {
        if (x < 1 || y < 1 || x > 3 || y > 3) return Back; // a 3 x 3 block at (1, 1)
        if (x == 2 && y == 2) return Rim;
        return platform::rgb(x - 1, y - 1, 50);
    });
    EXPECT_EQ(firstDifference(dest.image(), expected), "");
}

TEST(RenderText, LongTextFinishesInEveryFillMode) {
    // Ten thousand characters: far wider than the picture; every mode must still draw.
    for (int mode = 0; mode < 4; ++mode) {
        // Ten thousand W in the pinned font are far wider than 704 pixels; modes 0 to 2 give both
        // layers a gradient of style mode, and mode 3 turns the gradients off.
        LogoPicture logo = smallLogo(QString(10000, QLatin1Char('W')), 704, 156);
        logo.ChkBorder = true;
        logo.layer[0].ChkGrad = mode < 3;
        logo.layer[0].CboGrStyle = mode;
        logo.layer[1].ChkGrad = mode < 3;
        logo.layer[1].CboGrStyle = mode;
        logo.PicTexture[0].setImage(spottedTexture());
        RenderText(logo);
        int drawn = 0;
        // Row 78 is the middle row of the 156-row picture; more than 50 non-white pixels there
        // show the mode drew something.
        for (int x = 0; x < logo.width(); ++x)
            drawn += at(logo.Pic[1].image(), x, 78) != platform::White;
        EXPECT_GT(drawn, 50) << mode;
    }
}

} // namespace

namespace {

// Random settings of every kind: each render finishes, the surfaces keep their size, and the
// same settings draw the same picture again (nothing leaks from one render into the next).
TEST(RenderText, RandomSettingsRenderTheSamePictureTwice) {
    // Seed 2024 makes the 60 rounds repeat from run to run; the texts cover a space, CJK
    // characters, a right-to-left override, a 300-character run and a tab.
    std::mt19937 rng(2024);
    const QString texts[] = {QStringLiteral("Hx"),           QStringLiteral(" "),
                             QStringLiteral("图标"),         QStringLiteral("\u202Eabc"),
                             QString(300, QLatin1Char('m')), QStringLiteral("a\tb")};
    for (int round = 0; round < 60; ++round) {
        LogoPicture logo = smallLogo(texts[rng() % 6], 20 + int(rng() % 180), 20 + int(rng() % 90));
        logo.ChkBorder = rng() % 2;
        logo.borderSize = 1 + int(rng() % 8);
        // Per layer, mode 0 picks the solid colour, 1 the gradient and 2 neither; all colours are
        // drawn every time, so the random sequence does not depend on the mode.
        for (glyphor::LayerFill& fill : logo.layer) {
            const int mode = int(rng() % 3);
            fill.ChkCol = mode == 0;
            fill.ChkGrad = mode == 1;
            fill.CboGrStyle = int(rng() % 3);
            fill.CmdGrCol1 = Colour(rng() & 0xFFFFFF);
            fill.CmdGrCol2 = Colour(rng() & 0xFFFFFF);
            fill.CmdSolCol = Colour(rng() & 0xFFFFFF);
        }
        // In half the rounds one of the two layers gets a small random texture.
        if (rng() % 2)
            logo.PicTexture[rng() % 2].setImage(
                picture(1 + int(rng() % 9), 1 + int(rng() % 9),
                        [&](int, int) { return Colour(rng() & 0xFFFFFF); }));
        // In half the rounds a background of up to 300 x 300 is set, with random tile, stretch and
        // shrink flags.
        if (rng() % 2) {
            logo.Pic[3].setImage(picture(1 + int(rng() % 300), 1 + int(rng() % 300),
                                         [](int x, int y) { return platform::rgb(x, y, x ^ y); }));
            logo.BackgroundSet = true;
            logo.ChkTile = rng() % 2;
            logo.ChkStretch = rng() % 2;
            logo.ChkShrink = rng() % 2;
        }
        logo.Pic[1].backColor = Colour(rng() & 0xFFFFFF);
        RenderText(logo);
        // copy() keeps the second render from reaching the reference through shared image data.
        const QImage first = logo.Pic[1].image().copy();
        RenderText(logo);
        ASSERT_EQ(firstDifference(logo.Pic[1].image(), first), "") << "round " << round;
        // The fill surface Pic[2] must also end up at the picture's size after a render.
        ASSERT_EQ(logo.Pic[2].image().size(), first.size());
    }
}

} // namespace
