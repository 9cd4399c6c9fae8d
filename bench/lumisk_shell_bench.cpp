// The editor's shell engines: a menu language file read and applied to the 73 menu items, and
// ten single-image icons joined into one multi-image file in memory.

#include "editor/builder/icon_builder.h"
#include "editor/languages/language_file.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

const QString Source = QStringLiteral(VANTOREL_SOURCE_DIR);

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reading the shipped English file from disk and setting every caption it names.
void BM_ApplyLanguageFile(benchmark::State& state) {
    const QString path = Source + QStringLiteral("/editor/languages/english.leg");
    std::vector<std::unique_ptr<QAction>> items;
    for (int line = 0; line < lumisk::LanguageLines; ++line)
        items.push_back(std::make_unique<QAction>(QStringLiteral("菜单")));
    const auto names = lumisk::LanguageLineItems();
    for (auto _ : state) {
        const lumisk::LanguageRead read = lumisk::ReadLanguageFile(path);
        if (!read.captions) {
            state.SkipWithError("english.leg is missing");
            return;
        }
        for (int line = 0; line < lumisk::LanguageLines; ++line)
            if (names[line]) items[line]->setText((*read.captions)[line]);
        benchmark::DoNotOptimize(items.front()->text());
    }
}
BENCHMARK(BM_ApplyLanguageFile)->Unit(benchmark::kMicrosecond);

// Ten icons of ten slots, loaded from memory and written as one file.
void BM_JoinTenIcons(benchmark::State& state) {
    std::vector<QByteArray> files;
    for (const char* name : {"s16-b1", "s32-b1", "s48-b1", "s16-b4", "s32-b4", "s48-b4", "s16-b8",
                             "s32-b8", "s48-b8", "s48-b24"})
        files.push_back(readFile(Source + QStringLiteral("/tests/data/builder/") +
                                 QString::fromLatin1(name) + QStringLiteral(".ico")));
    for (auto _ : state) {
        lumisk::IconBuilder builder;
        for (const QByteArray& file : files)
            if (!builder.Load(file, QStringLiteral("x.ico")).loaded()) {
                state.SkipWithError("an input was refused");
                return;
            }
        benchmark::DoNotOptimize(builder.Build());
    }
}
BENCHMARK(BM_JoinTenIcons)->Unit(benchmark::kMicrosecond);

} // namespace

// Menu items need the GUI application object.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
