// The metafile record player: each sample metafile played at its natural size, after a
// warm-up (the first playback loads the fonts).

#include "platform/metafile/metafile.h"

#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// The benchmark argument indexes this table, so DenseRange(0, 6) below has to match its seven
// entries when a sample is added or removed.
const char* const Samples[] = {"wmf_shapes.wmf", "wmf_text.wmf", "wmf_bitmaps.wmf", "wmf_all.wmf",
                               "emf_shapes.emf", "emf_text.emf", "emf_all.emf"};

void BM_RenderMetafile(benchmark::State& state) {
    const QString name = QString::fromLatin1(Samples[state.range(0)]);
    QFile file(QStringLiteral(VANTOREL_SOURCE_DIR "/tests/data/metafiles/") + name);
    // A missing sample ends only this argument's run with an error; the other samples still run.
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("sample missing");
        return;
    }
    const QByteArray bytes = file.readAll();
    for (int i = 0; i < 3; ++i) // warm-up
        benchmark::DoNotOptimize(platform::renderMetafile(bytes).constBits());
    for (auto _ : state) {
        const QImage picture = platform::renderMetafile(bytes);
        benchmark::DoNotOptimize(picture.constBits());
    }
    // The label puts the file name in the report, since the run's name carries only the index.
    state.SetLabel(name.toStdString());
}
BENCHMARK(BM_RenderMetafile)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen is chosen only when no platform is set, so a caller's QT_QPA_PLATFORM is kept; Qt
    // reads the variable when the QGuiApplication below is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // An argument Google Benchmark does not recognise ends the program with status 1 before any
    // benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
