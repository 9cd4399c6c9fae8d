// Every record of the GDI reference drawings, redrawn with the rasterisers and compared pixel for
// pixel. A failure names the first few records that differ and shows both grids.

#include "platform/raster.h"
#include "support/test_paths.h"

#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::raster::ShapePixels;
using platform::raster::Span;

// The lines of a reference file without its comments.
std::vector<std::string> dataLines(const char* file) {
    // Reads one file from the reference folder through the test-data helper. A trailing carriage
    // return is cut, so CRLF files parse the same, and empty lines and lines starting with ';' are
    // dropped.
    const QByteArray bytes = testsupport::readTestData(QStringLiteral("gdi-reference/") + file);
    std::vector<std::string> out;
    std::istringstream in(bytes.toStdString());
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != ';') out.push_back(line);
    }
    return out;
}

// Holds one reference drawing: the header's key=value fields as strings and the grid rows that
// follow. number() throws from std::map::at or std::stoi when a field is missing or not numeric,
// which fails the running test.
struct Record {
    std::map<std::string, std::string> fields;
    std::vector<std::string> rows;
    int number(const std::string& key) const { return std::stoi(fields.at(key)); }
};

// Records of 'keyword k=v ...' header lines, each followed by rowCount(fields) grid rows.
std::vector<Record> gridRecords(const char* file, const std::string& keyword,
                                const std::function<int(const Record&)>& rowCount) {
    // Each header's first word must be the keyword; otherwise a failure is recorded and the
    // records read so far are returned, so the count check in expectAllMatch fails too. Words
    // without '=' are ignored, and a repeated key keeps its last value. rowCount decides how many
    // following lines are grid rows, e.g. h for an ellipse or h + 2 for a rectangle with a
    // one-pixel margin.
    const std::vector<std::string> lines = dataLines(file);
    std::vector<Record> out;
    for (size_t i = 0; i < lines.size();) {
        std::istringstream header(lines[i]);
        std::string word;
        header >> word;
        EXPECT_EQ(word, keyword) << file << ": unexpected line " << lines[i];
        if (word != keyword) return out;
        Record r;
        while (header >> word) {
            const auto eq = word.find('=');
            if (eq != std::string::npos) r.fields[word.substr(0, eq)] = word.substr(eq + 1);
        }
        const size_t n = static_cast<size_t>(rowCount(r));
        // This check comes before copying, so the row iterators never run past the end of lines.
        if (i + 1 + n > lines.size()) {
            ADD_FAILURE() << file << ": truncated record " << lines[i];
            return out;
        }
        r.rows.assign(lines.begin() + static_cast<long>(i) + 1,
                      lines.begin() + static_cast<long>(i + 1 + n));
        out.push_back(std::move(r));
        // Skips the header and its rows to land on the next header.
        i += 1 + n;
    }
    return out;
}

// A character grid covering [x0, x0 + w) x [y0, y0 + h), white ('.') to start with. Painting a
// pixel twice, or outside the grid, is recorded as a fault: the rasterisers promise neither.
class Canvas {
public:
    // The grid has h rows of w dots, and pixel (x0, y0) maps to the top-left cell. A negative
    // origin leaves room for pen pixels outside the box, e.g. Canvas(-1, -1, w + 2, h + 2).
    Canvas(int x0, int y0, int w, int h)
        : x0_(x0), y0_(y0),
          rows_(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.')) {}
    // A pixel outside the grid only raises the fault count. A pixel already painted becomes '?',
    // which no reference grid holds, so the record mismatches and the grid shows where.
    void paint(int x, int y, char c) {
        char* cell = at(x, y);
        if (!cell)
            ++faults_;
        else if (*cell != '.')
            *cell = '?'; // painted twice
        else
            *cell = c;
    }
    void paint(const std::vector<QPoint>& pixels, char c) {
        for (const QPoint& p : pixels)
            paint(p.x(), p.y(), c);
    }
    // The inner loop paints nothing for a reversed span, so that case has to be counted as a fault
    // separately.
    void paint(const std::vector<Span>& spans, char c) {
        for (const Span& s : spans) {
            if (s.x0 > s.x1) ++faults_; // an empty span is a fault too
            for (int x = s.x0; x <= s.x1; ++x)
                paint(x, s.y, c);
        }
    }
    // R2_NOT: every returned pixel flips once.
    void invert(const std::vector<QPoint>& pixels) {
        // Flips between '.' and '#' and turns any other mark into '.'. A pixel returned twice
        // flips back, so duplicates show up as missing pixels rather than '?'.
        for (const QPoint& p : pixels) {
            if (char* cell = at(p.x(), p.y()))
                *cell = *cell == '.' ? '#' : '.';
            else
                ++faults_;
        }
    }
    // Faults are appended as an extra row, so any stray pixel makes the grid differ from the
    // reference even when every cell matches.
    std::vector<std::string> rows() const {
        std::vector<std::string> out = rows_;
        if (faults_) out.push_back("<" + std::to_string(faults_) + " pixels outside the grid>");
        return out;
    }

private:
    // Returns null outside the grid. The row check comes first, so with zero rows rows_[0] is
    // never read.
    char* at(int x, int y) {
        const int cx = x - x0_;
        const int cy = y - y0_;
        if (cy < 0 || cy >= static_cast<int>(rows_.size()) || cx < 0 ||
            cx >= static_cast<int>(rows_[0].size()))
            return nullptr;
        return &rows_[static_cast<size_t>(cy)][static_cast<size_t>(cx)];
    }
    int x0_;
    int y0_;
    std::vector<std::string> rows_;
    int faults_ = 0;
};

// Counts records compared and mismatches, and describes the first few of these.
class Tally {
public:
    // Every mismatch is counted, but only the first four are written into the report. Each shows
    // expected and actual rows side by side, with an empty cell where one grid is shorter.
    void compare(const std::string& id, const std::vector<std::string>& expected,
                 const std::vector<std::string>& actual) {
        ++checked;
        if (expected == actual) return;
        ++mismatched;
        if (mismatched > 4) return;
        report << "\n" << id << "\n  expected | actual\n";
        for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i)
            report << "  " << (i < expected.size() ? expected[i] : "") << " | "
                   << (i < actual.size() ? actual[i] : "") << "\n";
    }
    int checked = 0;
    int mismatched = 0;
    std::ostringstream report;
};

