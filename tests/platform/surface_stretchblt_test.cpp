// StretchBlt against GDI's own output: every record of gdi-reference/stretchblt.txt, scaling and
// mirroring in both stretch modes, with both source images.

#include "platform/surface.h"
#include "support/test_paths.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <random>

using platform::Rop;
using platform::StretchMode;
using platform::Surface;

namespace {

// destinationFor adds this on each side, callStretch shifts the destination coordinates by it and
// at() reads through it, so record coordinates run from -Margin to the bitmap size plus Margin -
// 1.
constexpr int Margin = 2; // GDI's destination had this many hidden pixels on every side
// QImage::pixel on an RGB32 image returns opaque alpha in the top byte; masking it off lets pixels
// compare with the RRGGBB values read from the file.
constexpr QRgb RgbMask = 0x00FFFFFFu;

// One stretchblt entry: its header fields, the eight call arguments, which grid columns and rows
// receive source pixels, and the expected pixels for destination columns gx0..gx1-1 and rows
// gy0..gy1-1.
struct Record {
    int id = -1;
    QString tag, source, mode;
    int srcW = 0, srcH = 0, dstW = 0, dstH = 0;
    int gx0 = 0, gy0 = 0, gx1 = 0, gy1 = 0;
    // outside is the expected count of non-white pixels outside the grid; its -1 default can never
    // equal a count, so a record without it fails the match test.
    int outside = -1;
    // Only ret == 1 means StretchBlt is expected to return true; the -1 default expects false.
    int ret = -1;
    QList<int> call;                       // dx dy dw dh sx sy sw sh
    std::vector<bool> xWritten, yWritten;  // grid columns / rows whose source set is not empty
    std::vector<std::vector<QRgb>> result; // grid rows, RRGGBB
};

struct Reference {
    std::map<QString, QImage> masters;
    std::vector<Record> records;
};

// words[0] is the keyword itself, so the flags start at index 1: "xsets 0 - 1" gives {true, false,
// true}, "-" marking a column no source pixel maps to.
std::vector<bool> written(const QStringList& sets) {
    std::vector<bool> out;
    for (int i = 1; i < sets.size(); ++i)
        out.push_back(sets[i] != QLatin1String("-"));
    return out;
}

// "." and "#" are shorthand for white and black; anything else must be hex, and a bad cell reports
// a non-fatal failure and returns 0.
QRgb parseCell(const QString& cell) {
    if (cell == QLatin1String(".")) return 0xFFFFFF;
    if (cell == QLatin1String("#")) return 0x000000;
    bool ok = false;
    const QRgb v = cell.toUInt(&ok, 16);
    EXPECT_TRUE(ok) << cell.toStdString();
    return v;
}

// A grid row: hex cells separated by spaces, or one character per pixel.
std::vector<QRgb> parseRow(const QString& line) {
    std::vector<QRgb> row;
    // A line of exactly six characters without spaces is read as one hex cell (e.g. "FF00FF" is
    // one pixel), not six one-character pixels.
    if (line.contains(QLatin1Char(' ')) || line.size() == 6) {
        for (const QString& cell : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            row.push_back(parseCell(cell));
    } else {
        for (QChar c : line)
            row.push_back(parseCell(QString(c)));
    }
    return row;
}

// Unlike loadGrids, blank lines are kept, so every row index below counts them; lines that start
// neither a master nor a record are skipped one at a time.
Reference load() {
    Reference ref;
    const QStringList all =
        QString::fromLatin1(testsupport::readTestData("gdi-reference/stretchblt.txt"))
            .split(QLatin1Char('\n'));
    QStringList lines;
    for (const QString& l : all)
        if (!l.startsWith(QLatin1Char(';'))) lines.append(l);
    // Collects every signed integer on the call line in order; any extra number would be appended
    // too, which the parse test catches by requiring exactly eight.
    static const QRegularExpression numbers(QStringLiteral("-?\\d+"));
    for (int i = 0; i < lines.size();) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("master "))) {
            const QStringList head = line.split(QLatin1Char(' '));
            // The header is "master NAME WxH"; the picture's H rows follow it directly.
            const QStringList size = head[2].split(QLatin1Char('x'));
            QImage image(size[0].toInt(), size[1].toInt(), QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y) {
                const std::vector<QRgb> row = parseRow(lines[i + 1 + y]);
                EXPECT_EQ(int(row.size()), image.width());
                for (int x = 0; x < image.width() && x < int(row.size()); ++x)
                    image.setPixel(x, y, 0xFF000000u | row[x]);
            }
            ref.masters[head[1]] = image;
            i += 1 + image.height();
        } else if (line.startsWith(QLatin1String("stretchblt "))) {
            Record r;
            for (const QString& field : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString key = field.section(QLatin1Char('='), 0, 0);
                const QString value = field.section(QLatin1Char('='), 1);
                if (key == QLatin1String("id"))
                    r.id = value.toInt();
                else if (key == QLatin1String("tag"))
                    r.tag = value;
                else if (key == QLatin1String("source"))
                    r.source = value;
                else if (key == QLatin1String("mode"))
                    r.mode = value;
                else if (key == QLatin1String("ret"))
                    r.ret = value.toInt();
                else if (key == QLatin1String("outside"))
                    r.outside = value.toInt();
                else if (key == QLatin1String("srcbmp")) {
                    r.srcW = value.section(QLatin1Char('x'), 0, 0).toInt();
                    r.srcH = value.section(QLatin1Char('x'), 1).toInt();
                } else if (key == QLatin1String("dstbmp")) {
                    r.dstW = value.section(QLatin1Char('x'), 0, 0).toInt();
                    r.dstH = value.section(QLatin1Char('x'), 1).toInt();
                } else if (key == QLatin1String("grid")) {
                    const QStringList g = value.split(QLatin1Char(','));
                    r.gx0 = g[0].toInt(), r.gy0 = g[1].toInt();
                    r.gx1 = g[2].toInt(), r.gy1 = g[3].toInt();
                }
            }
            int j = i + 1;
            // Scans the record's body up to its "result" line; lines starting with other words are
            // ignored.
            for (; j < lines.size() && !lines[j].startsWith(QLatin1String("result")); ++j) {
                const QStringList words = lines[j].split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (words.isEmpty()) continue;
                if (words[0] == QLatin1String("call")) {
                    auto it = numbers.globalMatch(lines[j]);
                    while (it.hasNext())
                        r.call.append(it.next().captured().toInt());
                } else if (words[0] == QLatin1String("xsets")) {
                    r.xWritten = written(words);
                } else if (words[0] == QLatin1String("ysets")) {
                    r.yWritten = written(words);
                }
            }
            // The bound on lines.size() stops a truncated file from being read past its end; the
            // short grid is then reported by the parse test.
            for (int y = 0; y < r.gy1 - r.gy0 && j + 1 + y < lines.size(); ++y)
                r.result.push_back(parseRow(lines[j + 1 + y]));
            ref.records.push_back(r);
            // Resumes after the grid; with no result line j is already at the end, so the loop
            // stops.
            i = j + 1 + (r.gy1 - r.gy0);
        } else {
            ++i;
        }
    }
    return ref;
}

