#pragma once
// Small helpers the device's source files share.

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <algorithm>
#include <cmath>

namespace platform::metafile::gdi {

inline constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4,
                     PS_NULL = 5, PS_INSIDEFRAME = 6;

// A binary raster operation on 24-bit colours: the code's four bits give the result for the
// pen and destination bit pairs (1,1), (1,0), (0,1), (0,0) from the top.
inline QRgb rop2Of(int rop, QRgb p, QRgb d) {
    const unsigned code = unsigned(rop - 1) & 0xF;
    QRgb r = 0;
    if (code & 8) r |= p & d;
    if (code & 4) r |= p & ~d;
    if (code & 2) r |= ~p & d;
    if (code & 1) r |= ~p & ~d;
    return 0xFF000000u | (r & 0xFFFFFFu);
}

inline QRectF normalisedBox(QPointF a, QPointF b) {
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// A point the rasteriser can take: finite and well inside the integer range.
inline bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < 1e7 &&
           std::abs(p.y()) < 1e7;
}

} // namespace platform::metafile::gdi
