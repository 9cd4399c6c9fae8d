#pragma once
// The stereogram's own character cell: 6 x 8 pixels, drawn from a built-in table for the 62
// letters and digits, so a picture comes out the same on every machine whatever its fonts.

#include <QChar>

namespace charvo {

inline constexpr int GlyphWidth = 6;
inline constexpr int GlyphHeight = 8;

// Whether pixel (x, y) of the character's cell is inked; false outside the cell and for
// characters the table does not hold.
bool GlyphPixel(QChar ch, int x, int y);
// Whether the table holds the character.
bool HasGlyph(QChar ch);

} // namespace charvo
