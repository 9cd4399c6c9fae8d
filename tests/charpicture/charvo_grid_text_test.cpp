// Packing the grid into text and back, the run-length layer, and the picture the window opens
// with.

#include "charpicture/grid_text.h"
#include "charvo_test_support.h"

using namespace charvo;
using namespace charvotest;

namespace {

QString repeated(int n, QChar c) {
    return QString(n, c);
}

struct EncodeCase {
    const char* name;
    void (*paint)(DepthGrid&);
    QString packed;
    QString runLength;
};

TEST(GridText, EncodesAndRunLengthEncodesByTheTable) {
    const QChar black4(char16_t(145)); // four black cells: 65 + 80
    const EncodeCase cases[] = {
        {"all white", [](DepthGrid&) {}, repeated(600, u'A'), "0600A"},
        {"first cell black", [](DepthGrid& g) { g.setDepth(0, 2); }, "w" + repeated(599, u'A'),
         "01w599A"},
        {"last cell grey", [](DepthGrid& g) { g.setDepth(CellCount - 1, 1); },
         repeated(599, u'A') + "B", "0599A1B"},
        {"all black",
         [](DepthGrid& g) {
             for (int i = 0; i < CellCount; ++i)
                 g.setDepth(i, 2);
         },
         repeated(600, black4), QString("0600") + black4},
        {"grey black white grey", [](DepthGrid& g) { draw(g, 0, 0, {".# ."}); },
         QChar(char16_t(65 + 27 + 18 + 1)) + repeated(599, u'A'), "01o599A"},
    };
    for (const EncodeCase& c : cases) {
        DepthGrid grid;
        c.paint(grid);
        EXPECT_EQ(EncodeGrid(grid), c.packed) << c.name;
        EXPECT_EQ(RunLengthEncode(EncodeGrid(grid)), c.runLength) << c.name;
        DepthGrid back = randomGrid(7);
        ApplyGridText(back, RunLengthDecode(c.runLength));
        EXPECT_EQ(back, grid) << c.name;
    }
}

TEST(GridText, RunLengthDecodeByTheTable) {
    struct Case {
        QString in;
        QString out;
    } const cases[] = {
        {"3A2B", "AAABB"},
        {"A", ""}, // an empty count means none
        {"", ""},
        {"0600A", repeated(600, u'A')},
        {"007B", "BBBBBBB"}, // leading zeros, as the writer's first run makes
        {"2A3", "AA   "},    // a count at the end repeats a space
        {"1w1?1w", "w?w"},
        {"99999999999A", repeated(600, u'A')}, // stops where the grid stops
        {"999999999999999999999999999999w2B", repeated(600, u'w')},
        {"0A0B0C2D", "DD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunLengthDecode(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(RunLengthDecode(QStringLiteral("5x"), 3), "xxx");
}

TEST(GridText, ApplyGridTextSetsEveryCell) {
    DepthGrid grid = randomGrid(1);
    ApplyGridText(grid, u"");
    EXPECT_EQ(countDepth(grid, 0), CellCount);

    grid = randomGrid(2);
    ApplyGridText(grid, u"B"); // value 1 = digits 0001
    EXPECT_EQ(grid.depth(3), 1);
    EXPECT_EQ(countDepth(grid, 0), CellCount - 1);

    // "?" is what a lost character reads back as: four white cells, the rest in place.
    ApplyGridText(grid, u"w?w");
    EXPECT_EQ(grid.depth(0), 2);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(grid.depth(i), 0) << i;
    EXPECT_EQ(grid.depth(8), 2);

    // Codes past the packed range carry five or more base-3 digits and shift what follows.
    ApplyGridText(grid, QString(QChar(char16_t(65 + 81))) + "B"); // 81 = 10000
    const int expected[] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(grid.depth(i), expected[i]) << i;
}

TEST(GridText, RandomGridsSurviveTheRoundTrip) {
    for (unsigned seed = 10; seed < 20; ++seed) {
        const DepthGrid grid = randomGrid(seed);
        const QString packed = EncodeGrid(grid);
        ASSERT_EQ(packed.size(), GridTextLength);
        for (const QChar c : packed)
            ASSERT_TRUE(c.unicode() >= 65 && c.unicode() <= 145);
        DepthGrid back;
        ApplyGridText(back, RunLengthDecode(RunLengthEncode(packed)));
        EXPECT_EQ(back, grid) << seed;
    }
}

TEST(GridText, StartPictureIsTheFramedDiagonal) {
    DepthGrid grid = randomGrid(3);
    ApplyStartPicture(grid);
    EXPECT_EQ(countDepth(grid, 2), 0);
    EXPECT_EQ(countDepth(grid, 1), 185);
    for (int r = 3; r <= 7; ++r)
        for (int c = 36; c <= 56; ++c)
            EXPECT_EQ(grid.depth(c, r), 1) << c << "," << r;
    for (int r = 22; r <= 24; ++r)
        for (int c = 4; c <= 24; ++c)
            EXPECT_EQ(grid.depth(c, r), 1) << c << "," << r;
    EXPECT_EQ(grid.depth(35, 3), 0);
    EXPECT_EQ(grid.depth(57, 7), 0);
    // The runs between the two blocks: one grey cell every 16 columns, stepping back each row.
    EXPECT_EQ(grid.depth(40, 8), 1);
    EXPECT_EQ(grid.depth(24, 9), 1);
    EXPECT_EQ(grid.depth(72, 18), 1);
    EXPECT_EQ(grid.depth(41, 8), 0);
}

} // namespace
