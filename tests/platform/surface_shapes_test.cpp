// Shapes drawn through the surface: pen and brush colours, the draw modes, the picture box's Box,
// and clipping. GDI's own pixels (gdi-reference) are the expectation wherever they exist.

#include "platform/surface.h"
#include "support/test_paths.h"

#include <QStringList>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using platform::Colour;
using platform::DrawMode;
using platform::FillStyle;
using platform::Surface;

namespace {

constexpr Colour Red = platform::rgb(0xFF, 0, 0);

struct GridRecord {
    QString kind, src;
    int w = 0, h = 0;
    QStringList rows;
};

// Records of the form 'keyword field=value ...' followed by a number of rows given by w and h.
std::vector<GridRecord> loadGrids(const QString& file, const QString& keyword,
                                  const std::function<int(int w, int h)>& rowCount) {
    std::vector<GridRecord> out;
    QStringList lines;
    for (const QString& l : QString::fromLatin1(testsupport::readTestData(file)).split('\n'))
        if (!l.startsWith(';') && !l.isEmpty()) lines.append(l);
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(keyword + ' ')) continue;
        GridRecord r;
        for (const QString& field : lines[i].split(' ', Qt::SkipEmptyParts)) {
            const QString key = field.section('=', 0, 0), value = field.section('=', 1);
            if (key == "kind")
                r.kind = value;
            else if (key == "src")
                r.src = value;
            else if (key == "w")
                r.w = value.toInt();
            else if (key == "h")
                r.h = value.toInt();
        }
        const int n = rowCount(r.w, r.h);
        r.rows = lines.mid(i + 1, n);
        EXPECT_EQ(r.rows.size(), n) << lines[i].toStdString();
        out.push_back(r);
        i += n;
    }
    return out;
}

char letter(Colour c) {
    if (c == platform::White) return '.';
    if (c == platform::Black) return '#';
    if (c == Red) return 'r';
    return '?';
}

// Mismatching pixels between a surface (from its origin) and a character grid.
int differences(const Surface& s, const QStringList& rows) {
    int wrong = 0;
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            wrong += letter(s.GetPixel(x, y)) != rows[y][x].toLatin1();
    return wrong + std::abs(s.height() - int(rows.size()));
}

// Wide pens, invert mode drawn once and twice, polylines and lines: extras.txt drawn through the
// surface's calls at an offset of 3.
TEST(SurfaceShapes, ExtrasMatchGdiThroughTheSurface) {
    const auto records =
        loadGrids("gdi-reference/extras.txt", "extra", [](int, int h) { return h + 6; });
    ASSERT_EQ(records.size(), 72u);
    int matched = 0;
    for (const GridRecord& r : records) {
        Surface s(r.w + 6, r.h + 6);
        s.foreColor = platform::Black;
        const bool invert = r.kind.contains("_not");
        s.drawMode = invert ? DrawMode::Invert : DrawMode::CopyPen;
        s.drawWidth = r.kind.contains("pen3") ? 3 : r.kind.contains("pen2") ? 2 : 1;
        const int w = r.w, h = r.h;
        const std::vector<QPoint> loop{{3, 3}, {3 + w, 3}, {3 + w, 3 + h}, {3, 3 + h}, {3, 3}};
        const int times = r.kind.endsWith("_x2") ? 2 : 1;
        for (int t = 0; t < times; ++t) {
            if (r.kind.startsWith("rect"))
                s.Rectangle(3, 3, 3 + w, 3 + h);
            else if (r.kind.startsWith("poly"))
                s.Polyline(loop);
            else if (r.kind.startsWith("line"))
                s.Line(3, 3, 3 + w, 3 + h);
            else if (r.kind.startsWith("ellipse"))
                s.Ellipse(3, 3, 3 + w, 3 + h);
            else
                ADD_FAILURE() << "unknown kind " << r.kind.toStdString();
        }
        const int wrong = differences(s, r.rows);
        EXPECT_EQ(wrong, 0) << r.kind.toStdString() << " " << w << "x" << h;
        matched += wrong == 0;
    }
    EXPECT_EQ(matched, 72);
}

