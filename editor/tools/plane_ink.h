#pragma once
// How a set of icon pixels lands in the document: each pixel becomes the same (mask, colour)
// pair in PicMask and PicImage. Pixels outside the icon are left out.

#include "editor/document/editor_document.h"
#include "platform/raster.h"

#include <QPoint>
#include <vector>

namespace lumisk {

struct PlaneInk {
    Colour mask;
    Colour image;
};

// Drawing with a DrawColor entry: opaque in its colour, or transparent for TransparentMark.
PlaneInk InkOf(Colour drawColour);
// What the planes' pens write now (as SetDrawPens left them).
PlaneInk PenInk(const EditorDocument& doc);

void InkPixels(EditorDocument& doc, const std::vector<QPoint>& pixels, PlaneInk ink);
void InkSpans(EditorDocument& doc, const std::vector<platform::raster::Span>& spans, PlaneInk ink);

} // namespace lumisk
