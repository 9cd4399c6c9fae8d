#pragma once
// Window layouts are given in twips, 15 to a pixel on the screens the suite was drawn for.

#include <QRect>

namespace common {

inline constexpr int TwipsPerPixel = 15;

// Nearest pixel, halves to the even neighbour.
constexpr int twips(int value) {
    int whole = value / TwipsPerPixel;
    int rest = value % TwipsPerPixel;
    if (rest < 0) {
        rest += TwipsPerPixel;
        --whole;
    }
    if (2 * rest > TwipsPerPixel || (2 * rest == TwipsPerPixel && (whole & 1))) ++whole;
    return whole;
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// A fixed dialog's outer size includes its caption and border; Qt sizes the client area.
inline constexpr int DialogBorder = 3;
inline constexpr int CaptionHeight = 19;
constexpr QSize clientOfFixedDialog(int outerWidthTwips, int outerHeightTwips) {
    return QSize(twips(outerWidthTwips) - 2 * DialogBorder,
                 twips(outerHeightTwips) - 2 * DialogBorder - CaptionHeight);
}

} // namespace common
