#pragma once
// What the charvo tests share: a random source that plays back a script, grids drawn as text,
// and readable QStrings in failure messages.

#include "charpicture/depth_grid.h"
#include "charpicture/random_source.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace charvotest {

// Plays back its values in a loop.
class ScriptedRandom : public charvo::RandomSource {
public:
    ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
    double next() override {
        const double v = values_[pos_ % values_.size()];
        ++pos_;
        return v;
    }
    size_t taken() const { return pos_; }

private:
    std::vector<double> values_;
    size_t pos_ = 0;
};

// Rows of ' ' (white), '.' (grey) and '#' (black) drawn from (left, top).
inline void draw(charvo::DepthGrid& grid, int left, int top,
                 std::initializer_list<const char*> rows) {
    int r = top;
    for (const char* row : rows) {
        for (int c = left; *row; ++row, ++c)
            grid.setDepth(c + charvo::GridColumns * r, *row == '#' ? 2 : (*row == '.' ? 1 : 0));
        ++r;
    }
}

inline int countDepth(const charvo::DepthGrid& grid, int depth) {
    int n = 0;
    for (int i = 0; i < charvo::CellCount; ++i)
        n += grid.depth(i) == depth;
    return n;
}

// A grid with every depth scattered over it.
inline charvo::DepthGrid randomGrid(unsigned seed) {
    charvo::SeededRandom random(seed);
    charvo::DepthGrid grid;
    for (int i = 0; i < charvo::CellCount; ++i)
        grid.setDepth(i, charvo::RandomBelow(random, 3));
    return grid;
}

} // namespace charvotest
