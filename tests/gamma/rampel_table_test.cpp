// The ramp table: page steps at both ends, edit parsing, and the buffers following the display
// only outside edit mode.

#include "gamma/ramp_table.h"

#include <gtest/gtest.h>

using namespace rampel;

namespace {

// A page shows 60 rows, so starts step by 60 until they clamp at 196 = 256 - 60. level(row) is
// pageStart + row, so row 59 is level 255. Stepping back from 195 gives 135, 75 and 15, then
// clamps at 0.
TEST(RampTable, PagesStopAtBothEnds) {
    RampTable table;
    std::vector<int> starts;
    for (int k = 0; k < 4; ++k) {
        table.nextPage();
        starts.push_back(table.pageStart());
    }
    EXPECT_EQ(starts, (std::vector<int>{60, 120, 180, 196}));
    EXPECT_EQ(table.level(59), 255);
    table.nextOne();
    EXPECT_EQ(table.pageStart(), 196);
    table.previousOne();
    EXPECT_EQ(table.pageStart(), 195);
    table.previousPage();
    table.previousPage();
    table.previousPage();
    EXPECT_EQ(table.pageStart(), 15);
    table.previousPage();
    EXPECT_EQ(table.pageStart(), 0);
    table.previousOne();
    EXPECT_EQ(table.pageStart(), 0);
}

struct Typed {
    const char* name;
    const char* text;
    int stored;
    const char* shown;
};

class TypedEntry : public testing::TestWithParam<Typed> {};

// nextOne moves the page start to 1, so row 2 shows level 3. Buffers hold red at 0..255 and green
// at 256..511, and neutral green level 3 is 3 * 256 = 768.
TEST_P(TypedEntry, StoresTheLeadingNumberClampedAndRounded) {
    RampTable table;
    table.follow(platform::neutralRamp());
    table.nextOne(); // row 2 is level 3
    table.enterEdit();
    const QString shown = table.typed(2, 0, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(table.buffers()[3], GetParam().stored);
    EXPECT_EQ(shown, QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(table.buffers()[256 + 3], 768); // other channels untouched
}

// The leading number is rounded half to even, so 12.5 gives 12 and 13.5 gives 14. It is then
// clamped to 0..65535, and no digits gives 0. The cell keeps the typed number, except that empty
// or letters-only text shows 0.
INSTANTIATE_TEST_SUITE_P(
    Parsing, TypedEntry,
    testing::Values(Typed{"Above", "70000", 65535, "70000"}, Typed{"Fraction", "12.5", 12, "12.5"},
                    Typed{"HalfOdd", "13.5", 14, "13.5"}, Typed{"Empty", "", 0, "0"},
                    Typed{"Letters", "abc", 0, "0"}, Typed{"Trailing", "512 red", 512, "512"},
                    Typed{"Negative", "-40", 0, "-40"}),
    [](const auto& info) { return std::string(info.param.name); });

// The page starts at 0, so entry(10, 1) is neutral green level 10 = 2560. In edit mode follow()
// leaves every buffer untouched, so even the untyped entry 11 keeps 2816 rather than b's 0.
// leaveEdit returns the edited table, and only after it does follow() copy the display again.
TEST(RampTable, BuffersFollowTheDisplayOnlyOutsideEditMode) {
    RampTable table;
    platform::GammaRamp a = platform::neutralRamp(), b{};
    table.follow(a);
    EXPECT_EQ(table.entry(10, 1), 2560);
    table.typed(10, 1, QStringLiteral("5")); // not editing: ignored
    EXPECT_EQ(table.entry(10, 1), 2560);
    table.enterEdit();
    table.typed(10, 1, QStringLiteral("5"));
    table.follow(b); // typed values stay
    EXPECT_EQ(table.entry(10, 1), 5);
    EXPECT_EQ(table.entry(11, 1), 2816);
    platform::GammaRamp applied = table.leaveEdit();
    EXPECT_FALSE(table.editing());
    a[256 + 10] = 5;
    EXPECT_EQ(applied, a);
    table.follow(b);
    EXPECT_EQ(table.entry(10, 1), 0);
}

// The odd value at 700 shows that the returned table is the one read, not a fresh neutral ramp.
TEST(RampTable, LeavingWithoutTypingAppliesTheTableAsRead) {
    RampTable table;
    platform::GammaRamp read = platform::neutralRamp();
    read[700] = 1234;
    table.follow(read);
    table.enterEdit();
    EXPECT_EQ(table.leaveEdit(), read);
}

} // namespace
