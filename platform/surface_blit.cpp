// BitBlt and StretchBlt. A stretch is separable: along each axis every destination coordinate
// receives a run of consecutive source coordinates, and a pixel is the AND of the source pixels
// in its column run times its row run (BLACKONWHITE) or one pixel chosen from them
// (COLORONCOLOR). Both are measured against GDI's own output in the reference data.

#include "surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

using Wide = __int128; // products of extents and coordinates near INT_MAX

// Source coordinates [lo, hi] reaching one destination coordinate; lo > hi when none.
struct Run {
    int lo = 1;
    int hi = 0;
    bool empty() const { return lo > hi; }
};

enum class Pick { All, Last, First };

struct Range { // [lo, hi)
    int lo;
    int hi;
    bool empty() const { return lo >= hi; }
};

template <typename T> long long ceilDiv(T a, T b) { // b > 0
    return (long long)(a >= 0 ? (a + b - 1) / b : -((-a) / b));
}

// Offsets [lo, hi] into the source extent n that destination offset k of the extent m takes.
// Enlarging (and 1:1) samples the source pixel under the destination pixel's centre, ties going
// to the lower pixel. Shrinking hands each source pixel to the destination pixel under its centre,
// again ties going lower; except that shrinking to a single pixel leaves out the last source
// pixel, as GDI does. T must hold 4 * n * m.
template <typename T> void offsets(T n, T m, T k, long long& lo, long long& hi) {
    if (n <= m) {
        lo = hi = (long long)(((2 * k + 1) * n - 1) / (2 * m));
        return;
    }
    lo = ceilDiv<T>(2 * n * k - m + 1, 2 * m);
    if (k == m - 1)
        hi = (long long)(m == 1 ? n - 2 : n - 1);
    else
        hi = ceilDiv<T>(2 * n * (k + 1) - m + 1, 2 * m) - 1;
}

// For every destination coordinate in [0, dstSize): the source run it receives, clipped to the
// source [0, srcSize). A negative extent covers the coordinates from its origin back by the
// extent, in reverse; the source is never read outside itself.
std::vector<Run> axisMap(int d0, int dw, int s0, int sw, int srcSize, int dstSize, Pick pick) {
    std::vector<Run> runs(std::max(dstSize, 0));
    const long long n = sw < 0 ? -(long long)sw : sw;
    const long long m = dw < 0 ? -(long long)dw : dw;
    constexpr long long Small = 1LL << 30; // below this, 64 bits hold every product
    for (int p = 0; p < dstSize; ++p) {
        const long long k = dw > 0 ? (long long)p - d0 : (long long)d0 - p;
        if (k < 0 || k >= m) continue;
        long long lo, hi;
        if (n < Small && m < Small)
            offsets<long long>(n, m, k, lo, hi);
        else
            offsets<Wide>(n, m, k, lo, hi);
        long long first = sw > 0 ? s0 + lo : s0 - lo; // in the order the offsets run
        long long last = sw > 0 ? s0 + hi : s0 - hi;
        long long a = std::max<long long>(std::min(first, last), 0);
        long long b = std::min<long long>(std::max(first, last), srcSize - 1);
        if (a > b) continue;
        // Clipping keeps the in-bounds end of the run in traversal order.
        first = sw > 0 ? a : b;
        last = sw > 0 ? b : a;
        switch (pick) {
        case Pick::All:
            runs[p] = {int(a), int(b)};
            break;
        case Pick::Last:
            runs[p] = {int(last), int(last)};
            break;
        case Pick::First:
            runs[p] = {int(first), int(first)};
            break;
        }
    }
    return runs;
}

constexpr QRgb Opaque = 0xFF000000u;

// Four pixels at a time through the compiler's vector types (SSE2 on x86-64, NEON on ARM); the
// canvas redraw pushes 147,456 pixels through here per plane.
using Quad = std::uint32_t __attribute__((vector_size(16)));

template <typename Op> void combineRow(QRgb* d, const QRgb* s, int count, Op op) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Quad a, b;
        std::memcpy(&a, d + i, sizeof a);
        std::memcpy(&b, s + i, sizeof b);
        const Quad r = op(a, b);
        std::memcpy(d + i, &r, sizeof r);
    }
    for (; i < count; ++i)
        d[i] = op(d[i], s[i]);
}

