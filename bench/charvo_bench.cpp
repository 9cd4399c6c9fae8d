// charvo: the stereogram from grid to picture in memory (the text and its render), the file write
// timed apart, and opening a hostile 10 MB .mdl file.

#include "charpicture/grid_text.h"
#include "charpicture/mdl_file.h"
#include "charpicture/stereo_render.h"
#include "charpicture/stereo_text.h"
#include "platform/pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

charvo::DepthGrid startGrid() {
    charvo::DepthGrid grid;
    charvo::ApplyStartPicture(grid);
    return grid;
}

void renderBench(benchmark::State& state, int mode) {
    const charvo::DepthGrid grid = startGrid();
    charvo::SeededRandom random(1);
    charvo::StereoStyle style;
    style.ColourMode = mode;
    for (auto _ : state) {
        const QString text = charvo::BuildStereoText(grid, random);
        benchmark::DoNotOptimize(charvo::RenderStereoImage(text, grid, style, random));
    }
}

void BM_CharvoStereoOneColour(benchmark::State& state) {
    renderBench(state, charvo::OneColour);
}
BENCHMARK(BM_CharvoStereoOneColour)->Unit(benchmark::kMicrosecond);

void BM_CharvoStereoRandomColours(benchmark::State& state) {
    renderBench(state, charvo::RandomColours);
}
BENCHMARK(BM_CharvoStereoRandomColours)->Unit(benchmark::kMicrosecond);

// The rendered picture written as a .bmp, replacing the file each time.
void BM_CharvoWriteStereoBitmap(benchmark::State& state) {
    const charvo::DepthGrid grid = startGrid();
    charvo::SeededRandom random(2);
    const QImage image = charvo::RenderStereoImage(charvo::BuildStereoText(grid, random), grid,
                                                   charvo::StereoStyle(), random);
    QTemporaryDir dir;
    const QString path = dir.filePath("stereo.bmp");
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::pictures::saveBitmap(image, path));
}
BENCHMARK(BM_CharvoWriteStereoBitmap)->Unit(benchmark::kMicrosecond);

// 10 MB of runs that expand to nothing, then a huge count: the reader must stop at its cap.
void BM_CharvoOpenHostileMdl10MB(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("hostile.mdl");
    {
        QByteArray bytes;
        bytes.reserve(10 << 20);
        while (bytes.size() < (10 << 20) - 16)
            bytes += "0w0A";
        bytes += "99999999999999w";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the hostile file");
            return;
        }
    }
    charvo::DepthGrid grid;
    for (auto _ : state)
        benchmark::DoNotOptimize(charvo::ReadMdlFile(path, grid));
}
BENCHMARK(BM_CharvoOpenHostileMdl10MB)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
