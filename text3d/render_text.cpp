#include "render_text.h"

#include "fills.h"
#include "platform/numbers.h"
#include "transparent_blit.h"

namespace glyphor {

namespace {

// Lays the layer drawn in black on the mask onto the output through its fill: the fill stays
// under the glyph pixels, everything else of the fill surface turns white, and white is what
// the output copy leaves out.
void compose(LogoPicture& picture) {
    TransparentBlit(picture.Pic[2], picture.Pic[2], picture.Pic[0], picture.ImageRect, 0, 0,
                    platform::Black);
    TransparentBlit(picture.Pic[1], picture.Pic[1], picture.Pic[2], picture.ImageRect, 0, 0,
                    platform::White);
}

// Clears a surface to its background colour, including what its window shows while it draws
// on the overlay.
void clear(platform::Surface& surface) {
    surface.Cls();
    if (!surface.autoRedraw)
        surface.FillRect(QRect(0, 0, surface.width(), surface.height()), surface.backColor);
}

} // namespace

QPoint textOrigin(const platform::Surface& surface, const QString& text) {
    const float x0 = (float(surface.width()) - float(surface.TextWidth(text))) / 2.0f;
    const float y0 = (float(surface.height()) - float(surface.TextHeight(text))) / 2.0f;
    return {platform::RoundHalfEven(x0), platform::RoundHalfEven(y0)};
}

void RenderText(LogoPicture& picture) {
    const QString& t = picture.text;
    if (t.isEmpty()) return;
    platform::Surface& mask = picture.Pic[0];
    platform::Surface& out = picture.Pic[1];
    clear(mask);
    clear(picture.Pic[2]);
    clear(out);
    if (picture.BackgroundSet) DrawBackground(picture);

    if (picture.ChkBorder) {
        const LayerFill& fill = picture.layer[1];
        out.foreColor = fill.CmdSolCol;
        platform::Surface& target = fill.ChkCol ? out : mask;
        const QPoint origin = textOrigin(target, t);
        const int b = picture.borderSize;
        for (const QPoint& d : OutlineDirections)
            target.TextOut(origin.x() + d.x() * b, origin.y() + d.y() * b, t);
        if (!fill.ChkCol) {
            if (fill.ChkGrad)
                DrawGradient(picture, 1);
            else
                TileTexture(picture, 1);
            compose(picture);
        }
        clear(mask);
    }

    const LayerFill& fill = picture.layer[0];
    out.foreColor = fill.CmdSolCol;
    platform::Surface& target = fill.ChkCol ? out : mask;
    const QPoint origin = textOrigin(target, t);
    target.TextOut(origin.x(), origin.y(), t);
    if (!fill.ChkCol) {
        if (fill.ChkGrad)
            DrawGradient(picture, 0);
        else
            TileTexture(picture, 0);
        compose(picture);
    }
}

} // namespace glyphor