// Parsed once, on first use, and shared by every test; a function-local static is initialised only
// once even if tests run concurrently.
const Reference& reference() {
    static const Reference ref = load();
    return ref;
}

Surface sourceFor(const Reference& ref, const Record& r) {
    Surface source;
    // The source is the top-left srcW x srcH of the named master; map::at throws if the record
    // names a master that was not loaded.
    source.setImage(ref.masters.at(r.source).copy(0, 0, r.srcW, r.srcH));
    return source;
}

// The destination of a record: the bitmap plus GDI's hidden margin, so writes just beyond the
// bitmap land where the grid records them.
Surface destinationFor(const Record& r) {
    return Surface(r.dstW + 2 * Margin, r.dstH + 2 * Margin);
}

// Only the destination position is shifted by Margin; source coordinates are used as recorded. Any
// mode other than COLORONCOLOR runs as BlackOnWhite.
bool callStretch(Surface& dst, const Surface& src, const Record& r, Rop rop) {
    const QList<int>& c = r.call;
    const StretchMode mode = r.mode == QLatin1String("COLORONCOLOR") ? StretchMode::ColorOnColor
                                                                     : StretchMode::BlackOnWhite;
    return dst.StretchBlt(c[0] + Margin, c[1] + Margin, c[2], c[3], src, c[4], c[5], c[6], c[7],
                          rop, mode);
}

