#pragma once
// The packed text of a grid and the run-length layer of the .mdl format. A packed character
// holds four cells as a base-3 number: code 65 + 27 d0 + 9 d1 + 3 d2 + d3.

#include "depth_grid.h"

#include <QString>
#include <QStringView>

namespace charvo {

// 2400 cells at four a character.
inline constexpr int GridTextLength = CellCount / 4;

QString EncodeGrid(const DepthGrid& grid);
// Sets every cell from a packed text; cells the text does not reach become white.
void ApplyGridText(DepthGrid& grid, QStringView text);

// "0" then count-character pairs; the leading "0" is the empty first run.
QString RunLengthEncode(QStringView text);
// Expands count-character pairs. The output stops at limit characters, so hostile counts
// cost nothing: a grid reads no more than its first GridTextLength characters anyway.
QString RunLengthDecode(QStringView text, qsizetype limit = GridTextLength);

// The picture the window opens with.
QString StartPictureText();
void ApplyStartPicture(DepthGrid& grid);

} // namespace charvo
