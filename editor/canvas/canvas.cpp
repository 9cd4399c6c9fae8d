#include "canvas.h"

namespace lumisk {

using platform::Rop;

namespace {

// TiledCanvas for the current cell size: white, with the top-left (CellSize - 2) square of
// HatchTile at (i x CellSize + 1, j x CellSize + 1) in every cell.
void prepareTiles(EditorDocument& doc) {
    if (doc.TiledCellSize == doc.CellSize && !doc.TiledCanvas.isNull()) return;
    const int cell = doc.CellSize;
    const int hatch = cell - 2;
    const int cells = CanvasExtent / cell;
    // Every row of cells looks the same: tile one band and repeat it.
    platform::Surface band(CanvasExtent, cell, platform::White);
    for (int i = 0; i < cells; ++i)
        band.BitBlt(1 + i * cell, 1, hatch, hatch, doc.HatchTile, 0, 0, Rop::SrcCopy);
    doc.TiledCanvas = platform::Surface(CanvasExtent, CanvasExtent, platform::White);
    for (int j = 0; j < cells; ++j)
        doc.TiledCanvas.BitBlt(0, j * cell, CanvasExtent, cell, band, 0, 0, Rop::SrcCopy);
    doc.TiledCellSize = cell;
}

} // namespace

void TileCanvas(EditorDocument& doc) {
    prepareTiles(doc);
    // The copy covers all of PicMainCopy, so it also does the clearing to white.
    doc.PicMainCopy.BitBlt(0, 0, CanvasExtent, CanvasExtent, doc.TiledCanvas, 0, 0, Rop::SrcCopy);
}

namespace {

// GridMask and GridPaint for the current cell size, built by copying the lines as the grid is
// defined: a horizontal line, then a vertical one, every CellSize pixels; the vertical wins
// where they cross.
void prepareGrid(EditorDocument& doc) {
    if (doc.GridCellSize == doc.CellSize && !doc.GridMask.isNull() && !doc.GridPaint.isNull())
        return;
    doc.GridMask = platform::Surface(CanvasSurfaceExtent, CanvasSurfaceExtent, platform::White);
    doc.GridPaint = platform::Surface(CanvasSurfaceExtent, CanvasSurfaceExtent, platform::Black);
    for (int g = 0; g <= CanvasExtent; g += doc.CellSize) {
        doc.GridPaint.BitBlt(0, g, CanvasSurfaceExtent, 1, doc.GridLineH, 0, 0, Rop::SrcCopy);
        doc.GridPaint.BitBlt(g, 0, 1, CanvasSurfaceExtent, doc.GridLineV, 0, 0, Rop::SrcCopy);
        doc.GridMask.FillRect(QRect(0, g, CanvasSurfaceExtent, 1), platform::Black);
        doc.GridMask.FillRect(QRect(g, 0, 1, CanvasSurfaceExtent), platform::Black);
    }
    doc.GridCellSize = doc.CellSize;
}

} // namespace

void DrawGrid(EditorDocument& doc) {
    prepareGrid(doc);
    platform::Surface& main = doc.PicMain;
    main.BitBlt(0, 0, CanvasSurfaceExtent, CanvasSurfaceExtent, doc.GridMask, 0, 0, Rop::SrcAnd);
    main.BitBlt(0, 0, CanvasSurfaceExtent, CanvasSurfaceExtent, doc.GridPaint, 0, 0, Rop::SrcPaint);
    main.Refresh();
}

void RefreshCanvas(EditorDocument& doc) {
    doc.PicMain.BitBlt(0, 0, CanvasExtent, CanvasExtent, doc.PicMainCopy, 0, 0, Rop::SrcCopy);
    DrawGrid(doc);
}

void ComposeMainCopy(EditorDocument& doc, platform::StretchMode mode) {
    const int s = doc.IconSize;
    TileCanvas(doc);
    doc.PicMainCopy.StretchBlt(0, 0, CanvasExtent, CanvasExtent, doc.PicMask, 0, 0, s, s,
                               Rop::SrcAnd, mode);
    doc.PicMainCopy.StretchBlt(0, 0, CanvasExtent, CanvasExtent, doc.PicImage, 0, 0, s, s,
                               Rop::SrcInvert, mode);
}

namespace {

// PicIcon without showing it: the selection is laid over it first.
void composePreview(EditorDocument& doc) {
    const int s = doc.IconSize;
    doc.PicIcon.Cls();
    doc.PicIcon.BitBlt(0, 0, s, s, doc.PicMask, 0, 0, Rop::SrcAnd);
    doc.PicIcon.BitBlt(0, 0, s, s, doc.PicImage, 0, 0, Rop::SrcInvert);
}

} // namespace

void RedrawPreview(EditorDocument& doc) {
    composePreview(doc);
    doc.PicIcon.Refresh();
}

void DisplayResults(EditorDocument& doc) {
    ComposeMainCopy(doc);
    RefreshCanvas(doc);
    RedrawPreview(doc);
    doc.Modified = true;
}

namespace {

// The selection's top-left icon pixel.
int selectionPixelX(const EditorDocument& doc) {
    return doc.SelectionRect.x1 / doc.CellSize;
}
int selectionPixelY(const EditorDocument& doc) {
    return doc.SelectionRect.y1 / doc.CellSize;
}

} // namespace

void ShowSelectionOverDocument(EditorDocument& doc, int width, int height) {
    const int w = doc.PicSelMask.width();
    const int h = doc.PicSelMask.height();
    const int x1 = doc.SelectionRect.x1;
    const int y1 = doc.SelectionRect.y1;

    doc.PicMain.BitBlt(0, 0, CanvasExtent, CanvasExtent, doc.PicMainCopy, 0, 0, Rop::SrcCopy);
    doc.PicMain.StretchBlt(x1, y1, width, height, doc.PicSelMask, 0, 0, w, h, Rop::SrcAnd);
    doc.PicMain.StretchBlt(x1, y1, width, height, doc.PicSelImage, 0, 0, w, h, Rop::SrcInvert);
    DrawGrid(doc);

    const int px = selectionPixelX(doc);
    const int py = selectionPixelY(doc);
    composePreview(doc);
    doc.PicIcon.BitBlt(px, py, w, h, doc.PicSelMask, 0, 0, Rop::SrcAnd);
    doc.PicIcon.BitBlt(px, py, w, h, doc.PicSelImage, 0, 0, Rop::SrcInvert);
    doc.PicIcon.Refresh();
}

void ShowFloatingSelection(EditorDocument& doc) {
    ShowSelectionOverDocument(doc, doc.CellSize * doc.PicSelMask.width(),
                              doc.CellSize * doc.PicSelMask.height());
    DrawMarquee(doc);
    doc.Modified = true;
}

void ApplySelectionInPlace(EditorDocument& doc) {
    const int w = doc.PicSelMask.width();
    const int h = doc.PicSelMask.height();
    const int px = selectionPixelX(doc);
    const int py = selectionPixelY(doc);
    doc.PicMask.BitBlt(px, py, w, h, doc.PicSelMask, 0, 0, Rop::SrcCopy);
    doc.PicImage.BitBlt(px, py, doc.PicSelImage.width(), doc.PicSelImage.height(), doc.PicSelImage,
                        0, 0, Rop::SrcCopy);

    ComposeMainCopy(doc);
    RefreshCanvas(doc);
    RedrawPreview(doc);

    DrawMarquee(doc);
    doc.Modified = true;
}

void DrawMarquee(EditorDocument& doc) {
    platform::Surface& main = doc.PicMain;
    const SelectionRectangle& r = doc.SelectionRect;
    main.drawMode = platform::DrawMode::Invert;
    main.drawWidth = 3;
    main.Box(r.x1, r.y1, r.x2, r.y2, false);
    main.drawMode = platform::DrawMode::CopyPen;
    main.drawWidth = 1;
}

} // namespace lumisk