QRgb at(const Surface& s, int x, int y) {
    return s.image().pixel(x + Margin, y + Margin) & RgbMask;
}

// Checks the shape of every record first, since the pixel tests index call[0..7], result rows and
// the written flags without bounds checks.
TEST(SurfaceStretchBlt, ReferenceFileParsesCompletely) {
    const Reference& ref = reference();
    ASSERT_EQ(ref.masters.size(), 2u);
    ASSERT_EQ(ref.records.size(), 216u);
    int scale = 0, mirror = 0;
    for (const Record& r : ref.records) {
        ASSERT_EQ(r.call.size(), 8) << r.id;
        ASSERT_EQ(int(r.result.size()), r.gy1 - r.gy0) << r.id;
        for (const auto& row : r.result)
            ASSERT_EQ(int(row.size()), r.gx1 - r.gx0) << r.id;
        ASSERT_EQ(int(r.xWritten.size()), r.gx1 - r.gx0) << r.id;
        ASSERT_EQ(int(r.yWritten.size()), r.gy1 - r.gy0) << r.id;
        (r.tag == QLatin1String("scale") ? scale : mirror)++;
    }
    EXPECT_EQ(scale, 136);
    EXPECT_EQ(mirror, 80);
}

TEST(SurfaceStretchBlt, EveryRecordMatchesGdiPixelForPixel) {
    const Reference& ref = reference();
    int matched = 0;
    for (const Record& r : ref.records) {
        const Surface src = sourceFor(ref, r);
        Surface dst = destinationFor(r);
        EXPECT_EQ(callStretch(dst, src, r, Rop::SrcCopy), r.ret == 1) << r.id;
        int wrong = 0, firstX = -1, firstY = -1;
        int nonWhiteOutside = 0;
        // Covers the margin too: pixels inside the grid must equal it exactly, while those outside
        // are only counted as non-white and compared with the recorded total.
        for (int y = -Margin; y < r.dstH + Margin; ++y)
            for (int x = -Margin; x < r.dstW + Margin; ++x) {
                const QRgb got = at(dst, x, y);
                if (x < r.gx0 || x >= r.gx1 || y < r.gy0 || y >= r.gy1) {
                    nonWhiteOutside += got != 0xFFFFFF;
                } else if (got != r.result[y - r.gy0][x - r.gx0]) {
                    // Only the first mismatch is kept, to locate the failure in the message.
                    if (wrong++ == 0) firstX = x, firstY = y;
                }
            }
        EXPECT_EQ(nonWhiteOutside, r.outside) << "record " << r.id;
        EXPECT_EQ(wrong, 0) << "record " << r.id << " (" << r.tag.toStdString() << ", "
                            << r.mode.toStdString() << ") first wrong pixel at " << firstX << ","
                            << firstY;
        matched += wrong == 0 && nonWhiteOutside == r.outside;
    }
    EXPECT_EQ(matched, 216);
}

