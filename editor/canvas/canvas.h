#pragma once
// The enlarged canvas PicMain and the preview PicIcon, composed from the two planes. Every
// editing routine ends in one of these redraws.

#include "editor/document/editor_document.h"

namespace lumisk {

// PicMainCopy white, with the top-left (CellSize - 2) square of HatchTile in every cell.
void TileCanvas(EditorDocument& doc);
// The dotted grid on PicMain every CellSize pixels, 0 to 384; then PicMain shows its picture.
void DrawGrid(EditorDocument& doc);
// PicMainCopy onto PicMain, then the grid.
void RefreshCanvas(EditorDocument& doc);
// PicMainCopy rebuilt from the planes: tiles, the mask stretched with AND, the colour plane
// stretched with XOR. Routines that change the planes without DisplayResults call this.
void ComposeMainCopy(EditorDocument& doc,
                     platform::StretchMode mode = platform::StretchMode::BlackOnWhite);
// PicIcon: its background, AND the mask, XOR the colour plane.
void RedrawPreview(EditorDocument& doc);

// Full redraw of canvas and preview from the planes; marks the document modified.
void DisplayResults(EditorDocument& doc);
// PicMainCopy with the selection planes stretched over width x height canvas pixels at
// SelectionRect's top-left, then the grid; the preview likewise, one pixel per pixel.
void ShowSelectionOverDocument(EditorDocument& doc, int width, int height);
// Canvas and preview with the floating selection (PicSelMask, PicSelImage) laid over the
// document at SelectionRect's top-left, and the marquee; marks the document modified.
void ShowFloatingSelection(EditorDocument& doc);
// Writes the selection planes into the document planes (plain copy) and redraws with the
// marquee; marks the document modified.
void ApplySelectionInPlace(EditorDocument& doc);
// The selection outline on PicMain in invert mode with a 3-pixel pen: a second call removes it.
void DrawMarquee(EditorDocument& doc);

} // namespace lumisk
