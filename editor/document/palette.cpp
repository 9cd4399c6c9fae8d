#include "palette.h"

#include <algorithm>
#include <vector>

namespace lumisk {

using platform::Black;
using platform::Colour;
using platform::White;

namespace {

bool isStandard16(Colour c) {
    return std::find(StandardColors16.begin(), StandardColors16.end(), c) != StandardColors16.end();
}

// Visits the pixels row by row from the top, left to right; the visitor returns false to stop.
template <typename Visit> void scan(const platform::Surface& surface, Visit visit) {
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (!visit(surface.GetPixel(x, y))) return;
}

// First index in [first, last] whose entry has the colour, or -1.
int findEntry(const std::uint8_t* block, int first, int last, Colour c) {
    for (int i = first; i <= last; ++i)
        if (PaletteEntry(block, i) == c) return i;
    return -1;
}

} // namespace

int ClassifyDepth(const platform::Surface& surface, bool reserve) {
    bool mono = true;
    bool standard = true;
    scan(surface, [&](Colour c) {
        if (c != Black && c != White) mono = false;
        if (!isStandard16(c)) standard = false;
        return standard; // once outside the sixteen, both answers are known
    });
    if (mono) return DepthMono;
    if (standard) return Depth16;

    // Distinct colours in scanning order, the reserved two left out of the count when asked.
    const std::size_t limit = reserve ? 254 : 256;
    std::vector<Colour> seen;
    seen.reserve(limit);
    bool tooMany = false;
    scan(surface, [&](Colour c) {
        if (reserve && (c == Black || c == White)) return true;
        if (std::find(seen.begin(), seen.end(), c) != seen.end()) return true;
        if (seen.size() == limit) {
            tooMany = true;
            return false;
        }
        seen.push_back(c);
        return true;
    });
    return tooMany ? DepthTrueColour : Depth256;
}

void BuildIconPalette(ModPalette& palettes, const platform::Surface& surface) {
    std::uint8_t* block = palettes.Palette256.data();
    palettes.Palette256.fill(0);
    SetPaletteEntry(block, 0, Black);
    SetPaletteEntry(block, 255, White);
    int next = 1;
    scan(surface, [&](Colour c) {
        if (c == Black || c == White) return true;
        if (findEntry(block, 1, next - 1, c) >= 0) return true;
        if (next > 254) return false;
        SetPaletteEntry(block, next++, c);
        return true;
    });
}

void BuildBitmapPalette(ModPalette& palettes, const platform::Surface& surface) {
    std::uint8_t* block = palettes.Palette256.data();
    palettes.Palette256.fill(0);
    int next = 0;
    scan(surface, [&](Colour c) {
        if (findEntry(block, 0, next - 1, c) >= 0) return true;
        SetPaletteEntry(block, next++, c);
        return next <= 255;
    });
}

int IndexInPalette16(const ModPalette& palettes, Colour colour, int previous) {
    const int found = findEntry(palettes.Palette16.data(), 0, 15, colour);
    return found >= 0 ? found : previous;
}

int IndexInIconPalette256(const ModPalette& palettes, Colour colour, int previous) {
    if (colour == Black) return 0;
    if (colour == White) return 255;
    const int found = findEntry(palettes.Palette256.data(), 1, 254, colour);
    return found >= 0 ? found : previous;
}

int IndexInBitmapPalette256(const ModPalette& palettes, Colour colour, int previous) {
    // The build gives each colour one entry and fills from 0 upwards, so the first match is the
    // colour's own entry; unused entries after the used ones are black but come later.
    const int found = findEntry(palettes.Palette256.data(), 0, 255, colour);
    return found >= 0 ? found : previous;
}

} // namespace lumisk
