// rampel: one slider change from position to ramp applied (built, clamped, rounded, handed to an
// in-memory display), and a saved mode read back.

#include "gamma/gamma_engine.h"
#include "gamma/mode_files.h"

#include <benchmark/benchmark.h>

namespace {

// Brightness back and forth: every step builds and applies a whole 3 x 256 ramp.
void BM_RampBuildApply(benchmark::State& state) {
    platform::MemoryGammaDevice device;
    rampel::GammaEngine engine(device);
    engine.start();
    int step = 0;
    for (auto _ : state) {
        engine.setPosition(rampel::Slider::Brightness, (step++ & 1) ? 90 : 110);
        benchmark::DoNotOptimize(device.ramp());
    }
}
BENCHMARK(BM_RampBuildApply)->Unit(benchmark::kMicrosecond);

void BM_SpecialGammaApply(benchmark::State& state) {
    platform::MemoryGammaDevice device;
    rampel::GammaEngine engine(device);
    engine.start();
    int step = 0;
    for (auto _ : state)
        engine.setPosition(rampel::Slider::SpecialGamma, (step++ & 1) ? 40 : 160);
}
BENCHMARK(BM_SpecialGammaApply)->Unit(benchmark::kMicrosecond);

void BM_ModeFileParse(benchmark::State& state) {
    const QByteArray text = rampel::formatModeFile(platform::neutralRamp());
    for (auto _ : state) benchmark::DoNotOptimize(rampel::parseModeFile(text));
}
BENCHMARK(BM_ModeFileParse)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
