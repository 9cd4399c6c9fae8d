/*
 * Bends the rendered text by copying the text picture in Pic(2) back onto Pic(1) one pixel-wide
 * strip at a time, each strip shifted by a sine or cosine of an angle swept across half a circle.
 * PrepareBend must run before BendText: it renders the text on white into Pic(2) and leaves Pic(1)
 * showing the background. BendText then uses textBox to find which strips to move.
 */
#include "bend.h"

#include "fills.h"
#include "platform/numbers.h"
#include "render_text.h"
#include "transparent_blit.h"

#include <cmath>
#include <cstdlib>

namespace glyphor {

using platform::RoundHalfEven;

namespace {

constexpr double Pi = 3.141592;

} // namespace

TextBox textBox(const LogoPicture& picture) {
    const platform::Surface& out = picture.Pic[1];
    const double w = out.TextWidth(picture.text), h = out.TextHeight(picture.text);
    const double W = out.width(), H = out.height(), b = picture.borderSize;
    TextBox box;
    // The text is centred, and the box reaches the border plus two more pixels to the left. For
    // example, W 200, w 100 and b 3 give L = 45 and R = 153.
    box.L = RoundHalfEven((W - w) / 2 - b - 2);
    box.R = RoundHalfEven(box.L + w + 2 * b + 2);
    box.T = RoundHalfEven((H - h) / 2 - b);
    box.Bt = RoundHalfEven(box.T + h + 2 * b);
    return box;
}

void BendText(LogoPicture& picture, int v, BendDirection direction) {
    const TextBox box = textBox(picture);
    platform::Surface& out = picture.Pic[1];
    const platform::Surface& text = picture.Pic[2];
    if (direction == BendDirection::Vertical) {
        const int span = std::abs(box.R - box.L);
        // A zero span would make the angle step a division by zero.
        if (span == 0) return;
        const double step = 90.0 / span;
        for (double a = 181; a <= 361; a += step) {
            const double angle = a * Pi / 180;
            const int x =
                RoundHalfEven(box.L + (box.R - box.L) / 2.0 + span / 2.0 * std::cos(angle));
            // The sine is negative between 181 and 361 degrees, so dy is (v - T) scaled by its
            // size. With T 40 and v 100, the middle column (about 271 degrees) moves down about 60
            // pixels, while the end columns hardly move.
            const int dy = RoundHalfEven(double(box.T - v) * std::sin(angle));
            TransparentBlit(out, out, text, {x, box.T, x + 1, box.Bt}, x, box.T + dy,
                            platform::White);
        }
        return;
    }
    const int span = std::abs(box.Bt - box.T);
    if (span == 0) return;
    const double step = 90.0 / span;
    for (double a = 91; a <= 271; a += step) {
        const double angle = a * Pi / 180;
        // The cosine is negative between 91 and 271 degrees, so the middle row moves furthest
        // towards the pointer's x. The rows run from Bt up to T as the sine goes from 1 to -1.
        const double dx = double(box.L - v) * std::cos(angle);
        const int y =
            int(std::floor(box.Bt + RoundHalfEven(span * std::sin(angle) / 2) - span / 2.0));
        TransparentBlit(out, out, text, {box.L, y, box.R, y + 1}, RoundHalfEven(box.L + dx), y,
                        platform::White);
    }
}

void PrepareBend(LogoPicture& picture) {
    platform::Surface& out = picture.Pic[1];
    const bool backgroundSet = picture.BackgroundSet;
    const Colour backColour = out.backColor;
    picture.BackgroundSet = false;
    out.backColor = platform::White;
    // autoRedraw is forced on so that the render and Cls act on the persistent picture. The old
    // value is restored on the last line.
    const bool overlay = !out.autoRedraw;
    out.autoRedraw = true;
    RenderText(picture);
    picture.Pic[2].BitBlt(0, 0, out.width(), out.height(), out, 0, 0);
    picture.BackgroundSet = backgroundSet;
    out.backColor = backColour;
    out.Cls();
    if (backgroundSet) DrawBackground(picture);
    out.autoRedraw = !overlay;
}

} // namespace glyphor
