#include "coordinates.h"

#include "platform/numbers.h"

#include <algorithm>
#include <limits>

namespace lumisk {

namespace {

constexpr int Int16Min = std::numeric_limits<std::int16_t>::min();
constexpr int Int16Max = std::numeric_limits<std::int16_t>::max();

std::int16_t saturate(int value) {
    return std::int16_t(std::clamp(value, Int16Min, Int16Max));
}

int cellCorner(int v, int cell) {
    return cell * (v / cell);
}

} // namespace

std::int16_t ToCanvasCoordinate(double value) {
    if (value != value) // NaN: nowhere, so the origin
        return 0;
    return saturate(platform::RoundHalfEven(std::clamp(value, double(Int16Min), double(Int16Max))));
}

void SnapToCellCorner(const ModPixmoor& pixmoor, std::int16_t& x, std::int16_t& y) {
    x = saturate(cellCorner(x, pixmoor.CellSize));
    y = saturate(cellCorner(y, pixmoor.CellSize));
}

void SnapToCellCentre(const ModPixmoor& pixmoor, std::int16_t& x, std::int16_t& y) {
    // Near the end of the 16-bit range the centre would overflow; such points are far off the
    // canvas anyway, so they stay at the range's edge.
    const int half = pixmoor.CellSize / 2;
    x = saturate(cellCorner(x, pixmoor.CellSize) + half);
    y = saturate(cellCorner(y, pixmoor.CellSize) + half);
}

void ClampToCanvas(std::int16_t& x, std::int16_t& y) {
    x = std::int16_t(std::clamp<int>(x, 0, CanvasExtent));
    y = std::int16_t(std::clamp<int>(y, 0, CanvasExtent));
}

} // namespace lumisk
