// ExtFloodFill(FLOODFILLSURFACE) against GDI's own output (gdi-reference/floodfill.txt), plus
// areas far larger than any recursion could survive.

#include "platform/surface.h"
#include "support/test_paths.h"

#include <QStringList>
#include <gtest/gtest.h>

using platform::Colour;
using platform::Surface;

namespace {

constexpr Colour Red = platform::rgb(0xFF, 0, 0);
constexpr Colour Blue = platform::rgb(0, 0, 0xFF);

// Fields from a `floodfill` header; -1 and NoColour stand for keys the header lacks. before and
// after are the grids around the call.
struct Record {
    int id = -1, w = 0, h = 0, seedX = 0, seedY = 0, ret = -1, changed = -1;
    Colour crColor = platform::NoColour;
    QStringList before, after;
};

// An unknown grid character adds a failure and returns NoColour, which then counts as a wrong
// pixel.
Colour colourOf(QChar c) {
    switch (c.toLatin1()) {
    case '.':
        return platform::White;
    case '#':
        return platform::Black;
    case 'b':
        return Blue;
    case 'r':
        return Red;
    default:
        ADD_FAILURE() << "unknown pixel " << c.toLatin1();
        return platform::NoColour;
    }
}

// After comments and blanks are dropped, each header is followed by "before", h rows, "after" and
// h rows. A malformed record is reported and skipped, and the scan goes on from the next line.
std::vector<Record> load() {
    std::vector<Record> records;
    QStringList lines;
    for (const QString& l :
         QString::fromLatin1(testsupport::readTestData("gdi-reference/floodfill.txt")).split('\n'))
        if (!l.startsWith(';') && !l.isEmpty()) lines.append(l);
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QLatin1String("floodfill "))) continue;
        Record r;
        for (const QString& field : lines[i].split(' ', Qt::SkipEmptyParts)) {
            const QString key = field.section('=', 0, 0), value = field.section('=', 1);
            if (key == "id")
                r.id = value.toInt();
            else if (key == "w")
                r.w = value.toInt();
            else if (key == "h")
                r.h = value.toInt();
            else if (key == "ret")
                r.ret = value.toInt();
            else if (key == "changed")
                r.changed = value.toInt();
            else if (key == "seed")
                r.seedX = value.section(',', 0, 0).toInt(), r.seedY = value.section(',', 1).toInt();
            else if (key == "crColor") {
                const unsigned v = value.toUInt(nullptr, 16);
                r.crColor = platform::rgb(int(v >> 16), int(v >> 8), int(v));
            }
        }
        if (i + 2 + 2 * r.h >= lines.size() + 1 || lines[i + 1] != "before" ||
            lines[i + 2 + r.h] != "after") {
            ADD_FAILURE() << "malformed record " << r.id;
            continue;
        }
        // The before rows start right after the "before" marker. The after rows start one line
        // past the "after" marker, which sits h lines after the first row.
        r.before = lines.mid(i + 2, r.h);
        r.after = lines.mid(i + 3 + r.h, r.h);
        records.push_back(r);
        i += 2 + 2 * r.h;
    }
    return records;
}

Surface paint(const QStringList& rows, int w, int h) {
    // Each pixel is then set from its grid character, so rows must be at least w characters long.
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixelV(x, y, colourOf(rows[y][x]));
    return s;
}

TEST(SurfaceFloodFill, EveryRecordMatchesGdi) {
    const std::vector<Record> records = load();
    ASSERT_EQ(records.size(), 24u);
    int matched = 0, refused = 0;
    for (const Record& r : records) {
        ASSERT_EQ(r.before.size(), r.h);
        Surface s = paint(r.before, r.w, r.h);
        // The test expects the brush colour to fill even with a transparent fill style.
        s.fillColor = Red;
        s.fillStyle = platform::FillStyle::Transparent; // the brush colour fills regardless
        // FLOODFILLSURFACE fills the area joined to the seed that has crColor. changed is counted
        // from the reference grids alone and checks the data, while wrong checks this surface.
        const bool ret = s.ExtFloodFill(r.seedX, r.seedY, r.crColor);
        EXPECT_EQ(ret, r.ret == 1) << "record " << r.id;
        int wrong = 0, changed = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                wrong += s.GetPixel(x, y) != colourOf(r.after[y][x]);
                changed += r.before[y][x] != r.after[y][x];
            }
        EXPECT_EQ(changed, r.changed) << "record " << r.id;
        EXPECT_EQ(wrong, 0) << "record " << r.id;
        matched += wrong == 0 && ret == (r.ret == 1);
        refused += r.ret == 0;
    }
    EXPECT_EQ(matched, 24);
    EXPECT_EQ(refused, 2); // the two calls that name a colour other than the seed's
}

