#include "platform/numbers.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace platform {

namespace {

template <typename Int> Int roundSaturating(double value) {
    if (std::isnan(value)) return 0;
    // rint honours the default rounding mode, which is to-nearest with ties to even.
    const double r = std::rint(value);
    constexpr double lowest = double(std::numeric_limits<Int>::min());
    // max() is not exactly representable for 64 bits; compare against its successor.
    constexpr double beyond = -lowest;
    if (r < lowest) return std::numeric_limits<Int>::min();
    if (r >= beyond) return std::numeric_limits<Int>::max();
    return Int(r);
}

bool isStripped(QChar c) {
    // Blanks, tabs and line feeds are dropped wherever they stand, the way Val reads text.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The text without the characters Val ignores, so "1 2 3" reads as 123.
QString compact(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!isStripped(c)) out.append(c);
    return out;
}

int digitValue(QChar c, int radix) {
    int v = -1;
    if (c >= u'0' && c <= u'9')
        v = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'z')
        v = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'Z')
        v = c.unicode() - u'A' + 10;
    return v >= 0 && v < radix ? v : -1;
}

// &H and &O numbers: up to 16 bits they are signed 16-bit values, up to 32 bits signed 32-bit
// values (so "&HFFFF" is -1), beyond that the plain magnitude.
double radixNumber(const QString& s, qsizetype pos, int radix) {
    double magnitude = 0;
    bool any = false;
    for (; pos < s.size(); ++pos) {
        const int d = digitValue(s[pos], radix);
        if (d < 0) break;
        magnitude = magnitude * radix + d;
        any = true;
    }
    if (!any) return 0;
    if (magnitude <= 0xFFFF) return double(std::int16_t(std::uint16_t(magnitude)));
    if (magnitude <= 0xFFFFFFFFu) return double(std::int32_t(std::uint32_t(magnitude)));
    return magnitude;
}

} // namespace

int RoundHalfEven(double value) {
    return roundSaturating<int>(value);
}

std::int64_t RoundHalfEven64(double value) {
    return roundSaturating<std::int64_t>(value);
}

double Val(const QString& text) {
    const QString s = compact(text);
    qsizetype pos = 0;
    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        if (kind == u'H') return radixNumber(s, 2, 16);
        if (kind == u'O') return radixNumber(s, 2, 8);
        return 0;
    }

    // Collect the longest prefix of the form [sign] digits [. digits] [E|D [sign] digits] and
    // let strtod do the arithmetic so the result is correctly rounded.
    std::string number;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) number += char(s[pos++].unicode());
    qsizetype mantissaDigits = 0;
    while (pos < s.size() && s[pos] >= u'0' && s[pos] <= u'9') {
        number += char(s[pos++].unicode());
        ++mantissaDigits;
    }
    if (pos < s.size() && s[pos] == u'.') {
        number += '.';
        ++pos;
        while (pos < s.size() && s[pos] >= u'0' && s[pos] <= u'9') {
            number += char(s[pos++].unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return 0;
    if (pos < s.size()) {
        const QChar e = s[pos].toUpper();
        if (e == u'E' || e == u'D') {
            qsizetype p = pos + 1;
            std::string exponent = "e";
            if (p < s.size() && (s[p] == u'+' || s[p] == u'-')) exponent += char(s[p++].unicode());
            qsizetype expDigits = 0;
            while (p < s.size() && s[p] >= u'0' && s[p] <= u'9') {
                exponent += char(s[p++].unicode());
                ++expDigits;
            }
            if (expDigits > 0) number += exponent;
        }
    }
    // The application's locale may use a decimal comma; Val never does.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    double value = strtod_l(number.c_str(), nullptr, cLocale);
    if (std::isinf(value))
        value =
            value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    return value;
}

QString Format(long long value, const QString& zeros) {
    const int width = int(zeros.count(u'0'));
    QString digits =
        QString::number(value < 0 ? -(unsigned long long)(value) : (unsigned long long)(value));
    if (digits.size() < width) digits.prepend(QString(width - digits.size(), u'0'));
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

} // namespace platform
