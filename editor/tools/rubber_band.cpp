/*
 * Draws the band with a 1-pixel pen whatever width the caller had set, and puts the caller's width
 * back afterwards.
 */
#include "rubber_band.h"

#include <algorithm>

namespace lumisk {

void DrawRubberBand(platform::Surface& canvas, Figure figure, int x0, int y0, int x1, int y1) {
    const int width = canvas.drawWidth;
    canvas.drawWidth = 1;
    switch (figure) {
    case Figure::Line:
        canvas.Line(x0, y0, x1, y1);
        break;
    case Figure::Rectangle:
        canvas.Box(x0, y0, x1, y1, false);
        break;
    case Figure::Ellipse: {
        // An outline only: the canvas never fills a band.
        const platform::FillStyle style = canvas.fillStyle;
        canvas.fillStyle = platform::FillStyle::Transparent;
        // Ordering the corners lets a drag up and to the left work too: (10,10) to (4,6) gives the
        // box from (4,6) to (10,10).
        canvas.Ellipse(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
        canvas.fillStyle = style;
        break;
    }
    }
    canvas.drawWidth = width;
}

} // namespace lumisk
