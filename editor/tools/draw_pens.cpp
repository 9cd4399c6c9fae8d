/*
 * Gives each surface one colour for both pen and fill. A transparent draw sets a white mask and a
 * black image, leaving PicMain's pens unchanged; an opaque colour goes to the image, preview and
 * both canvases, over a black mask.
 */
#include "draw_pens.h"

namespace lumisk {

namespace {

void penAndFill(platform::Surface& surface, Colour colour) {
    surface.foreColor = colour;
    surface.fillColor = colour;
}

} // namespace

void SetDrawPens(EditorDocument& doc, Colour c, bool eraser) {
    if (c == TransparentMark || eraser) {
        penAndFill(doc.PicMask, platform::White);
        penAndFill(doc.PicImage, platform::Black);
        penAndFill(doc.PicIcon, ButtonFace);
        return;
    }
    penAndFill(doc.PicImage, c);
    penAndFill(doc.PicMain, c);
    penAndFill(doc.PicMainCopy, c);
    penAndFill(doc.PicIcon, c);
    penAndFill(doc.PicMask, platform::Black);
}

} // namespace lumisk
