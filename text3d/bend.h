#pragma once
// Bending the text picture into an arc: the plain text picture on Pic(2) is drawn onto Pic(1)
// column by column (up or down) or row by row (left or right), each shifted along a half ellipse
// towards the pointer.

#include "logo_picture.h"

namespace glyphor {

enum class BendDirection { Sideways, Vertical };

// The box around the text and its outline that a bend moves.
struct TextBox {
    int L, R, T, Bt;
};
TextBox textBox(const LogoPicture& picture);

// v is the pointer's x (sideways) or y (vertical). Draws in Pic(1)'s current mode.
void BendText(LogoPicture& picture, int v, BendDirection direction);

// Prepares a bend: the text picture on plain white, without background picture, goes to
// Pic(2); Pic(1) is left showing the background only.
void PrepareBend(LogoPicture& picture);

} // namespace glyphor
