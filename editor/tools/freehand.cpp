#include "freehand.h"

#include "editor/document/pickers.h"

namespace lumisk {

namespace {

bool onCanvasInterior(int x, int y) {
    return x >= 1 && x <= CanvasExtent - 1 && y >= 1 && y <= CanvasExtent - 1;
}

// The cell's inside (all but its first row and column, which the grid covers) as an empty cell
// looks: the hatch inset by one pixel inside a white ring.
void drawEmptyCell(platform::Surface& canvas, const platform::Surface& hatch, int x, int y,
                   int cell) {
    canvas.BitBlt(x + 1, y + 1, cell - 1, cell - 1, hatch, 0, 0, platform::Rop::SrcCopy);
    const QRect inside(x + 1, y + 1, cell - 1, cell - 1);
    canvas.FillRect(QRect(inside.left(), inside.top(), inside.width(), 1), platform::White);
    canvas.FillRect(QRect(inside.left(), inside.bottom(), inside.width(), 1), platform::White);
    canvas.FillRect(QRect(inside.left(), inside.top(), 1, inside.height()), platform::White);
    canvas.FillRect(QRect(inside.right(), inside.top(), 1, inside.height()), platform::White);
}

} // namespace

void PencilStep(EditorDocument& doc, std::int16_t x, std::int16_t y, bool transparent) {
    if (!onCanvasInterior(x, y)) return;
    const int cell = doc.CellSize;
    const int i = x / cell;
    const int j = y / cell;
    const int left = i * cell;
    const int top = j * cell;

    for (platform::Surface* canvas : {&doc.PicMain, &doc.PicMainCopy}) {
        if (transparent)
            drawEmptyCell(*canvas, doc.HatchTile, left, top, cell);
        else
            canvas->FillRect(QRect(left + 1, top + 1, cell - 1, cell - 1), doc.PicImage.foreColor);
    }
    doc.PicMain.Refresh();

    doc.PicIcon.SetPixelV(i, j, doc.PicIcon.foreColor);
    doc.PicMask.SetPixelV(i, j, doc.PicMask.foreColor);
    doc.PicImage.SetPixelV(i, j, doc.PicImage.foreColor);
}

void PickerStep(EditorDocument& doc, int button, std::int16_t x, std::int16_t y) {
    if (button != 1 && button != 2) return;
    if (!onCanvasInterior(x, y)) return;
    const int i = x / doc.CellSize;
    const int j = y / doc.CellSize;
    const Colour mask = doc.PicMask.GetPixel(i, j);
    const Colour colour = doc.PicImage.GetPixel(i, j);
    if (mask < 0 || colour < 0) return; // beyond the icon: nothing to read
    // Only a transparent pixel (white mask, black colour) picks the transparent colour; an
    // inverted one picks its colour plane's value.
    const bool transparent = mask == platform::White && colour == platform::Black;
    const Colour picked = transparent ? TransparentMark : colour;
    ShowChipColour(button == 1 ? doc.PicLeft : doc.PicRight, picked, doc.HatchTile);
    doc.DrawColor[button - 1] = picked;
}

} // namespace lumisk
