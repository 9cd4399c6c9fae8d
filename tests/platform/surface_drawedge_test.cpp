// DrawEdge with BF_RECT against GDI's own output (gdi-reference/drawedge.txt): the `roles` grids
// painted with a palette of distinct colours, the `colours` grids with the generator's colours.

#include "platform/surface.h"
#include "support/test_paths.h"

#include <QStringList>
#include <climits>
#include <gtest/gtest.h>
#include <map>

using platform::Colour;
using platform::EdgeColours;
using platform::Surface;

namespace {

// The rectangle starts 2 pixels in, and 2 + 20 = 22 of 24 columns and 2 + 12 = 14 of 16 rows, so 2
// pixels of background remain on every side.
constexpr int GridW = 24, GridH = 16, Margin = 2;
const QRect EdgeRect(0, 0, 20, 12);

// One reference record: the fields of a `drawedge` header line and the GridH grid rows that follow
// it.
struct Record {
    QString edge, run;
    // -1 and NoColour mark a key missing from the header; the test demands ret == 1.
    int ret = -1;
    Colour background = platform::NoColour;
    QStringList rows;
};

// Maps the edge names used in the reference file to flags. A name not listed fails the count check
// in the test.
const std::map<QString, unsigned> Edges = {
    {"BDR_SUNKENOUTER", platform::BDR_SUNKENOUTER}, {"EDGE_SUNKEN", platform::EDGE_SUNKEN},
    {"BDR_RAISEDOUTER", platform::BDR_RAISEDOUTER}, {"BDR_SUNKENINNER", platform::BDR_SUNKENINNER},
    {"BDR_RAISEDINNER", platform::BDR_RAISEDINNER}, {"EDGE_RAISED", platform::EDGE_RAISED},
    {"EDGE_ETCHED", platform::EDGE_ETCHED},         {"EDGE_BUMP", platform::EDGE_BUMP},
};

// Reads the text as 0xRRGGBB and passes the top, middle and low bytes as red, green and blue.
Colour fromHex(const QString& hex) {
    const unsigned v = hex.toUInt(nullptr, 16);
    return platform::rgb(int(v >> 16), int(v >> 8), int(v));
}

// Comment lines (';') and blank lines are dropped first, so the GridH lines after each header are
// grid rows only. Each header's key=value fields fill a record, and the loop then skips past that
// record's rows.
std::vector<Record> load() {
    std::vector<Record> records;
    QStringList lines;
    for (const QString& l :
         QString::fromLatin1(testsupport::readTestData("gdi-reference/drawedge.txt")).split('\n'))
        if (!l.startsWith(';') && !l.isEmpty()) lines.append(l);
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QLatin1String("drawedge "))) continue;
        Record r;
        for (const QString& field : lines[i].split(' ', Qt::SkipEmptyParts)) {
            const QString key = field.section('=', 0, 0), value = field.section('=', 1);
            if (key == "edge")
                r.edge = value;
            else if (key == "run")
                r.run = value;
            else if (key == "ret")
                r.ret = value.toInt();
            else if (key == "bg")
                r.background = fromHex(value);
        }
        // Near the end of the file mid returns fewer rows; the test's size check reports such a
        // short grid.
        r.rows = lines.mid(i + 1, GridH);
        records.push_back(r);
        i += GridH;
    }
    return records;
}

// Distinct colours per role, none of them the background, so each painted pixel names its role.
const EdgeColours Roles{platform::rgb(1, 0, 0), platform::rgb(2, 0, 0), platform::rgb(3, 0, 0),
                        platform::rgb(4, 0, 0), platform::rgb(5, 0, 0)};
constexpr Colour RolesBackground = platform::rgb(0, 0xFF, 0);

// '?' marks a colour outside the palette, which counts as wrong against every role letter.
char roleOf(Colour c) {
    if (c == RolesBackground) return '.';
    if (c == Roles.face) return 'F';
    if (c == Roles.shadow) return 'S';
    if (c == Roles.highlight) return 'H';
    if (c == Roles.darkShadow) return 'D';
    if (c == Roles.light) return 'L';
    return '?';
}

// The generator's default colours, given to us as a palette.
const EdgeColours Generator{platform::rgb(0xF5, 0xF5, 0xF5), platform::rgb(0xA6, 0xA6, 0xA6),
                            platform::rgb(0xFF, 0xFF, 0xFF), platform::rgb(0x6A, 0x6A, 0x6A),
                            platform::rgb(0xE3, 0xE3, 0xE3)};