// A serpentine of one-pixel corridors is the worst case for a fill that recurses per pixel or
// per run; the whole corridor must fill, and nothing behind the walls.
TEST(SurfaceFloodFill, HugeAreasAndLongCorridorsFillWithoutRecursion) {
    // 2000×1500 is 3 million pixels, filled from the bottom-right corner and sampled every 37 rows
    // and 41 columns.
    Surface open(2000, 1500);
    open.fillColor = Blue;
    ASSERT_TRUE(open.ExtFloodFill(1999, 1499, platform::White));
    for (int y = 0; y < 1500; y += 37)
        for (int x = 0; x < 2000; x += 41)
            ASSERT_EQ(open.GetPixel(x, y), Blue);

    // Odd rows are black walls with one white gap: at the right end when y % 4 == 1 (1, 5, 9…) and
    // at the left when y % 4 == 3. The 201 even rows thus join into one serpentine path.
    constexpr int N = 401;
    Surface maze(N, N);
    for (int y = 1; y < N; y += 2) {
        maze.FillRect(QRect(0, y, N, 1), platform::Black);
        maze.SetPixelV(y % 4 == 1 ? N - 1 : 0, y, platform::White); // the gap alternates
    }
    maze.fillColor = Red;
    ASSERT_TRUE(maze.ExtFloodFill(0, 0, platform::White));
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Mirrors the gap rule used to build the maze, so the gap pixels count as corridor and
            // must turn red.
            const bool wall = y % 2 == 1 && x != (y % 4 == 1 ? N - 1 : 0);
            ASSERT_EQ(maze.GetPixel(x, y), wall ? platform::Black : Red) << x << "," << y;
        }
}

// A seed at x -1, at x 6 or y 4 (one past the surface), a crColor that is not the seed's, NoColour
// and an empty surface each return false and change nothing. When the fill colour already equals
// the area's, the call succeeds without changing a pixel.
TEST(SurfaceFloodFill, RefusalsChangeNothing) {
    Surface s(6, 4);
    s.fillColor = Red;
    s.SetPixelV(2, 2, Blue);
    const QImage before = s.image();
    EXPECT_FALSE(s.ExtFloodFill(-1, 0, platform::White));
    EXPECT_FALSE(s.ExtFloodFill(6, 0, platform::White));
    EXPECT_FALSE(s.ExtFloodFill(0, 4, platform::White));
    EXPECT_FALSE(s.ExtFloodFill(0, 0, Blue)); // not the seed's colour
    EXPECT_FALSE(s.ExtFloodFill(0, 0, platform::NoColour));
    EXPECT_EQ(s.image(), before);
    s.fillColor = platform::White; // already the brush colour
    EXPECT_TRUE(s.ExtFloodFill(0, 0, platform::White));
    EXPECT_EQ(s.image(), before);
    Surface none;
    EXPECT_FALSE(none.ExtFloodFill(0, 0, platform::White));
}

// With autoRedraw off the fill lands on the overlay and the picture keeps its pixels.
TEST(SurfaceFloodFill, OverlayFillLeavesThePicture) {
    // With autoRedraw off the fill shows in displayImage while image stays white. After Refresh,
    // GetPixel reads white again.
    Surface s(5, 5);
    s.fillColor = Red;
    s.autoRedraw = false;
    ASSERT_TRUE(s.ExtFloodFill(2, 2, platform::White));
    EXPECT_EQ(platform::fromQRgb(s.displayImage().pixel(0, 0)), Red);
    EXPECT_EQ(platform::fromQRgb(s.image().pixel(0, 0)), platform::White);
    s.Refresh();
    EXPECT_EQ(s.GetPixel(0, 0), platform::White);
}

} // namespace
