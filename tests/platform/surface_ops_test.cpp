// The surface's pixel calls, BitBlt, the overlay and text: each checked against a plain per-pixel
// statement of what the call means, over clipped and degenerate arguments too.

#include "platform/surface.h"

#include <QFontDatabase>
#include <climits>
#include <gtest/gtest.h>
#include <random>

using platform::Colour;
using platform::Rop;
using platform::Surface;

namespace {

constexpr QRgb RgbMask = 0x00FFFFFFu;

Surface noise(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0xFF000000u | (random() & RgbMask));
    Surface s;
    s.setImage(image);
    return s;
}

QRgb combine(Rop rop, QRgb d, QRgb s) {
    switch (rop) {
    case Rop::SrcCopy:
        return s;
    case Rop::SrcAnd:
        return d & s;
    case Rop::SrcInvert:
        return d ^ s;
    case Rop::SrcPaint:
        return d | s;
    case Rop::NotSrcCopy:
        return ~s;
    }
    return 0;
}

// What BitBlt means, pixel by pixel: a destination pixel changes when it lies in the destination
// rectangle and its source pixel lies inside the source.
QImage expectedBlt(const QImage& dst, const QImage& src, long long dx, long long dy, long long w,
                   long long h, long long sx, long long sy, Rop rop) {
    QImage out = dst.copy();
    for (int y = 0; y < dst.height(); ++y)
        for (int x = 0; x < dst.width(); ++x) {
            const long long i = x - dx, j = y - dy;
            if (i < 0 || j < 0 || i >= w || j >= h) continue;
            const long long u = sx + i, v = sy + j;
            if (u < 0 || v < 0 || u >= src.width() || v >= src.height()) continue;
            out.setPixel(x, y,
                         0xFF000000u |
                             (combine(rop, dst.pixel(x, y), src.pixel(int(u), int(v))) & RgbMask));
        }
    return out;
}

