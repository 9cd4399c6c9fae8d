// The image operations' plane work on a 48 x 48 icon, without the canvas redraw and the
// snapshot: flip, mirror, turn, invert, greyscale, a linear gradient preview and one colour
// adjustment step. Beside them, the whole commands with their redraw and snapshot.

#include "editor/canvas/reset.h"
#include "editor/document/shared_bitmaps.h"
#include "editor/history/undo_redo.h"
#include "editor/imageops/colour_adjust.h"
#include "editor/imageops/colour_ops.h"
#include "editor/imageops/gradient.h"
#include "editor/imageops/image_commands.h"
#include "editor/imageops/plane_transforms.h"

#include <benchmark/benchmark.h>

namespace {

using lumisk::EditorDocument;

// The window's part as the benchmark plays it: a real history, no window.
class Window : public lumisk::SelectionEnvironment {
public:
    explicit Window(EditorDocument& doc) : doc_(doc) {}
    lumisk::ModUndoRedo history;
    void ClearRedo() override { lumisk::ClearRedo(history); }
    void PushSnapshot() override {
        // The history would grow by a snapshot per run; start it afresh now and then.
        if (history.UndoStack.size() > 256) lumisk::ClearHistory(history);
        lumisk::PushSnapshot(history, doc_);
    }
    void PressToolButton(int) override {}
    void ShowFrmPaste(lumisk::ModPaste&) override {}

private:
    EditorDocument& doc_;
};

// A 48 x 48 icon with opaque, transparent and inverted pixels.
struct Icon {
    EditorDocument doc;
    Window window{doc};
    Icon() {
        lumisk::CreateSharedBitmaps(doc);
        lumisk::QuietResetEnvironment quiet;
        lumisk::ResetToBlankDocument(doc, 2, quiet);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const bool transparent = (x + y) % 5 == 0;
                doc.PicMask.SetPixelV(x, y, transparent ? platform::White : platform::Black);
                doc.PicImage.SetPixelV(x, y, platform::rgb(x * 5, y * 5, (x * y) & 0xFF));
            }
    }
};

void BM_FlipPlanes48(benchmark::State& state) {
    Icon icon;
    for (auto _ : state) {
        lumisk::FlipPlane(icon.doc.PicMask, lumisk::FlipAxis::Horizontal);
        lumisk::FlipPlane(icon.doc.PicImage, lumisk::FlipAxis::Horizontal);
        benchmark::DoNotOptimize(icon.doc.PicImage.image().constBits());
    }
}
BENCHMARK(BM_FlipPlanes48);

void BM_MirrorPlanes48(benchmark::State& state) {
    Icon icon;
    for (auto _ : state) {
        lumisk::MirrorPlane(icon.doc.PicMask, lumisk::MirrorHalf::LeftOntoRight);
        lumisk::MirrorPlane(icon.doc.PicImage, lumisk::MirrorHalf::LeftOntoRight);
        benchmark::DoNotOptimize(icon.doc.PicImage.image().constBits());
    }
}
BENCHMARK(BM_MirrorPlanes48);

void BM_TurnPlanes48(benchmark::State& state) {
    Icon icon;
    for (auto _ : state) {
        lumisk::TurnPlane(icon.doc.PicMask, lumisk::Turn::Clockwise);
        lumisk::TurnPlane(icon.doc.PicImage, lumisk::Turn::Clockwise);
        benchmark::DoNotOptimize(icon.doc.PicImage.image().constBits());
    }
}
BENCHMARK(BM_TurnPlanes48);

void BM_InvertPlane48(benchmark::State& state) {
    Icon icon;
    for (auto _ : state) {
        lumisk::InvertPlane(icon.doc.PicImage, icon.doc.PicMask);
        benchmark::DoNotOptimize(icon.doc.PicImage.image().constBits());
    }
}
BENCHMARK(BM_InvertPlane48);

void BM_GreyPlane48(benchmark::State& state) {
    Icon icon;
    const QImage colours = icon.doc.PicImage.image();
    for (auto _ : state) {
        state.PauseTiming();
        icon.doc.PicImage.setImage(colours); // greys stay grey: start from colours each time
        state.ResumeTiming();
        lumisk::GreyPlane(icon.doc.PicImage, icon.doc.PicMask, true);
        benchmark::DoNotOptimize(icon.doc.PicImage.image().constBits());
    }
}
BENCHMARK(BM_GreyPlane48);

// The slowest direction: diagonals drawn on the work surface, mirrored twice, copied.
void BM_LinearGradientPreview48(benchmark::State& state) {
    platform::Surface preview(48, 48);
    platform::Surface work(48, 48);
    const lumisk::GradientRamp ramp(platform::rgb(255, 0, 0), platform::rgb(0, 0, 255));
    for (auto _ : state) {
        lumisk::DrawLinearGradient(preview, work, 225, ramp);
        benchmark::DoNotOptimize(preview.image().constBits());
    }
}
BENCHMARK(BM_LinearGradientPreview48);

void BM_ColourAdjustStep48(benchmark::State& state) {
    Icon icon;
    lumisk::FillAdjustArrays(icon.doc.ColourAdjust, icon.doc.PicImage, icon.doc.PicMask);
    platform::Surface shade(48, 48);
    int previous = 0;
    int value = 0;
    for (auto _ : state) {
        value = value >= 255 ? -255 : value + 5; // up the bar, then once back to the bottom
        lumisk::AdjustChannelChange(icon.doc.ColourAdjust, lumisk::AdjustChannel::Brightness, value,
                                    previous, shade);
        benchmark::DoNotOptimize(shade.image().constBits());
    }
}
BENCHMARK(BM_ColourAdjustStep48);

// The whole commands: plane work, canvas and preview redraw, snapshot.
void BM_FlipCommand48(benchmark::State& state) {
    Icon icon;
    for (auto _ : state)
        lumisk::RunImageAction(icon.doc, icon.window, 0);
}
BENCHMARK(BM_FlipCommand48);

void BM_TurnCommand48(benchmark::State& state) {
    Icon icon;
    for (auto _ : state)
        lumisk::RunImageAction(icon.doc, icon.window, 4);
}
BENCHMARK(BM_TurnCommand48);

void BM_InvertCommand48(benchmark::State& state) {
    Icon icon;
    for (auto _ : state)
        lumisk::InvertColours(icon.doc, icon.window);
}
BENCHMARK(BM_InvertCommand48);

} // namespace

BENCHMARK_MAIN();
