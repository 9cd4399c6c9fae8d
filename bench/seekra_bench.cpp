// seekra's search: the folder of a Wine installation's programs and libraries with every icon
// kept (beside wrestool in seekra_peer.sh), and a walk over 100,000 empty files. Counters give
// the icons found and the longest stretch without processed events (the window's answer time).

#include "iconsearch/icon_search.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray WineFolder = qEnvironmentVariableIsSet("SEEKRA_BENCH_FOLDER")
                                  ? qgetenv("SEEKRA_BENCH_FOLDER")
                                  : QByteArray("/usr/lib/x86_64-linux-gnu/wine/x86_64-windows");

// Runs events as the window does and keeps the longest gap between two runs.
class TimingEnvironment : public seekra::SearchEnvironment {
public:
    TimingEnvironment() { sinceEvents.start(); }
    void showStatus(const QString& text) override { status = text; }
    void fileProcessed() override { ++files; }
    void processEvents() override {
        QCoreApplication::processEvents();
        note();
    }
    int maximum() override { return 1000000000; }
    void setMaximum(int) override {}
    void note() {
        longestGap = std::max(longestGap, sinceEvents.nsecsElapsed());
        sinceEvents.restart();
    }

    QString status;
    long files = 0;
    qint64 longestGap = 0;
    QElapsedTimer sinceEvents;
};

void search(benchmark::State& state, const QByteArray& folder, const QString& patterns) {
    const std::unique_ptr<seekra::IconSource> source = seekra::PlatformIconSource();
    seekra::SearchState searchState;
    seekra::ImageList images;
    qint64 longestGap = 0;
    long files = 0;
    for (auto _ : state) {
        TimingEnvironment environment;
        seekra::IconSearch search(searchState, images, *source, environment);
        search.Search(folder, {*seekra::FilePatterns::parse(patterns), true});
        environment.note(); // the stretch from the last event run to the end
        longestGap = std::max(longestGap, environment.longestGap);
        files = environment.files;
    }
    state.counters["icons"] = images.count();
    state.counters["files"] = double(files);
    state.counters["longest_gap_ms"] = double(longestGap) / 1e6;
}

void BM_SeekraWinePeFolder(benchmark::State& state) {
    if (!QFileInfo(QFile::decodeName(WineFolder)).isDir()) {
        state.SkipWithError("no Wine PE folder (install wine64)");
        return;
    }
    search(state, WineFolder, QStringLiteral("*.exe;*.dll;*.cpl;*.ocx"));
}
BENCHMARK(BM_SeekraWinePeFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

// 100,000 empty files in one folder, each matching and each opened and refused.
void BM_SeekraWalk100kEmptyFiles(benchmark::State& state) {
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        for (int i = 0; i < 100000; ++i) {
            const QByteArray path =
                QFile::encodeName(dir.path()) + "/f" + QByteArray::number(i) + ".exe";
            const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd >= 0) close(fd);
        }
        made = true;
    }
    search(state, QFile::encodeName(dir.path()), QStringLiteral("*.exe"));
}
BENCHMARK(BM_SeekraWalk100kEmptyFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
