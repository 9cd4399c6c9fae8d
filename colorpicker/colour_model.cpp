/*
 * Implements the picker's colour arithmetic on values whose low three bytes hold red, green and
 * blue, red lowest. QuantizeChannel is the last step of QuantizeColor, GradientColor and
 * TintSquarePixel, so all three honour the precision step passed in. Formatting masks values to 24
 * bits, while the parsers accept anything that fits a signed 32-bit integer and give nullopt
 * otherwise; each parser strips blanks with Condense first.
 */
#include "colour_model.h"

#include "platform/numbers.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace chromik {

namespace {

// A real number as a 32-bit colour value, halves to even; none when it does not fit.
std::optional<Colour> toColourValue(double value) {
    // NaN must be rejected here because every comparison below is false for it.
    if (!std::isfinite(value)) return std::nullopt;
    // 2147483647.5 rounds to the even 2147483648, which no longer fits; -2147483648.5 rounds
    // to the even -2147483648, which does.
    if (value >= 2147483647.5 || value < -2147483648.5) return std::nullopt;
    return Colour(platform::RoundHalfEven64(value));
}

int hexDigit(QChar c) {
    static const QString digits = QStringLiteral("0123456789ABCDEF");
    // -1 for anything but an uppercase hex digit, so callers uppercase first.
    return int(digits.indexOf(c));
}

int channelOf(double value) {
    // For example 127.5 and 128.5 both give 128, and -3 gives 0.
    return std::clamp(platform::RoundHalfEven(value), 0, 255);
}

} // namespace

Bytes SplitBytes(Colour value) {
    Bytes b;
    b.B = value / 65536;
    b.G = (value % 65536) / 256;
    b.R = value % 256;
    return b;
}

Colour InvertColor(Colour value) {
    const Colour c = value & 0xFFFFFF;
    return platform::rgb(255 - platform::red(c), 255 - platform::green(c), 255 - platform::blue(c));
}

int QuantizeChannel(int x, int step) {
    x = std::clamp(x, 0, 255);
    if (step <= 1) return x;
    // Values near the top are nudged up so that 255 stays reachable: 254 and 255 give 255 with
    // step 51, and 255 gives 255 with step 8.
    const int t = x > 255 - step ? x + 1 : x;
    // Rounds down to a multiple of step: with step 51, 205 gives 204; with step 8, 255 becomes t =
    // 256 and q = 256, which the next line turns into 255.
    int q = (t / step) * step;
    if (q > 255) q -= 1;
    return q;
}

Colour QuantizeColor(Colour value, int step) {
    const Colour c = value & 0xFFFFFF;
    return platform::rgb(QuantizeChannel(platform::red(c), step),
                         QuantizeChannel(platform::green(c), step),
                         QuantizeChannel(platform::blue(c), step));
}

QString FormatLong(Colour value) {
    return QString::number(value);
}

QString FormatHex(Colour value) {
    const Colour c = value & 0xFFFFFF;
    return QStringLiteral("#%1%2%3")
        .arg(platform::red(c), 2, 16, QLatin1Char('0'))
        .arg(platform::green(c), 2, 16, QLatin1Char('0'))
        .arg(platform::blue(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString FormatTriplet(Colour value) {
    const Colour c = value & 0xFFFFFF;
    return QStringLiteral("%1,%2,%3")
        .arg(platform::red(c))
        .arg(platform::green(c))
        .arg(platform::blue(c));
}

QString Condense(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

std::optional<Colour> ParseLong(const QString& text) {
    return toColourValue(platform::Val(Condense(text)));
}

std::optional<Colour> ParseHex(const QString& text) {
    QString t = Condense(text);
    if (t.startsWith(QLatin1Char('#'))) t.remove(0, 1);
    t = t.toUpper();
    std::uint64_t total = 0;
    // Each two-character piece fills byte k, so the first pair is the lowest byte: "FF8000" gives
    // 255 + 128 × 256; a lone final character is a piece of its own.
    for (qsizetype start = 0, k = 0; start < t.size(); start += 2, ++k) {
        const QString piece = t.mid(start, 2);
        int value = 0;
        for (QChar c : piece) {
            const int d = hexDigit(c);
            // One bad character zeroes its whole piece, which is then skipped; parsing goes on
            // with the next piece.
            if (d < 0) {
                value = 0;
                break;
            }
            value = value * 16 + d;
        }
        // Zero pieces are skipped before the range check, so "00" pieces past the fourth are
        // accepted.
        if (value == 0) continue;
        // A fifth non-zero piece is worth at least 256^4: far beyond a 32-bit value.
        if (k >= 4) return std::nullopt;
        total += std::uint64_t(value) << (8 * k);
    }
    // For example "FFFFFF7F" gives 2147483647, while "00000080" is rejected.
    if (total > std::uint64_t(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return Colour(total);
}

std::optional<Colour> ParseTriplet(const QString& text) {
    const QStringList parts = Condense(text).split(QLatin1Char(','));
    double total = 0;
    double weight = 1;
    for (const QString& part : parts) {
        const double value = platform::Val(part);
        // Parts weigh 1, 256, 65536 and so on and are not clamped: "300,1" gives 556. Zero parts
        // are skipped, so the weight may reach infinity harmlessly until a non-zero part meets it.
        if (value != 0) {
            if (!std::isfinite(weight)) return std::nullopt;
            total += value * weight;
            if (!std::isfinite(total)) return std::nullopt;
        }
        weight *= 256;
    }
    return toColourValue(total);
}

Colour GradientColor(Colour c1, Colour c2, int i, int step) {
    const Colour a1 = c1 & 0xFFFFFF;
    const Colour a2 = c2 & 0xFFFFFF;
    // i = 0 gives c1 and i = 255 gives c2; a red going from 0 to 255 is 128 at i = 128.
    const double a = (255 - i) / 255.0;
    const double b = i / 255.0;
    const int r = channelOf(a * platform::red(a1) + b * platform::red(a2));
    const int g = channelOf(a * platform::green(a1) + b * platform::green(a2));
    const int bl = channelOf(a * platform::blue(a1) + b * platform::blue(a2));
    return QuantizeColor(platform::rgb(r, g, bl), step);
}

Colour TintSquarePixel(Colour c, int column, int row, int step) {
    const Colour v = c & 0xFFFFFF;
    const int n = 255 - column;
    const int i = 255 - row;
    // The factor is worked out in double precision and then held in single precision; the
    // single-precision value decides the rounding of a few pixels.
    const float f = float(double(i) / 65025.0 * double(255 - n));
    const auto channel = [&](int x) { return QuantizeChannel(channelOf(double(f) * x + n), step); };
    return platform::rgb(channel(platform::red(v)), channel(platform::green(v)),
                         channel(platform::blue(v)));
}

} // namespace chromik
