// The surface calls the editor leans on every time it redraws the canvas: the 48 -> 384 stretch
// of a plane, the flood fill of a whole icon and many small ellipses.

#include "platform/surface.h"

#include <benchmark/benchmark.h>
#include <random>

using platform::Surface;

namespace {

// Makes a w x h RGB32 image of random opaque colours, with the alpha byte forced to full, and
// wraps it in a Surface; a fixed seed gives the same pixels on every run.
Surface noise(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    Surface s;
    s.setImage(image);
    return s;
}

void BM_StretchBlt48To384And(benchmark::State& state) {
    const Surface plane = noise(48, 48, 1);
    Surface canvas = noise(384, 384, 2);
    for (auto _ : state) {
        // The 48 x 48 plane is stretched eight times each way over the whole canvas with SrcAnd,
        // and the result stays in canvas, so each pass combines with the previous one.
        canvas.StretchBlt(0, 0, 384, 384, plane, 0, 0, 48, 48, platform::Rop::SrcAnd);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    // Items are destination pixels: 384 x 384 = 147456 per iteration.
    state.SetItemsProcessed(state.iterations() * 384 * 384);
}
BENCHMARK(BM_StretchBlt48To384And);

void BM_ExtFloodFillFull48(benchmark::State& state) {
    Surface icon(48, 48, platform::White);
    platform::Colour current = platform::White, other = platform::rgb(0xFF, 0, 0);
    for (auto _ : state) {
        // Alternating colours keep every fill covering the whole area.
        icon.fillColor = other;
        benchmark::DoNotOptimize(icon.ExtFloodFill(0, 0, current));
        // After the swap, current names the colour just painted, so the next fill starts again
        // from an area of one colour.
        std::swap(current, other);
    }
    // 48 x 48 = 2304 pixels are counted per fill.
    state.SetItemsProcessed(state.iterations() * 48 * 48);
}
BENCHMARK(BM_ExtFloodFillFull48);

void BM_Ellipse10000Random(benchmark::State& state) {
    std::mt19937 random(2024);
    // Positions from -20 to 400 put some boxes partly or wholly off the 400 x 400 canvas, so
    // clipping is measured as well; the boxes are drawn once, so every iteration paints the same
    // 10000.
    std::uniform_int_distribution<int> position(-20, 400), size(1, 49);
    std::vector<QRect> boxes;
    for (int i = 0; i < 10000; ++i)
        boxes.emplace_back(position(random), position(random), size(random), size(random));
    Surface canvas(400, 400);
    canvas.fillStyle = platform::FillStyle::Solid;
    canvas.fillColor = platform::rgb(0, 0x80, 0xFF);
    for (auto _ : state) {
        for (const QRect& b : boxes)
            canvas.Ellipse(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    // Items are ellipses: 10000 per iteration.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Ellipse10000Random)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