// Rectangle and FillRect, pen and brush, against rectangles.txt (the null-pen kind has no
// counterpart: a surface's pen is at least one pixel wide).
TEST(SurfaceShapes, RectanglesMatchGdiThroughTheSurface) {
    const auto records =
        loadGrids("gdi-reference/rectangles.txt", "rect", [](int, int h) { return h + 2; });
    ASSERT_EQ(records.size(), 400u);
    int matched = 0, used = 0;
    for (const GridRecord& r : records) {
        if (r.kind == "nullpen") continue;
        ++used;
        Surface s(r.w + 2, r.h + 2);
        s.foreColor = platform::Black;
        s.fillColor = Red;
        s.fillStyle = r.kind == "filled" ? FillStyle::Solid : FillStyle::Transparent;
        if (r.kind == "fillrect")
            s.FillRect(QRect(1, 1, r.w, r.h), Red);
        else
            s.Rectangle(1, 1, 1 + r.w, 1 + r.h);
        const int wrong = differences(s, r.rows);
        EXPECT_EQ(wrong, 0) << r.kind.toStdString() << " " << r.w << "x" << r.h;
        matched += wrong == 0;
    }
    EXPECT_EQ(used, 300);
    EXPECT_EQ(matched, 300);
}

// Filled ellipses: the pen in foreColor, the brush in fillColor (the records GDI drew stably).
TEST(SurfaceShapes, FilledEllipsesMatchGdiThroughTheSurface) {
    const auto records =
        loadGrids("gdi-reference/ellipse_filled.txt", "ellipse", [](int, int h) { return h; });
    ASSERT_EQ(records.size(), 2500u);
    int matched = 0, used = 0;
    for (const GridRecord& r : records) {
        if (r.src != "same") continue;
        ++used;
        Surface s(r.w, r.h);
        s.foreColor = platform::Black;
        s.fillColor = Red;
        s.fillStyle = FillStyle::Solid;
        s.Ellipse(0, 0, r.w, r.h);
        const int wrong = differences(s, r.rows);
        EXPECT_EQ(wrong, 0) << r.w << "x" << r.h;
        matched += wrong == 0;
    }
    EXPECT_EQ(used, 2437);
    EXPECT_EQ(matched, 2437);
}

// A picture box's Line ..., B: both corners included whichever way round they come; BF fills
// with the pen colour, not the fill colour; equal corners give one dot.
TEST(SurfaceShapes, BoxIncludesBothCornersAndFillsWithThePen) {
    for (const auto& [a, b] :
         {std::pair{QPoint(2, 1), QPoint(5, 4)}, std::pair{QPoint(5, 4), QPoint(2, 1)},
          std::pair{QPoint(2, 4), QPoint(5, 1)}}) {
        Surface s(8, 7);
        s.foreColor = platform::Black;
        s.fillColor = Red;
        s.fillStyle = FillStyle::Solid; // must not matter
        s.Box(a.x(), a.y(), b.x(), b.y(), false);
        Surface f(8, 7);
        f.foreColor = platform::Black;
        f.fillColor = Red;
        f.Box(a.x(), a.y(), b.x(), b.y(), true);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool in = x >= 2 && x <= 5 && y >= 1 && y <= 4;
                const bool edge = in && (x == 2 || x == 5 || y == 1 || y == 4);
                EXPECT_EQ(s.GetPixel(x, y), edge ? platform::Black : platform::White)
                    << x << "," << y;
                EXPECT_EQ(f.GetPixel(x, y), in ? platform::Black : platform::White)
                    << x << "," << y;
            }
    }
    Surface dot(4, 4);
    dot.Box(1, 2, 1, 2, false);
    EXPECT_EQ(dot.GetPixel(1, 2), platform::Black);
    dot.Box(3, 0, 3, 0, true);
    EXPECT_EQ(dot.GetPixel(3, 0), platform::Black);
    int black = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            black += dot.GetPixel(x, y) == platform::Black;
    EXPECT_EQ(black, 2);
}