// The file holds 16 records, 8 per run. A roles grid is compared one character per pixel. A
// colours grid is compared as 24 space-separated hex cells per row, on the record's own
// background.
TEST(SurfaceDrawEdge, EveryRecordMatchesGdi) {
    const std::vector<Record> records = load();
    ASSERT_EQ(records.size(), 16u);
    int roles = 0, colours = 0, matched = 0;
    for (const Record& r : records) {
        ASSERT_EQ(r.rows.size(), GridH) << r.edge.toStdString();
        ASSERT_EQ(Edges.count(r.edge), 1u) << r.edge.toStdString();
        ASSERT_EQ(r.ret, 1);
        const bool isRoles = r.run == QLatin1String("roles");
        (isRoles ? roles : colours)++;
        // Roles grids are painted on a background outside the palette, so every pixel names
        // exactly one role.
        Surface s(GridW, GridH, isRoles ? RolesBackground : r.background);
        s.DrawEdge(EdgeRect.translated(Margin, Margin), Edges.at(r.edge), platform::BF_RECT,
                   isRoles ? Roles : Generator);
        int wrong = 0;
        for (int y = 0; y < GridH; ++y) {
            if (isRoles) {
                ASSERT_EQ(r.rows[y].size(), GridW);
                for (int x = 0; x < GridW; ++x)
                    wrong += roleOf(s.GetPixel(x, y)) != r.rows[y][x].toLatin1();
            } else {
                const QStringList cells = r.rows[y].split(' ', Qt::SkipEmptyParts);
                ASSERT_EQ(cells.size(), GridW);
                for (int x = 0; x < GridW; ++x)
                    wrong += s.GetPixel(x, y) != fromHex(cells[x]);
            }
        }
        EXPECT_EQ(wrong, 0) << r.edge.toStdString() << " " << r.run.toStdString();
        matched += wrong == 0;
    }
    EXPECT_EQ(roles, 8);
    EXPECT_EQ(colours, 8);
    EXPECT_EQ(matched, 16);
}

// EDGE_SUNKEN's two rings take the outer two pixels on each side of the 10×8 rectangle, and
// BF_MIDDLE fills the remaining 6×4 (x 2..7, y 2..5) with the face colour.
TEST(SurfaceDrawEdge, MiddleFillsTheInsideAndEmptyOrFarRectsDrawNothing) {
    Surface s(10, 8, RolesBackground);
    s.DrawEdge(QRect(0, 0, 10, 8), platform::EDGE_SUNKEN, platform::BF_RECT | platform::BF_MIDDLE,
               Roles);
    EXPECT_EQ(roleOf(s.GetPixel(0, 0)), 'S');
    EXPECT_EQ(roleOf(s.GetPixel(1, 1)), 'D');
    EXPECT_EQ(roleOf(s.GetPixel(8, 6)), 'L');
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 8; ++x)
            ASSERT_EQ(roleOf(s.GetPixel(x, y)), 'F') << x << "," << y;

    Surface t(10, 8, RolesBackground);
    const QImage before = t.image();
    // Zero width, negative height, a rectangle wholly off the surface, and one spanning the full
    // int range must all leave the image unchanged.
    t.DrawEdge(QRect(3, 3, 0, 5), platform::EDGE_RAISED, platform::BF_RECT, Roles);
    t.DrawEdge(QRect(3, 3, 5, -2), platform::EDGE_RAISED, platform::BF_RECT, Roles);
    t.DrawEdge(QRect(100, -50, 20, 20), platform::EDGE_RAISED, platform::BF_RECT, Roles);
    t.DrawEdge(QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)), platform::EDGE_BUMP,
               platform::BF_RECT, Roles); // every ring lies far outside
    EXPECT_EQ(t.image(), before);
    // A rectangle hanging over the corner draws the part that shows.
    t.DrawEdge(QRect(-5, -5, 9, 9), platform::BDR_SUNKENOUTER, platform::BF_RECT, Roles);
    // The rectangle spans -5..3 on both axes, so only its right column and bottom row, at 3, show,
    // in the highlight colour. The inside point (2,2) keeps the background.
    EXPECT_EQ(roleOf(t.GetPixel(3, 0)), 'H');
    EXPECT_EQ(roleOf(t.GetPixel(0, 3)), 'H');
    EXPECT_EQ(roleOf(t.GetPixel(2, 2)), '.');
}

} // namespace
