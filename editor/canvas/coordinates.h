#pragma once
// Canvas coordinates: 16-bit integers in PicMain pixels, origin top-left. Mouse positions arrive
// as reals and are rounded before anything else sees them.

#include "editor/document/pixmoor.h"

#include <cstdint>

namespace lumisk {

// Nearest integer, halves to even; far-off positions saturate to the 16-bit range.
std::int16_t ToCanvasCoordinate(double value);

// x = CellSize x (x div CellSize), y likewise.
void SnapToCellCorner(const ModPixmoor& pixmoor, std::int16_t& x, std::int16_t& y);
// x = CellSize x (x div CellSize) + CellSize div 2, y likewise.
void SnapToCellCentre(const ModPixmoor& pixmoor, std::int16_t& x, std::int16_t& y);
// Each coordinate into 0..384.
void ClampToCanvas(std::int16_t& x, std::int16_t& y);

} // namespace lumisk