// The raster operation applies to exactly the pixels the call writes: the rest of a patterned
// destination stays as it was, including the columns a mirrored source leaves out.
TEST(SurfaceStretchBlt, RopsCombineOnlyWrittenPixels) {
    const Reference& ref = reference();
    std::mt19937 random(7);
    struct Case {
        Rop rop;
        QRgb (*combine)(QRgb d, QRgb s);
    };
    const Case cases[] = {
        {Rop::SrcAnd, [](QRgb d, QRgb s) { return d & s; }},
        {Rop::SrcInvert, [](QRgb d, QRgb s) { return d ^ s; }},
        {Rop::SrcPaint, [](QRgb d, QRgb s) { return d | s; }},
        {Rop::NotSrcCopy, [](QRgb, QRgb s) { return ~s & RgbMask; }},
    };
    int checked = 0;
    for (const Record& r : ref.records) {
        // Cycling by id gives each raster operation about a quarter of the records, across both
        // modes and tags.
        const Case& c = cases[r.id % 4];
        const Surface src = sourceFor(ref, r);
        Surface dst = destinationFor(r);
        QImage pattern(dst.width(), dst.height(), QImage::Format_RGB32);
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.setPixel(x, y, 0xFF000000u | (random() & RgbMask));
        dst.setImage(pattern);
        callStretch(dst, src, r, c.rop);
        int wrong = 0;
        for (int y = r.gy0; y < r.gy1; ++y)
            for (int x = r.gx0; x < r.gx1; ++x) {
                const QRgb before = pattern.pixel(x + Margin, y + Margin) & RgbMask;
                // A pixel is written only when both its column and its row receive source pixels;
                // the SrcCopy grid supplies the source value s combined with what was there.
                const bool isWritten = r.xWritten[x - r.gx0] && r.yWritten[y - r.gy0];
                // For example NotSrcCopy with a source of 0x123456 wants 0xEDCBA9, whatever the
                // pattern held.
                const QRgb want = isWritten
                                      ? c.combine(before, r.result[y - r.gy0][x - r.gx0]) & RgbMask
                                      : before;
                wrong += at(dst, x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << "record " << r.id;
        ++checked;
    }
    EXPECT_EQ(checked, 216);
}

TEST(SurfaceStretchBlt, DegenerateAndFarCallsNeverCrash) {
    Surface src(8, 8, 0x123456);
    Surface dst(10, 10);
    // A zero destination width or zero source height makes the call return false, as does an empty
    // source surface below.
    EXPECT_FALSE(dst.StretchBlt(0, 0, 0, 5, src, 0, 0, 8, 8));
    EXPECT_FALSE(dst.StretchBlt(0, 0, 5, 5, src, 0, 0, 8, 0));
    Surface empty;
    EXPECT_FALSE(dst.StretchBlt(0, 0, 5, 5, empty, 0, 0, 8, 8));
    // Every pairing of these values as position and size, on both sides, must only return; results
    // are ignored, which is why the unchanged-image check snapshots afterwards.
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1000000, -1, 1000000, INT_MAX};
    for (int a : extremes)
        for (int b : extremes) {
            dst.StretchBlt(a, 0, b, 10, src, 0, 0, 8, 8);
            dst.StretchBlt(0, a, 10, b, src, 0, 0, 8, 8, Rop::SrcAnd, StretchMode::ColorOnColor);
            dst.StretchBlt(0, 0, 10, 10, src, a, 0, b, 8);
            dst.StretchBlt(0, 0, 10, 10, src, 0, a, 8, b, Rop::SrcCopy, StretchMode::ColorOnColor);
        }
    const QImage before = dst.image();
    dst.StretchBlt(20, 20, 5, 5, src, 0, 0, 8, 8);   // entirely right of the destination
    dst.StretchBlt(0, 0, 5, 5, src, 100, 100, 8, 8); // the source lies outside its bitmap
    EXPECT_EQ(dst.image(), before);
}

// A 48 -> 384 enlargement gives each source pixel an 8 x 8 block, and stretching a surface onto
// itself reads the pixels as they were before the call.
TEST(SurfaceStretchBlt, EnlargesByBlocksAndCopesWithItselfAsSource) {
    // Red and green encode x and y, so all 48 x 48 source pixels differ and a block taken from the
    // wrong source pixel is detected.
    Surface src(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            src.SetPixelV(x, y, platform::rgb(x * 5, y * 5, (x ^ y) & 0xFF));
    Surface big(384, 384, platform::White);
    // SrcAnd onto white leaves the source colour unchanged, so each destination pixel should equal
    // its source pixel: 384 / 48 = 8, hence source (x / 8, y / 8).
    big.StretchBlt(0, 0, 384, 384, src, 0, 0, 48, 48, Rop::SrcAnd);
    // Steps of 7 and 5 sample many different offsets inside the 8 x 8 blocks rather than one
    // corner.
    for (int y = 0; y < 384; y += 7)
        for (int x = 0; x < 384; x += 5)
            ASSERT_EQ(big.GetPixel(x, y), src.GetPixel(x / 8, y / 8)) << x << "," << y;

    Surface self = src;
    // If pixels were read while being written, destination (2,0) would read (1,0) after it had
    // already taken (0,0)'s value; the check expects (1,0)'s original colour.
    self.StretchBlt(0, 0, 48, 48, self, 0, 0, 24, 24); // doubles the top-left quarter
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            ASSERT_EQ(self.GetPixel(x, y), src.GetPixel(x / 2, y / 2)) << x << "," << y;
}

} // namespace
