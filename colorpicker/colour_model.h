#pragma once
// The colour arithmetic of the picker: byte split, inverse, the three precision modes, the text
// forms and their parsers, the two-colour gradient and the tint square. Pure functions; the
// precision step is passed in explicitly so nothing here depends on a window.

#include "platform/colour.h"

#include <QString>
#include <optional>

namespace chromik {

using platform::Colour;

// The precision steps of the three precision options: 24-bit, 16-bit and web-safe.
inline constexpr int StepTrueColour = 1;
inline constexpr int StepHighColour = 8;
inline constexpr int StepWebSafe = 51;

// The mutable colour state the program shares between its windows.
struct modColor {
    int ColorStep = StepTrueColour;
};

struct Bytes {
    int R = 0;
    int G = 0;
    int B = 0;
};

// Base-256 digits of a colour value: B = value div 65536, then G, then R.
Bytes SplitBytes(Colour value);
Colour InvertColor(Colour value);

// Reduces one channel (0..255) to the precision of step; see the implementation for the rule
// that keeps 255 reachable.
int QuantizeChannel(int x, int step);
// Quantises R, G and B separately; bits above the third byte are dropped.
Colour QuantizeColor(Colour value, int step);

QString FormatLong(Colour value);    // "16777215"
QString FormatHex(Colour value);     // "#FF8000", red first
QString FormatTriplet(Colour value); // "255,128,0"

// Every blank removed; the parsers apply it themselves as well.
QString Condense(const QString& text);
// The parsers give no value when the result does not fit a signed 32-bit integer; the window
// shows black then.
std::optional<Colour> ParseLong(const QString& text);
std::optional<Colour> ParseHex(const QString& text);
std::optional<Colour> ParseTriplet(const QString& text);

// Step i (0..255) of the 256-step gradient from c1 to c2, quantised with step.
Colour GradientColor(Colour c1, Colour c2, int i, int step);
// The pixel at (column, row) of the 256 x 256 tint square of c, quantised with step.
Colour TintSquarePixel(Colour c, int column, int row, int step);

} // namespace chromik
