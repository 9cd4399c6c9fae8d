// The editor's full redraw: both planes of a 48 x 48 icon onto the enlarged canvas and preview.

#include "editor/canvas/canvas.h"
#include "editor/canvas/reset.h"
#include "editor/document/shared_bitmaps.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

void BM_DisplayResults48(benchmark::State& state) {
    lumisk::EditorDocument doc;
    lumisk::QuietResetEnvironment window;
    lumisk::CreateSharedBitmaps(doc);
    lumisk::ResetToBlankDocument(doc, 2, window);
    // The fixed seed gives every run the same icon: each colour pixel takes the low 24 bits of a
    // draw, and a mask pixel is white when a draw's low two bits are zero, about one pixel in
    // four.
    std::mt19937 random(7);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            doc.PicImage.SetPixelV(x, y, platform::Colour(random() & 0xFFFFFF));
            doc.PicMask.SetPixelV(x, y, (random() & 3) == 0 ? platform::White : platform::Black);
        }
    for (auto _ : state) {
        // Only DisplayResults and the read of PicMain's bits are timed; the planes are filled
        // once, before the loop.
        lumisk::DisplayResults(doc);
        benchmark::DoNotOptimize(doc.PicMain.image().constBits());
    }
}
BENCHMARK(BM_DisplayResults48);

} // namespace

BENCHMARK_MAIN();