void combine(QRgb* d, const QRgb* s, int count, Rop rop) {
    switch (rop) {
    case Rop::SrcCopy:
        std::memmove(d, s, sizeof(QRgb) * count);
        break;
    case Rop::SrcAnd:
        combineRow(d, s, count, [](auto a, auto b) { return a & b; });
        break;
    case Rop::SrcInvert:
        combineRow(d, s, count, [](auto a, auto b) { return (a ^ b) | Opaque; });
        break;
    case Rop::SrcPaint:
        combineRow(d, s, count, [](auto a, auto b) { return a | b; });
        break;
    case Rop::NotSrcCopy:
        combineRow(d, s, count, [](auto, auto b) { return ~b | Opaque; });
        break;
    }
}

// The first and one-past-last destination coordinates that receive anything. Runs are monotone
// in the destination and only the ends can be clipped away, so everything between is written.
Range written(const std::vector<Run>& runs) {
    int lo = 0, hi = int(runs.size());
    while (lo < hi && runs[lo].empty())
        ++lo;
    while (hi > lo && runs[hi - 1].empty())
        --hi;
    return {lo, hi};
}

} // namespace

void Surface::BitBlt(int dx, int dy, int width, int height, const Surface& source, int sx, int sy,
                     Rop rop) {
    if (width <= 0 || height <= 0) return;
    // A shallow copy: when the source is this surface, the first write below detaches the
    // picture, so overlapping copies read the pixels as they were before the call.
    const QImage src = source.current();
    const long long x0 = std::max({0LL, -(long long)dx, -(long long)sx});
    const long long x1 =
        std::min({(long long)width, (long long)this->width() - dx, (long long)src.width() - sx});
    const long long y0 = std::max({0LL, -(long long)dy, -(long long)sy});
    const long long y1 =
        std::min({(long long)height, (long long)this->height() - dy, (long long)src.height() - sy});
    if (x0 >= x1 || y0 >= y1) return;
    QImage& dst = target();
    const int count = int(x1 - x0);
    for (long long i = y0; i < y1; ++i) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(int(sy + i))) + (sx + x0);
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(int(dy + i))) + (dx + x0);
        combine(d, s, count, rop);
    }
}

bool Surface::StretchBlt(int dx, int dy, int dw, int dh, const Surface& source, int sx, int sy,
                         int sw, int sh, Rop rop, StretchMode mode) {
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return false;
    const QImage src = source.current(); // shallow; see BitBlt
    if (isNull() || src.isNull()) return false;
    const bool colorOnColor = mode == StretchMode::ColorOnColor;
    // COLORONCOLOR keeps the last source column of a run but the first source row.
    const std::vector<Run> columns =
        axisMap(dx, dw, sx, sw, src.width(), this->width(), colorOnColor ? Pick::Last : Pick::All);
    const std::vector<Run> rows = axisMap(dy, dh, sy, sh, src.height(), this->height(),
                                          colorOnColor ? Pick::First : Pick::All);
    const Range xs = written(columns);
    const Range ys = written(rows);
    if (xs.empty() || ys.empty()) return true;

    QImage& dst = target();
    const int count = xs.hi - xs.lo;
    // Source column of each written destination column, when each takes exactly one (every
    // enlargement and COLORONCOLOR); a run of columns otherwise.
    const bool singleColumns = std::all_of(columns.begin() + xs.lo, columns.begin() + xs.hi,
                                           [](const Run& r) { return r.lo == r.hi; });
    std::vector<int> column(count);
    for (int i = 0; i < count; ++i)
        column[i] = columns[xs.lo + i].lo;
    std::vector<QRgb> line(count);
    Run built; // the source rows line holds
    for (int y = ys.lo; y < ys.hi; ++y) {
        const Run r = rows[y];
        if (r.lo != built.lo || r.hi != built.hi) {
            for (int j = r.lo; j <= r.hi; ++j) {
                const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(j));
                const bool firstRow = j == r.lo;
                if (singleColumns && firstRow) {
                    for (int i = 0; i < count; ++i)
                        line[i] = s[column[i]];
                } else if (singleColumns) {
                    for (int i = 0; i < count; ++i)
                        line[i] &= s[column[i]];
                } else {
                    for (int i = 0; i < count; ++i) {
                        const Run c = columns[xs.lo + i];
                        QRgb v = s[c.lo];
                        for (int x = c.lo + 1; x <= c.hi; ++x)
                            v &= s[x];
                        line[i] = firstRow ? v : (line[i] & v);
                    }
                }
            }
            built = r;
        }
        combine(reinterpret_cast<QRgb*>(dst.scanLine(y)) + xs.lo, line.data(), count, rop);
    }
    return true;
}

} // namespace platform
