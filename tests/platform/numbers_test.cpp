/*
 * Pins the numeric helpers. RoundHalfEven and RoundHalfEven64 send halves to the even neighbour,
 * saturate at their integer range and turn NaN into 0. Val reads the leading number of a text: it
 * skips blanks even between digits, accepts &H and &O prefixes and exponents written with e or d,
 * and stops at the first character that can't continue the number. Format pads with zeros to the
 * pattern's width.
 */
#include "platform/numbers.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

using platform::Format;
using platform::RoundHalfEven;
using platform::RoundHalfEven64;
using platform::Val;

// Only exact halves go to the even neighbour: 2.4999 and 2.5001 round normally to 2 and 3.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double in;
        int out;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {0.0, 0},
        {7.0, 7},
        {-7.0, -7},
        {1e-300, 0},
        {32767.5, 32768},
        {32766.5, 32766},
        // The largest double below one half is not a half.
        {0.49999999999999994, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << "value " << c.in;
}

// Out-of-range inputs clamp. For example, 2147483647.5's even neighbour 2147483648 doesn't fit in
// an int, so the result is INT_MAX.
TEST(RoundHalfEven, SaturatesInsteadOfWrapping) {
    EXPECT_EQ(RoundHalfEven(1e20), INT_MAX);
    EXPECT_EQ(RoundHalfEven(-1e20), INT_MIN);
    EXPECT_EQ(RoundHalfEven(2147483647.4), INT_MAX);
    EXPECT_EQ(RoundHalfEven(2147483647.5), INT_MAX);
    EXPECT_EQ(RoundHalfEven(-2147483648.5), INT_MIN); // even neighbour is INT_MIN itself
    EXPECT_EQ(RoundHalfEven(-2147483649.0), INT_MIN);
    EXPECT_EQ(RoundHalfEven(INFINITY), INT_MAX);
    EXPECT_EQ(RoundHalfEven(-INFINITY), INT_MIN);
    EXPECT_EQ(RoundHalfEven(NAN), 0);

    // 4294967296.5 sits between 4294967296 (even) and 4294967297, so it goes down, while
    // 4294967297.5 goes up to the even 4294967298. Both need more than 32 bits.
    EXPECT_EQ(RoundHalfEven64(4294967296.5), 4294967296LL);
    EXPECT_EQ(RoundHalfEven64(4294967297.5), 4294967298LL);
    EXPECT_EQ(RoundHalfEven64(1e30), LLONG_MAX);
    EXPECT_EQ(RoundHalfEven64(-1e30), LLONG_MIN);
    EXPECT_EQ(RoundHalfEven64(9223372036854775807.0), LLONG_MAX); // 2^63, one beyond
    EXPECT_EQ(RoundHalfEven64(NAN), 0);
}

// Values that fit 16 bits are read as signed 16-bit, so &H8000 gives -32768 but &H10000 gives
// 65536. A d works like e ("2d2" is 200), an exponent without digits is dropped ("1e" is 1), and
// full-width digits or a no-break space end the number.
TEST(Val, ReadsTheLeadingNumberOfAText) {
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"", 0},
        {u"abc", 0},
        {u"42", 42},
        {u"  12.5abc", 12.5},
        {u"\t-3", -3},
        {u"+7", 7},
        {u"-", 0},
        {u"--1", 0},
        {u"+-1", 0},
        {u"1 2 3", 123},
        {u"1615 198th Street N.E.", 1615198},
        {u" - 4 . 5", -4.5},
        {u"\n\r 9", 9},
        {u".", 0},
        {u".5", 0.5},
        {u"-.25", -0.25},
        {u"5.", 5},
        {u"1.2.3", 1.2},
        {u"12,5", 12},
        {u"$12", 0},
        {u"0x1F", 0},
        {u"1e3", 1000},
        {u"1E+2x", 100},
        {u"2.5e-1", 0.25},
        {u"2d2", 200},
        {u"1e", 1},
        {u"1e+", 1},
        {u"1e 2", 100},
        {u"e5", 0},
        {u"007", 7},
        {u"１２", 0},     // full-width digits are not digits here
        {u"3\u00a04", 3}, // a no-break space is not a blank
        {u"&H1F", 31},
        {u"&hff", 255},
        {u"&H7FFF", 32767},
        {u"&H8000", -32768},
        {u"&HFFFF", -1},
        {u"&H10000", 65536},
        {u"&H7FFFFFFF", 2147483647},
        {u"&HFFFFFFFF", -1},
        {u"&H1G", 1},
        {u"&O17", 15},
        {u"&o777", 511},
        {u"&O8", 0},
        {u"&Hxyz", 0},
        {u"&", 0},
        {u"&X12", 0},
        {u" &H 1 F", 31},
        {u"1e-400", 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(Val(text), c.value) << "text \"" << text.toStdString() << "\"";
    }
}

// Overflow clamps to plus or minus DBL_MAX rather than infinity. 400 nines overflow the same way
// as an explicit exponent.
TEST(Val, OverflowClampsToTheDoubleRange) {
    EXPECT_EQ(Val(QStringLiteral("1e400")), DBL_MAX);
    EXPECT_EQ(Val(QStringLiteral("-1e400")), -DBL_MAX);
    EXPECT_EQ(Val(QString(400, u'9')), DBL_MAX);
    EXPECT_EQ(Val(QStringLiteral("&H") + QString(300, u'F')), std::pow(16.0, 300) - 1);
}

// The fixed seed keeps the 20000 texts the same from run to run.
TEST(Val, AnyTextGivesAFiniteNumber) {
    // Random texts from the characters that mean something to the parser.
    const QString alphabet = QStringLiteral("0123456789+-.eEdD&HhOo \t\nxZ,$");
    std::mt19937 random(20240601);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // Lengths from 0 to 23 characters, so the empty text is included.
        const int length = int(random() % 24);
        for (int i = 0; i < length; ++i)
            text += alphabet[qsizetype(random() % alphabet.size())];
        const double v = Val(text);
        ASSERT_TRUE(std::isfinite(v)) << "text \"" << text.toStdString() << "\"";
    }
}

// A negative value puts its sign before the padding, and a value wider than the pattern is never
// cut. LLONG_MIN is the one magnitude that doesn't fit in a positive long long.
TEST(Format, PadsWithZerosToThePatternWidth) {
    const struct {
        long long value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {5, "00", "05"},      {12, "00", "12"},
        {123, "00", "123"},   {0, "00", "00"},
        {0, "000", "000"},    {7, "0", "7"},
        {-5, "00", "-05"},    {-123, "00", "-123"},
        {31, "0000", "0031"}, {LLONG_MIN, "0", "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
            << c.value << " with " << c.pattern;
}
