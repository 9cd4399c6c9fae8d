#pragma once
// The tint square's formula in exact integers, for checking the picker's fast one.

namespace chromiktest {

// n + i (255 - n) c / 65025 with n = 255 - column and i = 255 - row, rounded to nearest (there
// are no exact halves, 65025 being odd).
inline int exactTint(int channel, int column, int row) {
    const long n = 255 - column;
    const long i = 255 - row;
    const long num = i * (255 - n) * channel + n * 65025;
    long q = num / 65025;
    if (2 * (num % 65025) > 65025) ++q;
    return int(q);
}

} // namespace chromiktest
