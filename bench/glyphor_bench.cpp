// glyphor: the text picture drawn at the default size, each filter on a 2000 x 2000 picture, and
// one frame of a bend preview.

#include "text3d/bend.h"
#include "text3d/design_tools.h"
#include "text3d/filters.h"
#include "text3d/render_text.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// A 64 x 64 texture of varied colours, as the start-up texture would be.
QImage texture() {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(120 + x, 60 + y, (x * y) % 200));
    return image;
}

// The start-up picture: the default text in the default font at 36, face textured.
glyphor::LogoPicture defaultLogo() {
    glyphor::LogoPicture logo;
    QFont font = logo.font();
    font.setPointSize(36);
    logo.setFont(font);
    logo.PicTexture[0].setImage(texture());
    logo.PicTexture[1].setImage(texture());
    return logo;
}

void BM_RenderText704x156(benchmark::State& state) {
    glyphor::LogoPicture logo = defaultLogo();
    for (auto _ : state)
        glyphor::RenderText(logo);
}
BENCHMARK(BM_RenderText704x156)->Unit(benchmark::kMillisecond);

// The heaviest settings: outline on, both layers in circular gradients.
void BM_RenderText704x156Gradients(benchmark::State& state) {
    glyphor::LogoPicture logo = defaultLogo();
    logo.ChkBorder = true;
    logo.layer[0].ChkGrad = logo.layer[1].ChkGrad = true;
    for (auto _ : state)
        glyphor::RenderText(logo);
}
BENCHMARK(BM_RenderText704x156Gradients)->Unit(benchmark::kMillisecond);

// The largest picture with the outline on and both layers in circular gradients.
void BM_RenderText2000Gradients(benchmark::State& state) {
    glyphor::LogoPicture logo = defaultLogo();
    logo.setImageSize(2000, 2000);
    logo.ChkBorder = true;
    logo.layer[0].ChkGrad = logo.layer[1].ChkGrad = true;
    for (auto _ : state)
        glyphor::RenderText(logo);
}
BENCHMARK(BM_RenderText2000Gradients)->Unit(benchmark::kMillisecond);

// Ten thousand characters with the outline on, every layer a circular gradient: far wider than
// the picture.
void BM_RenderText10000Chars(benchmark::State& state) {
    glyphor::LogoPicture logo = defaultLogo();
    logo.text = QString(10000, QLatin1Char('W'));
    logo.ChkBorder = true;
    logo.layer[0].ChkGrad = logo.layer[1].ChkGrad = true;
    for (auto _ : state)
        glyphor::RenderText(logo);
}
BENCHMARK(BM_RenderText10000Chars)->Unit(benchmark::kMillisecond);

glyphor::PixelBuffer photo2000() {
    std::mt19937 rng(5);
    glyphor::PixelBuffer buffer{2000, 2000, std::vector<std::uint32_t>(2000u * 2000u)};
    for (auto& cell : buffer.cells)
        cell = rng() & 0xFFF0F0F0u; // shared bits, so DePixel's copies happen
    return buffer;
}

template <void (*Filter)(glyphor::PixelBuffer&)> void BM_Filter2000(benchmark::State& state) {
    const glyphor::PixelBuffer source = photo2000();
    for (auto _ : state) {
        state.PauseTiming();
        glyphor::PixelBuffer buffer = source;
        state.ResumeTiming();
        Filter(buffer);
        benchmark::DoNotOptimize(buffer.cells.data());
    }
}
BENCHMARK_TEMPLATE(BM_Filter2000, glyphor::Monochrome)
    ->Name("BM_Monochrome2000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Filter2000, glyphor::Blur)
    ->Name("BM_Blur2000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Filter2000, glyphor::DePixel)
    ->Name("BM_DePixel2000")
    ->Unit(benchmark::kMillisecond);

// The whole filter command: the picture read into the buffer, filtered and written back.
void BM_ApplyBlur2000(benchmark::State& state) {
    platform::Surface picture;
    picture.setImage(glyphor::writeBuffer(photo2000()));
    for (auto _ : state)
        glyphor::ApplyFilter(picture, glyphor::FilterBlur);
}
BENCHMARK(BM_ApplyBlur2000)->Unit(benchmark::kMillisecond);

// A pointer move during a vertical bend: the overlay cleared and the bent text drawn on it.
void BM_BendPreviewFrame(benchmark::State& state) {
    glyphor::LogoPicture logo = defaultLogo();
    logo.layer[0].ChkCol = true;
    glyphor::DesignState design;
    glyphor::DesignTools tools(logo, design);
    logo.Pic[1].autoRedraw = false;
    tools.StartBend(1);
    int y = 0;
    for (auto _ : state) {
        tools.MouseMove(352, 20 + (y++ % 100), false, false);
        benchmark::DoNotOptimize(logo.Pic[1].displayImage().constBits());
    }
}
BENCHMARK(BM_BendPreviewFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
