#pragma once
// The stereogram text as a 581 x 244 picture: one 6 x 8 cell a character from (2, 2) on, over
// the background colour, in one text colour (mode 0), in random colours (mode 1) or in the
// colours of a 16 x 30 pattern picture (mode 2). In modes 1 and 2 the colours repeat with the
// same periods as the characters, so the colour picture carries the depth too.

#include "depth_grid.h"
#include "random_source.h"

#include <QImage>
#include <QString>

namespace charvo {

inline constexpr int StereoWidth = 581;
inline constexpr int StereoHeight = 244;
inline constexpr int StereoMargin = 2;
inline constexpr int PatternWidth = 16;
inline constexpr int PatternHeight = 30;

enum ColourModes { OneColour = 0, RandomColours = 1, PatternColours = 2 };

struct StereoStyle {
    Colour BackColour = platform::NoColour; // unset: white
    Colour TextColour = platform::NoColour; // unset: black
    int ColourMode = OneColour;
    QImage PatternPicture; // 16 x 30; without one, mode 2 draws as mode 0
};

Colour EffectiveBackColour(const StereoStyle& style);
Colour EffectiveTextColour(const StereoStyle& style);
// Whether a picture can serve as the pattern of mode 2.
bool IsPatternSize(const QImage& picture);

// Mode 1's pattern: a random colour a pixel (red, green, blue each 0..254), never the
// background colour; rows top to bottom, each left to right.
QImage RandomPattern(RandomSource& random, Colour back);

QImage RenderStereoImage(const QString& text, const DepthGrid& grid, const StereoStyle& style,
                         RandomSource& random);
// Renders and writes a 24-bit .bmp, replacing the file atomically.
bool RenderStereoBitmap(const QString& path, const QString& text, const DepthGrid& grid,
                        const StereoStyle& style, RandomSource& random);

} // namespace charvo
