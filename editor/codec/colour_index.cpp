#include "colour_index.h"

namespace lumisk::icofile {

namespace {

// The sixteen standard colours are the eight of channels 0 or 0x80, the eight of channels 0 or
// 0xFF, and silver.
bool isStandard16(platform::Colour c) {
    const int r = platform::red(c), g = platform::green(c), b = platform::blue(c);
    const auto dark = [](int v) { return v == 0 || v == 0x80; };
    const auto bright = [](int v) { return v == 0 || v == 0xFF; };
    return c == 0xC0C0C0 || (dark(r) && dark(g) && dark(b)) ||
           (bright(r) && bright(g) && bright(b));
}

} // namespace

int ClassifyDepthOf(const PixelView& image, bool reserve) {
    const int width = image.width, height = image.height;
    bool mono = true;
    bool standard = true;
    for (int y = 0; y < height && standard; ++y) {
        const std::uint32_t* line = image.row(y);
        for (int x = 0; x < width; ++x) {
            const platform::Colour c = platform::fromQRgb(line[x]);
            if (c != platform::Black && c != platform::White) mono = false;
            if (!isStandard16(c)) {
                standard = false;
                break;
            }
        }
    }
    if (mono) return 2;
    if (standard) return 16;

    // Distinct colours in scanning order; one more than the class holds makes it true colour.
    const int limit = reserve ? 254 : 256;
    ColourIndex seen;
    platform::Colour last = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* line = image.row(y);
        for (int x = 0; x < width; ++x) {
            const platform::Colour c = platform::fromQRgb(line[x]);
            if (c == last) continue; // a run is counted once
            last = c;
            if (reserve && (c == platform::Black || c == platform::White)) continue;
            if (seen.find(c) >= 0) continue;
            if (seen.size() == limit) return -1;
            seen.insert(c, 0);
        }
    }
    return 256;
}

} // namespace lumisk::icofile
