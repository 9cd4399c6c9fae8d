// The drawing tools on a 48 x 48 icon: one pencil move handled and drawn, a flood fill of the
// whole icon (mouse-down to mouse-up, with the full redraw), and the ellipse tool's mouse-up
// (shape on the planes, preview, canvas, snapshot).

#include "editor/canvas/reset.h"
#include "editor/document/shared_bitmaps.h"
#include "editor/history/undo_redo.h"
#include "editor/tools/canvas_tools.h"
#include "editor/tools/tool_table.h"

#include <benchmark/benchmark.h>

namespace {

using lumisk::EditorDocument;

// The window's part as the benchmark plays it: a real history, no window.
class Window : public lumisk::ToolEnvironment, public lumisk::ResetEnvironment {
public:
    explicit Window(EditorDocument& doc) : doc_(doc) {}
    lumisk::ModUndoRedo history;
    void ClearRedo() override { lumisk::ClearRedo(history); }
    void PushSnapshot() override { lumisk::PushSnapshot(history, doc_); }
    void PressToolButton(int) override {}
    void ShowFrmPaste(lumisk::ModPaste&) override {}
    void SetCanvasPointer(int) override {}
    void ProcessPendingEvents() override {}
    void CommitSelection() override {}
    bool SaveChangesPrompt() override { return true; }
    void SetCaption(const QString&) override {}
    void PressPencilButton() override {}
    void ClearHistory() override { lumisk::ClearHistory(history); }

private:
    EditorDocument& doc_;
};

struct Editor {
    EditorDocument doc;
    Window window{doc};
    lumisk::CanvasTools tools{doc, window};
    explicit Editor(int tool) {
        lumisk::CreateSharedBitmaps(doc);
        lumisk::ResetToBlankDocument(doc, 2, window);
        tools.OptTool_Click(tool);
        doc.DrawColor = {0x0000FF, 0x00FF00};
    }
    // The history would grow by a snapshot per stroke; start it afresh now and then.
    void trimHistory() {
        if (window.history.UndoStack.size() > 256) lumisk::ClearHistory(window.history);
    }
};

void BM_PencilMove48(benchmark::State& state) {
    Editor editor(lumisk::ToolPencil);
    editor.tools.PicMain_MouseDown(1, 20, 20);
    int step = 0;
    for (auto _ : state) {
        // A stroke across the canvas, one event per cell, back and forth.
        const int i = step % 94 < 47 ? step % 47 : 46 - step % 47;
        editor.tools.PicMain_MouseMove(1, 8 * i + 3.4, 8 * (step % 48) + 4.6);
        ++step;
        benchmark::DoNotOptimize(editor.doc.PicMain.image().constBits());
    }
    editor.tools.PicMain_MouseUp(1);
}
BENCHMARK(BM_PencilMove48);

void BM_FloodFillFull48(benchmark::State& state) {
    Editor editor(lumisk::ToolFill);
    int button = 1;
    for (auto _ : state) {
        // Alternate colours so that every fill covers the whole icon.
        editor.tools.PicMain_MouseDown(button, 190, 190);
        editor.tools.PicMain_MouseUp(button);
        button = 3 - button;
        state.PauseTiming();
        editor.trimHistory();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(editor.doc.PicImage.GetPixel(47, 47));
}
BENCHMARK(BM_FloodFillFull48);

void BM_EllipseMouseUp48(benchmark::State& state) {
    Editor editor(lumisk::ToolFilledEllipse);
    for (auto _ : state) {
        state.PauseTiming();
        editor.trimHistory();
        editor.tools.PicMain_MouseMove(0, 5, 5);
        editor.tools.PicMain_MouseDown(1, 5, 5);
        editor.tools.PicMain_MouseMove(1, 380, 379);
        state.ResumeTiming();
        editor.tools.PicMain_MouseUp(1);
    }
    benchmark::DoNotOptimize(editor.doc.PicMain.image().constBits());
}
BENCHMARK(BM_EllipseMouseUp48);

} // namespace

BENCHMARK_MAIN();
