// The adjustment state and the ramps it applies: slider sequences from the neutral state, the
// special gamma curve, the negative effect, the reset and the end-of-program rule.

#include "gamma/gamma_engine.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace rampel;
using platform::GammaRamp;

namespace {

// A ramp holds 768 entries: red at 0 to 255, green at 256 to 511 and blue at 512 to 767, so a
// channel's entry for a level sits at channel * 256 + level.
std::uint16_t red(const GammaRamp& r, int i) {
    return r[size_t(i)];
}
std::uint16_t green(const GammaRamp& r, int i) {
    return r[size_t(256 + i)];
}
std::uint16_t blue(const GammaRamp& r, int i) {
    return r[size_t(512 + i)];
}

// The device is declared first so it exists when the engine is given it; start runs in the
// constructor, so every case begins from the neutral ramp.
struct Started {
    platform::MemoryGammaDevice device;
    GammaEngine engine{device};
    Started() { engine.start(); }
    GammaRamp ramp() const { return *device.ramp(); }
};

// A starting sequence and what the ramp holds afterwards.
struct Case {
    const char* name;
    std::function<void(GammaEngine&)> act;
    std::vector<std::tuple<int, int, int>> entries; // channel, level, expected entry
};

class RampAfter : public testing::TestWithParam<Case> {};

// Applies the case's action to a freshly started engine, then checks only the listed entries,
// naming channel and level on a mismatch.
TEST_P(RampAfter, HoldsTheExpectedEntries) {
    Started s;
    GetParam().act(s.engine);
    const GammaRamp ramp = s.ramp();
    for (auto [channel, level, expected] : GetParam().entries)
        EXPECT_EQ(ramp[size_t(channel * 256 + level)], expected)
            << "channel " << channel << " level " << level;
}

// Neutral puts level × 256 in each entry: 127 gives 32512 and 255 gives 65280. Brightness shifts
// the line by position − 100 levels, clamped to 0 and 65280: at 0, level 101 gives 256 and 255
// gives 155 × 256 = 39680; at 200, level 154 gives 254 × 256 = 65024 and level 155 already reaches
// the top. Contrast 200 doubles the slope, so level 127 gives 65024 and 128 is clamped.
const Case Cases[] = {
    {"Neutral", [](GammaEngine&) {}, {{0, 0, 0}, {1, 127, 32512}, {2, 255, 65280}}},
    {"Brightness0",
     [](GammaEngine& e) { e.setPosition(Slider::Brightness, 0); },
     {{0, 0, 0}, {0, 100, 0}, {0, 101, 256}, {0, 255, 39680}, {1, 255, 39680}, {2, 100, 0}}},
    {"Brightness200",
     [](GammaEngine& e) { e.setPosition(Slider::Brightness, 200); },
     {{0, 0, 25600}, {0, 154, 65024}, {0, 155, 65280}, {1, 200, 65280}, {2, 255, 65280}}},
    {"Contrast200",
     [](GammaEngine& e) { e.setPosition(Slider::Contrast, 200); },
     {{0, 127, 65024}, {0, 128, 65280}, {1, 255, 65280}, {2, 1, 512}}},
    {"Contrast0",
     [](GammaEngine& e) { e.setPosition(Slider::Contrast, 0); },
     {{0, 0, 0}, {0, 128, 0}, {1, 255, 0}, {2, 77, 0}}},
    {"Temperature200",
     [](GammaEngine& e) { e.setPosition(Slider::Temperature, 200); },
     // slopes 1.5, 1.125, 0.5
     {{0, 100, 38400}, {1, 100, 28800}, {2, 100, 12800}, {2, 255, 32640}}},
    {"Temperature0",
     [](GammaEngine& e) { e.setPosition(Slider::Temperature, 0); },
     // slopes 0.5, 0.875, 1.5
     {{0, 100, 12800}, {1, 100, 22400}, {2, 100, 38400}}},
    {"SpecialGamma100",
     [](GammaEngine& e) { e.setPosition(Slider::SpecialGamma, 100); },
     {{0, 128, 32768}, {2, 255, 65280}}},
    {"SpecialGamma0",
     [](GammaEngine& e) { e.setPosition(Slider::SpecialGamma, 0); },
     {{0, 128, 16448}, {1, 128, 16448}, {2, 128, 16448}, {0, 255, 65280}, {0, 0, 0}}},
    {"SpecialGamma190",
     [](GammaEngine& e) { e.setPosition(Slider::SpecialGamma, 190); },
     {{0, 1, 37508}, {2, 1, 37508}, {0, 0, 0}}},
    {"Negative",
     [](GammaEngine& e) { e.setNegative(true); },
     {{0, 0, 65280}, {0, 255, 0}, {1, 1, 65024}, {2, 0, 65280}}},
    {"SpecialGammaThenNegative",
     [](GammaEngine& e) {
         e.setPosition(Slider::SpecialGamma, 0);
         e.setNegative(true);
     },
     // the mirror of the neutral lines, not of the curve
     {{0, 127, 32768}, {0, 0, 65280}, {1, 255, 0}}},
    {"NegativeOffAgain",
     [](GammaEngine& e) {
         e.setNegative(true);
         // Toggling from on brings back the plain neutral line.
         e.toggleNegative();
     },
     {{0, 0, 0}, {0, 255, 65280}}},
    {"BrightnessClearsNegative",
     [](GammaEngine& e) {
         e.setNegative(true);
         // Offset 10 puts 2560 at level 0 and reaches the top at 245; neither entry is mirrored,
         // so the brightness move switched the negative off.
         e.setPosition(Slider::Brightness, 110);
     },
     {{0, 0, 2560}, {0, 245, 65280}}},
    {"DefaultAfterEverything",
     [](GammaEngine& e) {
         e.setPosition(Slider::Brightness, 30);
         e.cycleChannelMode();
         e.setPosition(Slider::Contrast, 170);
         e.setNegative(true);
         // The reset also clears what red-only mode held: level 200 is back at 51200 and level 77
         // at 77 × 256 = 19712.
         e.resetToNeutral();
     },
     {{0, 0, 0}, {0, 200, 51200}, {1, 255, 65280}, {2, 77, 19712}}},
};

// The cases' names become the test names, so each must be a valid and unique identifier.
INSTANTIATE_TEST_SUITE_P(FromNeutral, RampAfter, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// An all-zero ramp stands for whatever the display held; start writes the neutral ramp over it and
// puts all five sliders at 100.
TEST(GammaEngine, StartReplacesTheRampTheDisplayHeld) {
    platform::MemoryGammaDevice device;
    GammaRamp dark{};
    device.setRamp(dark);
    GammaEngine engine(device);
    engine.start();
    EXPECT_EQ(*device.ramp(), platform::neutralRamp());
    for (Slider s : {Slider::Gamma, Slider::Brightness, Slider::Contrast, Slider::Temperature,
                     Slider::SpecialGamma})
        EXPECT_EQ(engine.position(s), 100);
}

TEST(GammaEngine, OneChannelThenAllChannelsMovesEachByItsOwnDifference) {
    Started s;
    s.engine.cycleChannelMode(); // red only
    s.engine.setPosition(Slider::Brightness, 150);
    EXPECT_DOUBLE_EQ(s.engine.lines()[0].offset, 50);
    EXPECT_DOUBLE_EQ(s.engine.lines()[1].offset, 0);
    // Positions are remembered per channel mode, so the RGB mode still holds 100.
    EXPECT_EQ(s.engine.remembered(ChannelMode::RedOnly, Slider::Brightness), 150);
    EXPECT_EQ(s.engine.remembered(ChannelMode::RGB, Slider::Brightness), 100);
    // Green, blue, RGB: each takes its remembered positions (only the green step moves).
    for (int k = 0; k < 3; ++k)
        s.engine.cycleChannelMode();
    ASSERT_EQ(s.engine.channelMode(), ChannelMode::RGB);
    EXPECT_EQ(s.engine.position(Slider::Brightness), 100);
    // Each channel moves by the difference between the new position and the one last applied to
    // it: red 50 + (110 − 150) = 10, green and blue 0 + (110 − 100) = 10, so every offset ends at
    // 10 and red level 0 holds 2560.
    s.engine.setPosition(Slider::Brightness, 110);
    for (int c = 0; c < 3; ++c)
        EXPECT_DOUBLE_EQ(s.engine.lines()[size_t(c)].offset, 10) << c;
    EXPECT_EQ(red(s.ramp(), 0), 2560);
}

// The temperature set in RGB shows in every mode, while contrast 60 belongs to red only; after
// green, blue and RGB the fourth click comes back to red.
TEST(GammaEngine, FourModeClicksReturnToRgbWithItsPositions) {
    Started s;
    s.engine.setPosition(Slider::Temperature, 140); // all rows
    s.engine.cycleChannelMode();
    s.engine.setPosition(Slider::Contrast, 60); // the red row only
    const std::vector<ChannelMode> order = {ChannelMode::GreenOnly, ChannelMode::BlueOnly,
                                            ChannelMode::RGB, ChannelMode::RedOnly};
    for (ChannelMode expected : order) {
        s.engine.cycleChannelMode();
        EXPECT_EQ(s.engine.channelMode(), expected);
        EXPECT_EQ(s.engine.position(Slider::Temperature), 140);
        EXPECT_EQ(s.engine.position(Slider::Contrast), expected == ChannelMode::RedOnly ? 60 : 100);
    }
}

TEST(GammaEngine, APositionRunsItsHandlingOnlyWhenItChanges) {
    Started s;
    // writes counts the ramps sent to the device, so it shows which calls applied something.
    const int before = s.device.writes;
    s.engine.setPosition(Slider::Brightness, 100); // unchanged: nothing applied
    s.engine.setPosition(Slider::Gamma, 150);      // the hidden slider applies nothing
    s.engine.setNegative(false);                   // already off
    EXPECT_EQ(s.device.writes, before);
    s.engine.setPosition(Slider::Brightness, 300); // clamped to 200
    EXPECT_EQ(s.engine.position(Slider::Brightness), 200);
    EXPECT_EQ(s.device.writes, before + 1);
    s.engine.resetToNeutral(); // gamma 150 -> 100 (no ramp), brightness 200 -> 100, the reset
    EXPECT_EQ(s.device.writes, before + 3);
}

// In red-only mode the special gamma resets brightness through the same handling a slider move
// uses, so its last-applied value, the red-only memory and the red offset all return to neutral,
// and red level 128 takes the curve's 16448.
TEST(GammaEngine, SpecialGammaResetsTheMainSlidersThroughTheirHandling) {
    Started s;
    s.engine.cycleChannelMode(); // red only
    s.engine.setPosition(Slider::Brightness, 150);
    s.engine.setPosition(Slider::SpecialGamma, 0);
    EXPECT_EQ(s.engine.position(Slider::Brightness), 100);
    EXPECT_EQ(s.engine.lastApplied(Slider::Brightness, 0), 100);
    EXPECT_EQ(s.engine.remembered(ChannelMode::RedOnly, Slider::Brightness), 100);
    EXPECT_DOUBLE_EQ(s.engine.lines()[0].offset, 0);
    EXPECT_FALSE(s.engine.negative()); // neither read nor changed
    EXPECT_EQ(red(s.ramp(), 128), 16448);
}

// With the device refusing, the ramp stays neutral while the engine's lines still take the new
// position, offset −100.
TEST(GammaEngine, ARefusedRampChangesNothingButTheAttempt) {
    Started s;
    s.device.refuse = true;
    s.engine.setPosition(Slider::Brightness, 0);
    EXPECT_EQ(s.ramp(), platform::neutralRamp());
    EXPECT_DOUBLE_EQ(s.engine.lines()[0].offset, -100); // the state follows the slider
}

struct ExitCase {
    const char* name;
    bool keep;
};

class EndOfProgram : public testing::TestWithParam<ExitCase> {};

// finish puts back the neutral ramp unless keep-on-exit was toggled on; the last check makes sure
// the adjusted ramp differs from neutral, or the kept case would prove nothing.
TEST_P(EndOfProgram, RestoresNeutralUnlessKept) {
    Started s;
    s.engine.setPosition(Slider::Contrast, 180);
    s.engine.setPosition(Slider::Brightness, 60);
    s.engine.setNegative(true);
    const GammaRamp adjusted = s.ramp();
    if (GetParam().keep) s.engine.toggleKeepOnExit();
    s.engine.finish();
    EXPECT_EQ(s.ramp(), GetParam().keep ? adjusted : platform::neutralRamp());
    EXPECT_NE(adjusted, platform::neutralRamp());
}

INSTANTIATE_TEST_SUITE_P(KeepOnExit, EndOfProgram,
                         testing::Values(ExitCase{"Off", false}, ExitCase{"On", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Turning the negative on reports once; the temperature change then switches it off and reports
// again, along with one linear change and one moved slider.
TEST(GammaEngine, ChangesAreReportedToTheWindows) {
    Started s;
    int linear = 0, negatives = 0;
    std::vector<Slider> moved;
    s.engine.onLinearChange = [&] { ++linear; };
    s.engine.onNegativeChange = [&] { ++negatives; };
    s.engine.onPositionChange = [&](Slider slider) { moved.push_back(slider); };
    s.engine.setNegative(true);
    s.engine.setPosition(Slider::Temperature, 120);
    EXPECT_EQ(linear, 1);
    EXPECT_EQ(negatives, 2); // on, then off again after the temperature change
    EXPECT_EQ(moved, std::vector<Slider>{Slider::Temperature});
}

} // namespace