// Builds a record label from whichever of these fields are present, in this fixed order, each
// followed by a space, e.g. "kind=filled w=3 h=4 ".
std::string boxId(const Record& r) {
    std::string id;
    for (const char* key : {"kind", "w", "h", "n", "src"})
        if (r.fields.count(key)) id += std::string(key) + "=" + r.fields.at(key) + " ";
    return id;
}

// Comparing the record count catches a file that parses short, which would otherwise compare fewer
// grids and still pass.
void expectAllMatch(const Tally& t, int records) {
    EXPECT_EQ(t.checked, records) << "records parsed";
    EXPECT_EQ(t.mismatched, 0) << t.mismatched << " of " << t.checked
                               << " records differ:" << t.report.str();
}

// Only the outline is painted, with the default pen; the brush is ignored.
TEST(RasterReference, HollowEllipsesWithOnePixelPen) {
    Tally t;
    for (const Record& r : gridRecords("ellipse_hollow.txt", "ellipse",
                                       [](const Record& r) { return r.number("h"); })) {
        const int w = r.number("w");
        const int h = r.number("h");
        Canvas c(0, 0, w, h);
        const ShapePixels s = platform::raster::ellipse(0, 0, w, h);
        c.paint(s.pen, '#');
        t.compare(boxId(r), r.rows, c.rows());
    }
    expectAllMatch(t, 2500);
}

// Includes the thin tall boxes whose outline stops short of the top and bottom rows, and the
// boxes whose reference draws left stray brush in rows without pen (kept as every draw agreed:
// none there).
TEST(RasterReference, FilledEllipsesPenAndBrush) {
    Tally t;
    int offBox = 0;
    for (const Record& r : gridRecords("ellipse_filled.txt", "ellipse",
                                       [](const Record& r) { return r.number("h"); })) {
        const int w = r.number("w");
        const int h = r.number("h");
        Canvas c(0, 0, w, h);
        const ShapePixels s = platform::raster::ellipse(0, 0, w, h);
        c.paint(s.pen, '#');
        // The pen is painted first and the brush second, so any brush pixel under the pen shows as
        // '?'.
        c.paint(s.brush, 'r');
        t.compare(boxId(r), r.rows, c.rows());
        // Counts records whose src field is anything other than "same"; at() throws if a record
        // lacks src.
        offBox += r.fields.at("src") != "same";
    }
    expectAllMatch(t, 2500);
    EXPECT_EQ(offBox, 63) << "records marked fresh or cleaned";
}

TEST(RasterReference, EllipsesWithTwoPixelPen) {
    Tally t;
    for (const Record& r : gridRecords("ellipse_pen2.txt", "ellipse_pen2",
                                       [](const Record& r) { return r.number("n") + 4; })) {
        const int n = r.number("n");
        Canvas c(-2, -2, n + 4, n + 4);
        const ShapePixels s = platform::raster::ellipse(0, 0, n, n, 2);
        // Boxes of size 4 or less must have no brush at all.
        EXPECT_TRUE(s.brush.empty() || n > 4) << "n=" << n;
        c.paint(s.pen, '#');
        t.compare(boxId(r), r.rows, c.rows());
    }
    expectAllMatch(t, 60);
}

