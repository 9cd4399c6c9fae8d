// chromik: the tint square from colour to pixels on the screen (build, write, load, show), and
// ShowColors with and without the system grid to redraw.

#include "colorpicker/bitmap_writer.h"
#include "colorpicker/colour_model.h"
#include "colorpicker/colour_tables.h"
#include "colorpicker/ui/frm_color_picker.h"

#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Colours that are not in the names list, so ShowColors takes its longest road.
platform::Colour nextColour(int& k) {
    k = (k + 7919) % 0xFFFFFF;
    return k == 0xFFFFFF ? 1 : k | 0x010000;
}

void BM_TintSquareImage(benchmark::State& state) {
    int k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(chromik::TintSquareImage(nextColour(k), 1));
}
BENCHMARK(BM_TintSquareImage)->Unit(benchmark::kMillisecond);

// Build, write to a private temporary file, load back, remove.
void BM_MakeTintSquarePicture(benchmark::State& state) {
    int k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(chromik::MakeTintSquarePicture(nextColour(k), 1));
}
BENCHMARK(BM_MakeTintSquarePicture)->Unit(benchmark::kMillisecond);

// The whole road of the palette area: the square built, written, loaded and painted.
void BM_ShowGradientPalette(benchmark::State& state) {
    chromik::modColor model;
    chromik::frmColorPicker picker(model);
    picker.Form_Load();
    picker.opPal[0]->setChecked(true);
    int k = 0;
    for (auto _ : state) {
        picker.ShowGradientPalette(nextColour(k));
        picker.pcMain->repaint();
    }
}
BENCHMARK(BM_ShowGradientPalette)->Unit(benchmark::kMillisecond);

// Palette kind 1 (the start-up state): every colour outside the names list redraws the grid;
// these colours are in no cell either.
void BM_ShowColors_SystemGrid(benchmark::State& state) {
    chromik::modColor model;
    chromik::frmColorPicker picker(model);
    picker.Form_Load();
    int k = 0;
    for (auto _ : state)
        picker.ShowColors(nextColour(k));
}
BENCHMARK(BM_ShowColors_SystemGrid)->Unit(benchmark::kMicrosecond);

// Colours of the grid that have no name: the grid is redrawn with one of them outlined.
void BM_ShowColors_SystemGridCell(benchmark::State& state) {
    chromik::modColor model;
    chromik::frmColorPicker picker(model);
    picker.Form_Load();
    std::vector<platform::Colour> cells;
    for (int j = 1; j <= chromik::SystemColorGridSize; ++j)
        if (chromik::FindColorName(chromik::SystemColorGrid(j)) == 0)
            cells.push_back(chromik::SystemColorGrid(j));
    size_t k = 0;
    for (auto _ : state)
        picker.ShowColors(cells[k++ % cells.size()]);
}
BENCHMARK(BM_ShowColors_SystemGridCell)->Unit(benchmark::kMicrosecond);

void BM_ShowColors_TintSquare(benchmark::State& state) {
    chromik::modColor model;
    chromik::frmColorPicker picker(model);
    picker.Form_Load();
    picker.opPal[0]->setChecked(true);
    int k = 0;
    for (auto _ : state)
        picker.ShowColors(nextColour(k));
}
BENCHMARK(BM_ShowColors_TintSquare)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window reads its slots at start-up; keep it away from the user's own settings.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
