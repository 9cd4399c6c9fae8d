#include "selection.h"

#include "editor/canvas/canvas.h"

namespace lumisk {

using platform::Rop;

namespace {

// The icon pixels SelectionRect covers: left, top, and one past right and bottom.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};

PixelBox selectedPixels(const EditorDocument& doc) {
    const SelectionRectangle& r = doc.SelectionRect;
    const int cell = doc.CellSize;
    return {r.x1 / cell, r.y1 / cell, r.x2 / cell, r.y2 / cell};
}

QRect toRect(const PixelBox& box) {
    return QRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

} // namespace

void CopyRegionToSelection(EditorDocument& doc) {
    const PixelBox box = selectedPixels(doc);
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    doc.PicSelImage.resize(w, h);
    doc.PicSelMask.resize(w, h);
    doc.PicSelImage.BitBlt(0, 0, w, h, doc.PicImage, box.left, box.top, Rop::SrcCopy);
    doc.PicSelMask.BitBlt(0, 0, w, h, doc.PicMask, box.left, box.top, Rop::SrcCopy);
}

void LiftSelection(EditorDocument& doc) {
    const QRect hole = toRect(selectedPixels(doc));
    doc.PicIcon.FillRect(hole, ButtonFace);
    doc.PicImage.FillRect(hole, platform::Black);
    doc.PicMask.FillRect(hole, platform::White);
    ComposeMainCopy(doc);
    doc.SelectionPlaced = false;
    doc.SelectionFloating = true;
}

void DropSelection(EditorDocument& doc) {
    DrawMarquee(doc); // drawn in invert mode: the second drawing takes it away
    doc.PicMain.drawMode = platform::DrawMode::CopyPen;
    doc.PicMain.drawWidth = 1;
    doc.SelectionUnlifted = doc.SelectionPlaced;
    doc.SelectionPlaced = false;
    doc.SelectionFloating = false;
}

void CommitSelection(EditorDocument& doc, SelectionEnvironment& env) {
    DropSelection(doc);

    // Where the selection's mask is black its colour replaces the pixel; where it is white the
    // pixel beneath survives. Parts beyond the icon fall away here. A selection that was only
    // placed is still in the planes as it is: merging it again would turn its inverted pixels
    // (white mask, colour C: C XOR C) transparent.
    if (!doc.SelectionUnlifted) {
        const int px = doc.SelectionRect.x1 / doc.CellSize;
        const int py = doc.SelectionRect.y1 / doc.CellSize;
        const int w = doc.PicSelMask.width();
        const int h = doc.PicSelMask.height();
        doc.PicImage.BitBlt(px, py, w, h, doc.PicSelMask, 0, 0, Rop::SrcAnd);
        doc.PicImage.BitBlt(px, py, w, h, doc.PicSelImage, 0, 0, Rop::SrcInvert);
        doc.PicMask.BitBlt(px, py, w, h, doc.PicSelMask, 0, 0, Rop::SrcAnd);
    }

    ComposeMainCopy(doc, platform::StretchMode::ColorOnColor);
    RefreshCanvas(doc);
    doc.SelectionRect = SelectionRectangle{};
    if (!doc.SelectionUnlifted) {
        env.ClearRedo();
        env.PushSnapshot();
    }
    doc.SelectionUnlifted = false;
}

void ShowPastedSelection(EditorDocument& doc, SelectionEnvironment& env) {
    const int cell = doc.CellSize;
    const int w = doc.PicSelMask.width();
    const int h = doc.PicSelMask.height();
    const auto mode = platform::StretchMode::ColorOnColor;
    doc.PicMain.StretchBlt(0, 0, cell * w, cell * h, doc.PicSelMask, 0, 0, w, h, Rop::SrcAnd, mode);
    doc.PicMain.StretchBlt(0, 0, cell * w, cell * h, doc.PicSelImage, 0, 0, w, h, Rop::SrcInvert,
                           mode);
    DrawGrid(doc);

    doc.PicIcon.BitBlt(0, 0, w, h, doc.PicSelMask, 0, 0, Rop::SrcAnd);
    doc.PicIcon.BitBlt(0, 0, w, h, doc.PicSelImage, 0, 0, Rop::SrcInvert);
    doc.PicIcon.Refresh();

    doc.SelectionRect = {0, 0, std::int16_t(cell * w), std::int16_t(cell * h)};
    DrawMarquee(doc);
    env.PressToolButton(0);
    doc.SelectionFloating = true;
}

} // namespace lumisk
