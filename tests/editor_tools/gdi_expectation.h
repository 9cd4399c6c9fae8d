#pragma once
// What a shape tool stroke must leave in the planes, drawn the way the tools are defined: with
// the surface's own GDI calls on both planes (Line, Box, Ellipse), pens from the pressed
// button's colour, brushes as each tool says. The tools themselves write pixel sets straight
// into the planes; this is the slow, literal way to the same result.

#include "editor/canvas/canvas.h"
#include "editor/document/editor_document.h"
#include "editor/document/pixel_encoding.h"
#include "editor/tools/tool_table.h"
#include "platform/surface.h"

#include <algorithm>

namespace toolstest {

struct Expectation {
    platform::Surface mask;
    platform::Surface image;
};

inline Expectation drawnWithGdi(const lumisk::EditorDocument& before, int tool, int button, int i0,
                                int j0, int i1, int j1) {
    Expectation e{before.PicMask, before.PicImage};
    const platform::Colour pen = before.DrawColor[button - 1];
    const platform::Colour other = before.DrawColor[button == 1 ? 1 : 0];
    const int l = std::min(i0, i1), r = std::max(i0, i1), t = std::min(j0, j1),
              b = std::max(j0, j1);
    for (platform::Surface* plane : {&e.mask, &e.image}) {
        const bool isMask = plane == &e.mask;
        auto penColour = [&](platform::Colour c) {
            plane->foreColor = isMask ? lumisk::MaskValueFor(c) : lumisk::ImageValueFor(c);
        };
        auto brushColour = [&](platform::Colour c) {
            plane->fillColor = isMask ? lumisk::MaskValueFor(c) : lumisk::ImageValueFor(c);
            plane->fillStyle = platform::FillStyle::Solid;
        };
        plane->fillStyle = platform::FillStyle::Transparent;
        penColour(pen);
        switch (tool) {
        case lumisk::ToolPencil: // a press on one cell and a move to the other
            plane->SetPixelV(i0, j0, plane->foreColor);
            plane->SetPixelV(i1, j1, plane->foreColor);
            break;
        case lumisk::ToolEraser:
            penColour(lumisk::TransparentMark);
            plane->SetPixelV(i0, j0, plane->foreColor);
            plane->SetPixelV(i1, j1, plane->foreColor);
            break;
        case lumisk::ToolLine:
            plane->Line(i0, j0, i1, j1);
            plane->SetPixelV(i1, j1, plane->foreColor);
            break;
        case lumisk::ToolRectangle:
            plane->Box(i0, j0, i1, j1, false);
            break;
        case lumisk::ToolEllipse:
            plane->Ellipse(l, t, r + 1, b + 1);
            break;
        case lumisk::ToolSolidRectangle:
            plane->Box(i0, j0, i1, j1, true);
            break;
        case lumisk::ToolSolidEllipse:
            brushColour(pen);
            plane->Ellipse(l, t, r + 1, b + 1);
            break;
        case lumisk::ToolFilledRectangle:
            penColour(other);
            plane->Box(i0, j0, i1, j1, true);
            penColour(pen);
            plane->Box(i0, j0, i1, j1, false);
            break;
        case lumisk::ToolFilledEllipse:
            brushColour(other);
            plane->Ellipse(l, t, r + 1, b + 1);
            plane->fillStyle = platform::FillStyle::Transparent;
            plane->Ellipse(l, t, r + 1, b + 1);
            break;
        default:
            break;
        }
    }
    return e;
}

// A start for every stroke: opaque blue, transparent and inverted green pixels in stripes.
inline void StripedDocument(lumisk::EditorDocument& doc) {
    for (int j = 0; j < doc.IconSize; ++j)
        for (int i = 0; i < doc.IconSize; ++i) {
            const int k = (i + 2 * j) % 5;
            doc.PicMask.SetPixelV(i, j, k < 2 ? platform::Black : platform::White);
            doc.PicImage.SetPixelV(i, j, k < 2 ? 0xFF0000 : k == 4 ? 0x00FF00 : platform::Black);
        }
    lumisk::DisplayResults(doc);
}

} // namespace toolstest