TEST(SurfaceBitBlt, EveryRopOverClippedAndDegenerateRectangles) {
    const Surface src = noise(13, 9, 1);
    struct Case {
        int dx, dy, w, h, sx, sy;
    };
    const Case cases[] = {
        {0, 0, 13, 9, 0, 0},    // whole
        {3, 2, 5, 4, 6, 1},     // inside both
        {-4, -3, 10, 8, 0, 0},  // destination hangs over the top left
        {12, 8, 10, 10, 0, 0},  // ... over the bottom right
        {0, 0, 10, 10, -5, -2}, // source hangs over its top left: those pixels stay
        {2, 1, 20, 20, 8, 5},   // source runs out on the right and bottom
        {-100, -100, 300, 300, -100, -100},
        {0, 0, 0, 5, 0, 0}, // zero and negative sizes draw nothing
        {0, 0, 5, 0, 0, 0},
        {0, 0, -5, 5, 5, 0},
        {5, 5, -3, -3, 0, 0},
        {INT_MAX, 0, INT_MAX, 5, 0, 0},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
        {0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
        {-2, -2, INT_MAX, INT_MAX, INT_MAX - 1, 0},
        {1000, 1000, 5, 5, 0, 0},
    };
    const Rop rops[] = {Rop::SrcCopy, Rop::SrcAnd, Rop::SrcInvert, Rop::SrcPaint, Rop::NotSrcCopy};
    int checked = 0;
    for (const Rop rop : rops)
        for (const Case& c : cases) {
            Surface dst = noise(17, 11, 2);
            const QImage want =
                expectedBlt(dst.image(), src.image(), c.dx, c.dy, c.w, c.h, c.sx, c.sy, rop);
            dst.BitBlt(c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, rop);
            EXPECT_EQ(dst.image(), want)
                << "rop " << int(rop) << " case " << c.dx << "," << c.dy << " " << c.w << "x" << c.h
                << " from " << c.sx << "," << c.sy;
            ++checked;
        }
    EXPECT_EQ(checked, 80);
}

// Copying a surface onto itself with overlap reads every pixel before any is overwritten.
TEST(SurfaceBitBlt, OverlappingCopyOntoItself) {
    for (const QPoint shift : {QPoint(1, 1), QPoint(-2, 1), QPoint(3, -2), QPoint(0, 0)}) {
        Surface s = noise(20, 15, 3);
        const QImage before = s.image().copy();
        s.BitBlt(shift.x(), shift.y(), 20, 15, s, 0, 0);
        EXPECT_EQ(s.image(),
                  expectedBlt(before, before, shift.x(), shift.y(), 20, 15, 0, 0, Rop::SrcCopy));
    }
}

TEST(SurfacePixels, ReadsAndWritesClipToTheSurface) {
    Surface s(4, 3, platform::rgb(1, 2, 3));
    EXPECT_EQ(s.width(), 4);
    EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(s.GetPixel(3, 2), platform::rgb(1, 2, 3));
    for (const QPoint p :
         {QPoint(-1, 0), QPoint(0, -1), QPoint(4, 0), QPoint(0, 3), QPoint(INT_MIN, INT_MAX)}) {
        EXPECT_EQ(s.GetPixel(p.x(), p.y()), platform::NoColour);
        s.SetPixelV(p.x(), p.y(), platform::Black); // ignored
    }
    s.SetPixelV(2, 1, platform::rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(s.GetPixel(2, 1), platform::rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(s.image().pixel(2, 1), 0xFF102030u); // 0x00BBGGRR meets Qt's 0xAARRGGBB
    s.SetPixelV(2, 1, platform::TransparentMark);  // a marker is no colour to write
    EXPECT_EQ(s.GetPixel(2, 1), platform::rgb(0x10, 0x20, 0x30));

    s.backColor = platform::rgb(9, 9, 9);
    s.resize(5, 6);
    EXPECT_EQ(s.width(), 5);
    EXPECT_EQ(s.height(), 6);
    EXPECT_EQ(s.GetPixel(4, 5), platform::rgb(9, 9, 9));
    s.resize(-3, 4);
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(s.GetPixel(0, 0), platform::NoColour);
    s.Cls(); // nothing to clear, nothing to crash

    QImage argb(3, 2, QImage::Format_ARGB32);
    argb.fill(qRgba(0x40, 0x50, 0x60, 0xFF));
    s.setImage(argb);
    EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(s.GetPixel(1, 1), platform::rgb(0x40, 0x50, 0x60));
}

TEST(SurfacePixels, FillRectClipsAndIgnoresEmptyRectangles) {
    Surface s(6, 5);
    s.FillRect(QRect(-2, -2, 4, 3), platform::Black);   // covers (0..1, 0)
    s.FillRect(QRect(4, 3, 100, 100), platform::Black); // covers (4..5, 3..4)
    s.FillRect(QRect(2, 2, 0, 3), platform::Black);
    s.FillRect(QRect(2, 2, 2, -1), platform::Black);
    s.FillRect(QRect(QPoint(INT_MAX - 1, 0), QPoint(INT_MAX, 1)), platform::Black);
    s.FillRect(QRect(QPoint(INT_MIN, 2), QPoint(INT_MIN + 5, 2)), platform::Black);
    int black = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool want = (y == 0 && x < 2) || (y >= 3 && x >= 4);
            EXPECT_EQ(s.GetPixel(x, y) == platform::Black, want) << x << "," << y;
            black += s.GetPixel(x, y) == platform::Black;
        }
    EXPECT_EQ(black, 6);
    s.FillRect(QRect(QPoint(INT_MIN, 2), QPoint(INT_MAX, 2)), platform::Black);
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(s.GetPixel(x, 2), platform::Black);
}

// With autoRedraw off drawing goes to a transient copy that the window shows; Refresh and Cls
// throw it away and the picture never sees it. Cls without autoRedraw keeps the picture, as a
// picture box keeps what was drawn persistently.
TEST(SurfaceOverlay, TransientDrawingNeverTouchesThePicture) {
    Surface s(8, 8);
    s.SetPixelV(1, 1, platform::Black); // persistent
    const QImage picture = s.image().copy();
    EXPECT_EQ(&s.displayImage(), &s.image());

    s.autoRedraw = false;
    s.SetPixelV(5, 5, platform::Black);
    s.FillRect(QRect(0, 6, 8, 1), platform::rgb(0, 0, 0xFF));
    EXPECT_EQ(s.image(), picture);
    EXPECT_EQ(platform::fromQRgb(s.displayImage().pixel(5, 5)), platform::Black);
    EXPECT_EQ(platform::fromQRgb(s.displayImage().pixel(1, 1)), platform::Black);
    EXPECT_EQ(s.GetPixel(5, 5), platform::Black); // reads see what the window shows

    s.Refresh();
    EXPECT_EQ(s.displayImage(), picture);
    EXPECT_EQ(s.GetPixel(5, 5), platform::White);

    s.SetPixelV(6, 6, platform::Black);
    s.Cls();
    EXPECT_EQ(s.displayImage(), picture);
    EXPECT_EQ(s.image(), picture);

    // Persistent drawing repaints the window from the picture, so the overlay goes.
    s.SetPixelV(6, 6, platform::Black);
    s.autoRedraw = true;
    EXPECT_EQ(s.GetPixel(6, 6), platform::White);
    s.SetPixelV(0, 0, platform::Black);
    EXPECT_EQ(&s.displayImage(), &s.image());
    EXPECT_EQ(platform::fromQRgb(s.displayImage().pixel(6, 6)), platform::White);

    s.backColor = platform::rgb(7, 8, 9);
    s.Cls();
    EXPECT_EQ(s.GetPixel(1, 1), platform::rgb(7, 8, 9));
    EXPECT_EQ(s.GetPixel(0, 0), platform::rgb(7, 8, 9));
}

TEST(SurfaceOverlay, BlitsToAndFromAnOverlaySurface) {
    Surface src = noise(6, 6, 4);
    Surface dst(6, 6);
    dst.autoRedraw = false;
    dst.BitBlt(0, 0, 6, 6, src, 0, 0);
    EXPECT_EQ(dst.displayImage(), src.image());
    EXPECT_EQ(dst.image().pixel(3, 3) & RgbMask, RgbMask); // the picture is still white
    // A blit out of a surface without autoRedraw takes what its window shows.
    Surface copy(6, 6);
    copy.BitBlt(0, 0, 6, 6, dst, 0, 0);
    EXPECT_EQ(copy.image(), src.image());
}

class SurfaceText : public testing::Test {
protected:
    void SetUp() override {
        if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
            GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    static Surface textSurface() {
        Surface s(220, 60, platform::rgb(0xFF, 0xFF, 0xF0));
        s.font = QFont(QStringLiteral("DejaVu Sans"));
        s.font.setPixelSize(26);
        s.foreColor = platform::rgb(0x20, 0x40, 0xC0);
        return s;
    }
};

// At this size an anti-aliased glyph has dozens of blended edge pixels; we draw none.
TEST_F(SurfaceText, DrawsOnlyTheTextColourWithoutBlendedEdges) {
    Surface s = textSurface();
    s.TextOut(4, 6, QStringLiteral("Wavy Oxo 3D"));
    int ink = 0, other = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const Colour c = s.GetPixel(x, y);
            if (c == s.foreColor)
                ++ink;
            else if (c != s.backColor)
                ++other;
        }
    EXPECT_GT(ink, 150);
    EXPECT_EQ(other, 0);
    // The ink lies inside the text cell the metrics describe.
    const int w = s.TextWidth(QStringLiteral("Wavy Oxo 3D"));
    const int h = s.TextHeight(QStringLiteral("Wavy Oxo 3D"));
    EXPECT_GT(w, 100);
    EXPECT_GE(h, 26);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.GetPixel(x, y) == s.foreColor) {
                ASSERT_GE(x, 4 - 2);
                ASSERT_LT(x, 4 + w + 2);
                ASSERT_GE(y, 6);
                ASSERT_LT(y, 6 + h);
            }
}

TEST_F(SurfaceText, OpaqueTextFillsItsCellAndLinesStack) {
    Surface s = textSurface();
    s.Cls();
    s.backColor = platform::rgb(0x00, 0x80, 0x00);
    s.fontTransparent = false;
    const QString text = QStringLiteral("ab");
    s.TextOut(10, 5, text);
    const int w = s.TextWidth(text), h = s.TextHeight(text);
    int cell = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const bool inCell = x >= 10 && x < 10 + w && y >= 5 && y < 5 + h;
            const Colour c = s.GetPixel(x, y);
            if (inCell)
                cell += c == s.backColor || c == s.foreColor;
            else
                ASSERT_EQ(c, platform::rgb(0xFF, 0xFF, 0xF0)) << x << "," << y;
        }
    EXPECT_EQ(cell, w * h);
    EXPECT_EQ(s.TextHeight(QStringLiteral("a\nb")), 2 * h);
    EXPECT_EQ(s.TextWidth(QStringLiteral("a\nab")), w);
    s.TextOut(-500, INT_MAX - 5, text); // far off: nothing, no crash
    s.TextOut(0, 0, QString());
}

} // namespace