TEST(RasterReference, OnePixelLines) {
    Tally t;
    // Each line reads "dx dy n :" followed by n points written as "x,y". The expected points stay
    // strings and are compared in drawing order, so order matters here, unlike in the grid tests.
    for (const std::string& line : dataLines("lines.txt")) {
        std::istringstream in(line);
        int dx = 0, dy = 0, n = 0;
        char colon = 0;
        in >> dx >> dy >> n >> colon;
        ASSERT_EQ(colon, ':') << line;
        std::vector<std::string> expected;
        for (std::string p; in >> p;)
            expected.push_back(p);
        ASSERT_EQ(static_cast<int>(expected.size()), n) << line;
        std::vector<std::string> actual;
        // The line starts at (50, 50) and every point is shifted back by 50, so results are
        // relative to the start.
        for (const QPoint& p : platform::raster::linePixels(50, 50, 50 + dx, 50 + dy))
            actual.push_back(std::to_string(p.x() - 50) + "," + std::to_string(p.y() - 50));
        t.compare("dx=" + std::to_string(dx) + " dy=" + std::to_string(dy), expected, actual);
    }
    expectAllMatch(t, 97 * 97);
}

TEST(RasterReference, Rectangles) {
    Tally t;
    std::map<std::string, int> kinds;
    // Each record has h + 2 rows, for the one-pixel margin around the box.
    for (const Record& r :
         gridRecords("rectangles.txt", "rect", [](const Record& r) { return r.number("h") + 2; })) {
        const int w = r.number("w");
        const int h = r.number("h");
        const std::string& kind = r.fields.at("kind");
        ++kinds[kind];
        Canvas c(-1, -1, w + 2, h + 2);
        if (kind == "fillrect") {
            // FillRect paints the whole box; nothing to rasterise, but the grid pins that down.
            for (int y = 0; y < h; ++y)
                c.paint(std::vector<Span>{{y, 0, w - 1}}, 'r');
        } else {
            // "nullpen" draws with pen 0 and the other kinds with pen 1; "hollow" paints the
            // outline alone.
            const ShapePixels s =
                platform::raster::rectangle(0, 0, w, h, kind == "nullpen" ? 0 : 1);
            c.paint(s.pen, '#');
            if (kind != "hollow") c.paint(s.brush, 'r');
        }
        t.compare(boxId(r), r.rows, c.rows());
    }
    expectAllMatch(t, 400);
    // Each of the four kinds must appear exactly 100 times, so a missing or renamed kind is caught
    // as well.
    EXPECT_EQ(kinds, (std::map<std::string, int>{
                         {"fillrect", 100}, {"filled", 100}, {"hollow", 100}, {"nullpen", 100}}));
}

// Wide-pen rectangles and polylines, and invert-mode drawing, where each pixel must come once.
TEST(RasterReference, WidePensAndInvertMode) {
    Tally t;
    std::map<std::string, int> kinds;
    for (const Record& r :
         gridRecords("extras.txt", "extra", [](const Record& r) { return r.number("h") + 6; })) {
        const int w = r.number("w");
        const int h = r.number("h");
        const std::string& kind = r.fields.at("kind");
        ++kinds[kind];
        // A three-pixel margin on each side, matching the h + 6 rows, leaves room for pens up to
        // 3.
        Canvas c(-3, -3, w + 6, h + 6);
        // The closed square returns to (0, 0), so under invert a corner returned twice would flip
        // back to white.
        const std::vector<QPoint> square{{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}};
        if (kind == "rect_pen2")
            c.paint(platform::raster::rectangle(0, 0, w, h, 2).pen, '#');
        else if (kind == "rect_pen3")
            c.paint(platform::raster::rectangle(0, 0, w, h, 3).pen, '#');
        else if (kind == "rect_pen3_not")
            c.invert(platform::raster::rectangle(0, 0, w, h, 3).pen);
        else if (kind == "rect_pen3_not_x2") {
            // The same outline is inverted twice, and the result is compared with the reference
            // grid like any other record.
            c.invert(platform::raster::rectangle(0, 0, w, h, 3).pen);
            c.invert(platform::raster::rectangle(0, 0, w, h, 3).pen);
        } else if (kind == "poly_pen3_not")
            c.invert(platform::raster::polylinePixels(square, 3));
        else if (kind == "rect_pen1_not")
            c.invert(platform::raster::rectangle(0, 0, w, h, 1).pen);
        else if (kind == "poly_pen1_not")
            c.invert(platform::raster::polylinePixels(square, 1));
        else if (kind == "line_pen1_not")
            c.invert(platform::raster::linePixels(0, 0, w, h, 1));
        else if (kind == "ellipse_pen1_not")
            c.invert(platform::raster::ellipse(0, 0, w, h, 1).pen);
        else
            ADD_FAILURE() << "unknown kind " << kind;
        t.compare(boxId(r), r.rows, c.rows());
    }
    expectAllMatch(t, 72);
    // Nine kinds with eight records each account for the 72 records.
    EXPECT_EQ(kinds.size(), 9u);
    for (const auto& [kind, count] : kinds)
        EXPECT_EQ(count, 8) << kind;
}

} // namespace
