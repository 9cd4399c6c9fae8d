#pragma once
// Number conversions that behave the way the original Windows programs did: banker's rounding,
// lenient parsing of the leading number of a text, and picture-style zero padding.

#include <QString>
#include <cstdint>

namespace platform {

// Nearest integer, halves to the even neighbour. Values beyond the int range saturate.
int RoundHalfEven(double value);
std::int64_t RoundHalfEven64(double value);

// The leading decimal number of a text ("  12.5abc" -> 12.5, "&H1F" -> 31, "abc" -> 0). Never
// throws; overflowing texts give +/- infinity clamped to the double range.
double Val(const QString& text);

// Format(n, "00") and friends: the number padded with zeros to the pattern's digit count. Only
// the digit patterns the programs use are supported ("0", "00", "000", ...).
QString Format(long long value, const QString& zeros);

} // namespace platform
