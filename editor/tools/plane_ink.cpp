/*
 * Turns a draw colour or the current plane pens into a mask and image pair. It writes that pair to
 * single pixels or to horizontal runs, always into both planes together.
 */
#include "plane_ink.h"

#include "editor/document/pixel_encoding.h"

namespace lumisk {

PlaneInk InkOf(Colour drawColour) {
    return {MaskValueFor(drawColour), ImageValueFor(drawColour)};
}

PlaneInk PenInk(const EditorDocument& doc) {
    return {doc.PicMask.foreColor, doc.PicImage.foreColor};
}

void InkPixels(EditorDocument& doc, const std::vector<QPoint>& pixels, PlaneInk ink) {
    for (const QPoint& p : pixels) {
        doc.PicMask.SetPixelV(p.x(), p.y(), ink.mask);
        doc.PicImage.SetPixelV(p.x(), p.y(), ink.image);
    }
}

void InkSpans(EditorDocument& doc, const std::vector<platform::raster::Span>& spans, PlaneInk ink) {
    for (const platform::raster::Span& s : spans) {
        // Spans are inclusive at both ends: x0 2 and x1 5 give a run of width 4.
        const QRect run(s.x0, s.y, s.x1 - s.x0 + 1, 1);
        doc.PicMask.FillRect(run, ink.mask);
        doc.PicImage.FillRect(run, ink.image);
    }
}

} // namespace lumisk
