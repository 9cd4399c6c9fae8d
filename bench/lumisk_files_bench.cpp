// The icon file engine in one process: opening a 32 x 32 8-bit icon from memory (file check,
// listing, decoding), and opening plus saving it again (classification, palette, encoding).

#include "editor/document/palette.h"
#include "editor/files/colour_index.h"
#include "editor/files/ico_reader.h"
#include "editor/files/ico_writer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lumisk;

// A 32 x 32 icon of 200 colours and some transparency, as the editor writes it: 8 bits.
QByteArray sampleIcon() {
    platform::Surface mask(32, 32, platform::White), colour(32, 32, platform::Black);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if ((x * 3 + y) % 11 == 0) continue;
            mask.SetPixelV(x, y, platform::Black);
            const int n = (x * 7 + y * 5) % 200;
            colour.SetPixelV(x, y, platform::rgb(n, 255 - n, (n * 3) % 256));
        }
    }
    ModPalette palettes;
    FillStandardPalettes(palettes);
    return icofile::EncodeIcon(mask, colour, ClassifyDepth(colour, true), palettes);
}

std::optional<icofile::IconPlanes> open(const QByteArray& file) {
    if (!icofile::CheckIconFile(file)) return std::nullopt;
    const auto count = icofile::ReadImageCount(file);
    if (!count || *count != 1) return std::nullopt;
    const auto info = icofile::ReadImageInfo(file, 0);
    if (!info || !icofile::PassesSizeRule(*info)) return std::nullopt;
    return icofile::DecodeImage(file, *info);
}

void BM_DecodeIco32x8(benchmark::State& state) {
    const QByteArray file = sampleIcon();
    for (auto _ : state) {
        auto planes = open(file);
        benchmark::DoNotOptimize(planes);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeIco32x8);

// Open and save again; classify gives the colour class (the writers' fast scan, or the palette
// module's own as the save commands call it).
template <int (*classify)(const platform::Surface&)> void decodeEncode(benchmark::State& state) {
    const QByteArray file = sampleIcon();
    ModPalette palettes;
    FillStandardPalettes(palettes);
    platform::Surface mask, colour;
    QByteArray out;
    for (auto _ : state) {
        auto planes = open(file);
        mask.setImage(planes->mask);
        colour.setImage(planes->colour);
        out = icofile::EncodeIcon(mask, colour, classify(colour), palettes);
        benchmark::DoNotOptimize(out);
    }
    // The round trip must give the same bytes, or the figure measures something else.
    if (out != file) state.SkipWithError("the round trip changed the file");
    state.SetItemsProcessed(state.iterations());
}

int fastClass(const platform::Surface& s) {
    return icofile::ClassifyDepthOf(s.image(), true);
}
int moduleClass(const platform::Surface& s) {
    return ClassifyDepth(s, true);
}

void BM_DecodeEncodeIco32x8(benchmark::State& state) {
    decodeEncode<fastClass>(state);
}
BENCHMARK(BM_DecodeEncodeIco32x8);

void BM_DecodeSaveClassifyDepthIco32x8(benchmark::State& state) {
    decodeEncode<moduleClass>(state);
}
BENCHMARK(BM_DecodeSaveClassifyDepthIco32x8);

} // namespace

BENCHMARK_MAIN();