// A wide-pen box is GDI's wide-pen rectangle through the box: the same pixels as extras.txt's
// 3-pixel rectangle one larger.
TEST(SurfaceShapes, WidePenBoxIsTheWidePenRectangle) {
    const auto records =
        loadGrids("gdi-reference/extras.txt", "extra", [](int, int h) { return h + 6; });
    int checked = 0;
    for (const GridRecord& r : records) {
        if (r.kind != "rect_pen3" || r.w < 2 || r.h < 2) continue;
        Surface s(r.w + 6, r.h + 6);
        s.drawWidth = 3;
        s.Box(3, 3, 3 + r.w - 1, 3 + r.h - 1, false);
        EXPECT_EQ(differences(s, r.rows), 0) << r.w << "x" << r.h;
        ++checked;
    }
    EXPECT_EQ(checked, 7);
}

// Invert touches each covered pixel once, so drawing any shape twice restores the picture, and
// the XOR pen in white inverts too.
TEST(SurfaceShapes, InvertAndXorTwiceRestoreAnyPicture) {
    std::mt19937 random(11);
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    const std::vector<std::function<void(Surface&)>> shapes = {
        [](Surface& s) { s.Rectangle(-3, 4, 25, 33); },
        [](Surface& s) { s.Ellipse(5, -2, 38, 20); },
        [](Surface& s) { s.Line(39, 0, 0, 29); },
        [](Surface& s) {
            s.Polyline({{2, 2}, {30, 5}, {12, 25}, {2, 2}});
        },
        [](Surface& s) { s.Box(30, 25, 8, 3, false); },
        [](Surface& s) { s.Box(30, 25, 8, 3, true); },
    };
    for (const DrawMode mode : {DrawMode::Invert, DrawMode::XorPen})
        for (int width : {1, 2, 3})
            for (size_t i = 0; i < shapes.size(); ++i) {
                Surface s;
                s.setImage(picture);
                s.drawMode = mode;
                s.drawWidth = width;
                s.foreColor = platform::White;
                s.fillColor = platform::White;
                s.fillStyle = FillStyle::Solid;
                shapes[i](s);
                EXPECT_NE(s.image(), picture) << "shape " << i;
                int notInverted = 0;
                for (int y = 0; y < 30; ++y)
                    for (int x = 0; x < 40; ++x) {
                        const QRgb now = s.image().pixel(x, y), was = picture.pixel(x, y);
                        notInverted += now != was && now != (0xFF000000u | ~was);
                    }
                EXPECT_EQ(notInverted, 0) << "shape " << i;
                shapes[i](s);
                EXPECT_EQ(s.image(), picture)
                    << "mode " << int(mode) << " width " << width << " shape " << i;
            }
}

// Coordinates anywhere in the int range: what reaches the surface is drawn, nothing crashes.
TEST(SurfaceShapes, FarAndHugeShapesClip) {
    Surface s(12, 9);
    s.fillColor = Red;
    s.fillStyle = FillStyle::Solid;
    s.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); // only brush shows
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(s.GetPixel(x, y), Red);
    s.Box(-1000000, INT_MIN, 5, INT_MAX, true);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(s.GetPixel(x, y), x <= 5 ? platform::Black : Red) << x << "," << y;
    s.Box(-100000, -100000, 100000, 3, false); // only the bottom edge shows, at y = 3
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(s.GetPixel(x, 3), platform::Black);
    EXPECT_EQ(s.GetPixel(8, 2), Red);

    Surface t(12, 9);
    const QImage blank = t.image();
    for (int a : {INT_MIN, -100000, -20, 100000, INT_MAX - 10}) { // wholly outside
        t.Line(a, a, a + 5, a + 5);
        t.Ellipse(a, a, a + 5, a + 9);
        t.Rectangle(a, a, a + 5, a + 5);
        t.Box(a, a, a + 3, a + 3, true);
        t.Polyline({{a, a}, {a + 4, a}});
    }
    EXPECT_EQ(t.image(), blank);
    t.Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    t.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    t.Polyline({{INT_MIN, 0}, {INT_MAX, 0}, {0, INT_MIN}});
    t.drawWidth = 0; // treated as one pixel
    t.Line(-3000, 4, 3000, 4);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(t.GetPixel(x, 4), platform::Black);
    EXPECT_EQ(t.GetPixel(0, 3), platform::White);
}

} // namespace
