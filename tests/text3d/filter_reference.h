/*
 * Straightforward versions of the monochrome, blur and de-pixel filters that the fast filters are
 * compared with. channelOf and setChannel read or replace byte c of a cell (0 blue, 1 green, 2
 * red) and leave the fourth byte alone. Blur and de-pixel work in place, column by column, so each
 * pixel sees neighbours that were already changed earlier in that order.
 */
#pragma once
// The filters written out the plain way, channel by channel from their formulas: the model the
// fast filters are checked against.

#include "text3d/filters.h"

#include <cmath>

namespace glyphortest {

inline int channelOf(std::uint32_t cell, int c) { // 0 blue, 1 green, 2 red
    return int((cell >> (8 * c)) & 0xFF);
}
inline void setChannel(std::uint32_t& cell, int c, int value) {
    cell = (cell & ~(0xFFu << (8 * c))) | (std::uint32_t(value) << (8 * c));
}

inline void referenceMonochrome(glyphor::PixelBuffer& b) {
    for (int x = 0; x < b.W; ++x)
        for (int y = 0; y < b.H; ++y) {
            std::uint32_t& cell = b.at(x, y);
            // The weights sum to one, so a grey cell keeps its value; nearbyint sends halves to
            // the even neighbour, so pure red's 76.5 becomes 76.
            const double g = std::nearbyint(0.3 * channelOf(cell, 2) + 0.59 * channelOf(cell, 1) +
                                            0.11 * channelOf(cell, 0));
            for (int c = 0; c < 3; ++c)
                setChannel(cell, c, int(g));
        }
}

inline void referenceBlur(glyphor::PixelBuffer& b) {
    // Columns 0, 1 and W-1, and rows 0, 1 and H-1, are never written.
    for (int x = 2; x <= b.W - 2; ++x)
        for (int y = 2; y <= b.H - 2; ++y)
            for (int c : {2, 1, 0}) {
                int s = 0;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (dx || dy) s += channelOf(b.at(x + dx, y + dy), c);
                setChannel(b.at(x, y), c, int(std::nearbyint(s / 8.0)));
            }
}

inline void referenceDePixel(glyphor::PixelBuffer& b) {
    for (int x = 2; x <= b.W - 2; ++x)
        for (int y = 2; y <= b.H - 2; ++y)
            for (int c : {2, 1, 0}) {
                auto v = [&](int i, int j) { return channelOf(b.at(i, j), c); };
                // a keeps the bits common to seven neighbours, all but (x+1, y+1); the pixel takes
                // the (x-1, y-1) value only when a is nonzero and the two diagonals are equal.
                const int a = v(x, y - 1) & v(x - 1, y + 1) & v(x - 1, y) & v(x - 1, y - 1) &
                              v(x + 1, y) & v(x + 1, y - 1) & v(x, y + 1);
                const int e = v(x + 1, y + 1) == v(x - 1, y - 1) ? 0xFF : 0;
                if (a & e) setChannel(b.at(x, y), c, v(x - 1, y - 1));
            }
}

} // namespace glyphortest
