/*
 * Packs the grid in base 3, four cells per character, and unpacks it. It also wraps the packed
 * text in a run-length layer of decimal counts, each followed by its character. Decoding stops at
 * limit characters, and ApplyGridText whitens every cell the text leaves out, so short or overlong
 * input still yields a full grid.
 */
#include "grid_text.h"

#include <algorithm>

namespace charvo {

QString EncodeGrid(const DepthGrid& grid) {
    QString text;
    text.reserve(GridTextLength);
    for (int i = 0; i < CellCount; i += 4) {
        // Depths 2, 1, 0, 2 give 54 + 9 + 0 + 2 = 65, which is code 130. Since 2400 is a multiple
        // of 4, i + 3 always stays in range.
        const int v =
            27 * grid.depth(i) + 9 * grid.depth(i + 1) + 3 * grid.depth(i + 2) + grid.depth(i + 3);
        text.append(QChar(char16_t(65 + v)));
    }
    return text;
}

void ApplyGridText(DepthGrid& grid, QStringView text) {
    int cell = 0;
    for (const QChar ch : text) {
        if (cell >= CellCount) break;
        // Base 3, most significant digit first, at least four digits; values of 0 or less
        // (a "?" that stood for a lost character among them) give four white cells.
        int a = int(ch.unicode()) - 65;
        int digits[16];
        int n = 0;
        // Code 66 gives a = 1, a single digit padded to cells 0, 0, 0, 1. A code above 145 yields
        // five or more digits, which spill into the following cells.
        while (a > 0) {
            digits[n++] = a % 3;
            a /= 3;
        }
        for (int pad = n; pad < 4; ++pad)
            if (cell < CellCount) grid.setDepth(cell++, 0);
        while (n > 0 && cell < CellCount)
            grid.setDepth(cell++, digits[--n]);
    }
    while (cell < CellCount)
        grid.setDepth(cell++, 0);
}

QString RunLengthEncode(QStringView text) {
    QString out = QStringLiteral("0");
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype run = 1;
        // "AAAB" encodes as "03A1B".
        while (i + run < text.size() && text[i + run] == text[i])
            ++run;
        out += QString::number(run);
        out += text[i];
        i += run;
    }
    return out;
}

QString RunLengthDecode(QStringView text, qsizetype limit) {
    QString out;
    out.reserve(std::min<qsizetype>(limit, 4096));
    qsizetype pos = 0;
    while (pos < text.size() && out.size() < limit) {
        qsizetype count = 0; // saturates at limit: more could never be written
        while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
            // Clamping each step keeps a long digit string from overflowing.
            count = std::min<qsizetype>(count * 10 + (text[pos].unicode() - u'0'), limit);
            ++pos;
        }
        // A count with no character after it repeats a space. A character with no digits before it
        // gets count 0 and adds nothing. The leading "0" from RunLengthEncode simply joins the
        // first count, so "069A" reads as 69 A's.
        const QChar ch = pos < text.size() ? text[pos++] : QChar(u' ');
        out.append(QString(std::min(count, limit - out.size()), ch));
    }
    return out;
}

QString StartPictureText() {
    return QStringLiteral(
        "069A5i1\\14A5i1\\14A5i1\\14A5i1\\14A5i1\\10A5??i1\\10A5??i1\\10A5??i1\\10A5??i1\\10A5??"
        "i1\\10A5??i1\\10A5??i1\\10A5??i1\\10A5??i1\\10A5??i1\\10A5??i1\\10A5??i1\\10A5??i1\\10A5?"
        "?i1\\10A5??i1\\10A5??i1\\10A5??i1\\14A5i1\\14A5i1\\14A5i1\\45A");
}

void ApplyStartPicture(DepthGrid& grid) {
    // Takes the same decode-then-unpack path as a file read.
    ApplyGridText(grid, RunLengthDecode(StartPictureText()));
}

} // namespace charvo
