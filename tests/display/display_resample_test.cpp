// Our 256-entry channel spread over hardware ramps of other sizes and gathered back.

#include "platform/display/gamma_resample.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// A channel whose values jump about instead of rising, so any resample that mixes or averages
// neighbouring entries would not gather back the same table.
std::array<std::uint16_t, 256> wavyChannel() {
    std::array<std::uint16_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = std::uint16_t((i * 7919 + (i % 3) * 20000) % 65536);
    return table;
}

class Resample : public testing::TestWithParam<int> {};

// Spreading to the parameter's size and gathering back must return the table exactly, including
// sizes such as 257 and 1000 that 256 does not divide.
TEST_P(Resample, GathersExactlyWhatWasSpread) {
    const auto table = wavyChannel();
    const std::vector<std::uint16_t> hardware = platform::spreadChannel(table, GetParam());
    ASSERT_EQ(int(hardware.size()), GetParam());
    std::array<std::uint16_t, 256> back{};
    platform::gatherChannel(hardware, back);
    EXPECT_EQ(back, table);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Resample, testing::Values(256, 1024, 4096, 257, 1000, 2048),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

// With entry i worth i * 256 and 1024 slots, slot j lies at entry j / 4, interpolated: slot 5 is
// entry 1.25, giving 320; from slot 1020 on, the position reaches entry 255, so the tail holds
// 65280.
TEST(Resample, AFinerRampIsSmoothBetweenTheEntries) {
    std::array<std::uint16_t, 256> neutral{};
    for (int i = 0; i < 256; ++i)
        neutral[size_t(i)] = std::uint16_t(i * 256);
    const std::vector<std::uint16_t> fine = platform::spreadChannel(neutral, 1024);
    EXPECT_EQ(fine[4], 256);
    EXPECT_EQ(fine[5], 320);
    EXPECT_EQ(fine[6], 384);
    EXPECT_EQ(fine[1020], 65280);
    EXPECT_EQ(fine[1023], 65280); // the tail repeats the last entry
    for (size_t j = 1; j < fine.size(); ++j)
        EXPECT_LE(fine[j - 1], fine[j]) << j;
}

// Sixteen slots still begin at the first entry and end at the last; zero slots give an empty ramp,
// and gathering an empty ramp overwrites the table with zeros, seen at entry 100, which held 9.
TEST(Resample, SmallAndEmptyRamps) {
    std::array<std::uint16_t, 256> neutral{};
    for (int i = 0; i < 256; ++i)
        neutral[size_t(i)] = std::uint16_t(i * 256);
    const std::vector<std::uint16_t> coarse = platform::spreadChannel(neutral, 16);
    ASSERT_EQ(coarse.size(), 16u);
    EXPECT_EQ(coarse.front(), 0);
    EXPECT_EQ(coarse.back(), 65280);
    EXPECT_TRUE(platform::spreadChannel(neutral, 0).empty());
    std::array<std::uint16_t, 256> back{};
    back.fill(9);
    platform::gatherChannel({}, back);
    EXPECT_EQ(back[100], 0);
}

} // namespace
