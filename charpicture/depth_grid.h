#pragma once
// The depth picture: 80 x 30 cells, each white (background), grey (middle plane) or black
// (nearest plane). A cell keeps its depth 0..2; its colour is that depth's entry of DepthColors.

#include "platform/colour.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace charvo {

using platform::Colour;

inline constexpr int GridColumns = 80;
inline constexpr int GridRows = 30;
inline constexpr int CellCount = GridColumns * GridRows;

// Cells on screen: 7 x 9 rectangles at (6 x column, 8 x row), sharing their borders.
inline constexpr int CellStepX = 6;
inline constexpr int CellStepY = 8;
inline constexpr int GridPixelWidth = GridColumns * CellStepX; // 480
inline constexpr int GridPixelHeight = GridRows * CellStepY;   // 240

// Depth 0 white, 1 grey, 2 black.
inline constexpr std::array<Colour, 3> DepthColors = {0xFFFFFF, 0x999999, 0x000000};

// The 62 letters and digits the stereogram is made of, in keyboard order.
inline constexpr std::string_view RandomChars =
    "1234567890qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";

// The position of a colour in DepthColors; any other colour counts as the background.
int DepthIndex(Colour colour);
// The depth of a colour when it is exactly one of DepthColors, else -1.
int ExactDepth(Colour colour);

class DepthGrid {
public:
    DepthGrid() { cells_.fill(0); }

    int depth(int i) const { return cells_[size_t(i)]; }
    int depth(int column, int row) const { return depth(column + GridColumns * row); }
    Colour colour(int i) const { return DepthColors[cells_[size_t(i)]]; }
    void setDepth(int i, int depth) { cells_[size_t(i)] = std::uint8_t(depth); }
    void setColour(int i, Colour colour) { setDepth(i, DepthIndex(colour)); }
    void clear() { cells_.fill(0); }

    bool operator==(const DepthGrid&) const = default;

private:
    std::array<std::uint8_t, CellCount> cells_;
};

} // namespace charvo
