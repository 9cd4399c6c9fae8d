/*
 * Builds the character stereogram text: each grid row gives one line of random seed characters,
 * then one copied character per grid column, then CR LF.
 */
#include "stereo_text.h"

namespace charvo {

QString BuildStereoText(const DepthGrid& grid, RandomSource& random) {
    QString text;
    text.reserve(GridRows * (StereoLineLength + 2));
    for (int r = 0; r < GridRows; ++r) {
        const qsizetype start = text.size();
        for (int k = 0; k < StereoSeed; ++k)
            text.append(QChar::fromLatin1(RandomChars[size_t(RandomBelow(random, 61))]));
        for (int c = 0; c < GridColumns; ++c)
            text.append(text[start + StereoSeed + c - PeriodAt(grid, c, r)]);
        text.append(QStringLiteral("\r\n"));
    }
    return text;
}

} // namespace charvo
