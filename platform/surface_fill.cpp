// ExtFloodFill with FLOODFILLSURFACE: a scanline fill with an explicit stack, so an area of any
// size costs no recursion.

#include "surface.h"

#include <vector>

namespace platform {

bool Surface::ExtFloodFill(int x, int y, Colour colour) {
    const QImage& seen = current();
    if (x < 0 || y < 0 || x >= seen.width() || y >= seen.height()) return false;
    constexpr QRgb Rgb = 0x00FFFFFFu;
    const QRgb seed = reinterpret_cast<const QRgb*>(seen.constScanLine(y))[x] & Rgb;
    if (colour < 0 || fromQRgb(seed) != colour) return false;
    const QRgb paint = toQRgb(fillColor);
    if ((paint & Rgb) == seed) return true; // the area already has the brush colour

    QImage& image = target();
    const int w = image.width(), h = image.height();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto row = [bits, stride](int yy) { return reinterpret_cast<QRgb*>(bits + yy * stride); };
    auto matches = [seed](QRgb p) { return (p & Rgb) == seed; };

    // Each entry is a pixel known to hold the seed colour; its whole run gets painted, and the
    // rows above and below are searched along that run for further runs.
    struct Point {
        int x;
        int y;
    };
    std::vector<Point> stack;
    stack.reserve(64);
    stack.push_back({x, y});
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        QRgb* line = row(p.y);
        if (!matches(line[p.x])) continue; // painted since it was pushed
        int left = p.x, right = p.x;
        while (left > 0 && matches(line[left - 1]))
            --left;
        while (right + 1 < w && matches(line[right + 1]))
            ++right;
        for (int i = left; i <= right; ++i)
            line[i] = paint;
        for (int ny : {p.y - 1, p.y + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* next = row(ny);
            for (int i = left; i <= right; ++i) {
                if (!matches(next[i])) continue;
                stack.push_back({i, ny});
                while (i < right && matches(next[i + 1]))
                    ++i;
            }
        }
    }
    return true;
}

} // namespace platform
