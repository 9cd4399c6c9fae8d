/*
 * Routes the canvas's mouse press, move and release to the tool chosen at the press, and switches
 * tools when a tool button is clicked. A press stores the button and tool in gesture_, sets the
 * pens and the start point, and calls the tool's down step. Later moves and the release go to
 * gesture_.Tool, not to the current tool. Shape tools draw an inverted rubber band while dragging
 * and write the figure into the planes on release. Tools that keep history clear redo on the press
 * and push a snapshot on the release.
 */
#include "canvas_tools.h"

#include "editor/canvas/canvas.h"
#include "editor/canvas/coordinates.h"
#include "editor/canvas/readouts.h"
#include "editor/selection/selection.h"
#include "editor/tools/draw_pens.h"
#include "editor/tools/flood_fill.h"
#include "editor/tools/freehand.h"
#include "editor/tools/plane_ink.h"
#include "editor/tools/rubber_band.h"
#include "editor/tools/select_tool.h"
#include "editor/tools/shapes.h"
#include "editor/tools/tool_table.h"

namespace lumisk {

namespace {

bool isDrawingButton(int button) {
    return button == 1 || button == 2;
}

} // namespace

void CanvasTools::PicMain_MouseDown(int button, double x, double y) {
    // A non-zero gesture_.Button means a stroke is under way, so a second button pressed during it
    // is ignored.
    if (!isDrawingButton(button) || gesture_.Button != 0) return;
    const int tool = doc_.CurrentTool;
    if (tool < 0 || tool >= ToolTotal) return;
    gesture_.Button = button;
    gesture_.Tool = tool;

    // Redo is cleared at the start of the stroke; the matching snapshot is pushed in
    // PicMain_MouseUp.
    if (RecordsHistory(tool)) env_.ClearRedo();
    // Button 1 uses DrawColor[0] and button 2 uses DrawColor[1].
    const Colour colour = doc_.DrawColor[button - 1];
    SetDrawPens(doc_, colour, tool == ToolEraser);
    // The pencil and eraser read this on every step of the stroke.
    gesture_.Transparent = colour == TransparentMark || tool == ToolEraser;
    doc_.StartX = ToCanvasCoordinate(x);
    doc_.StartY = ToCanvasCoordinate(y);
    // A press arrives where the last move left the pointer; keep the two in step even when no
    // move came first.
    doc_.CurrentX = doc_.StartX;
    doc_.CurrentY = doc_.StartY;

    switch (tool) {
    case ToolSelect:
        SelectToolDown(doc_, env_, gesture_);
        break;
    case ToolPencil:
    case ToolEraser:
    case ToolPicker:
        cellStep(button, doc_.StartX, doc_.StartY);
        break;
    case ToolFill:
        // Integer division gives the icon pixel: if CellSize were 12, a point at x 50 would fall
        // in column 4.
        FloodFillAt(doc_, doc_.StartX / doc_.CellSize, doc_.StartY / doc_.CellSize, colour);
        break;
    default:
        shapeDown();
        break;
    }
}

void CanvasTools::PicMain_MouseMove(int buttons, double x, double y) {
    doc_.CurrentX = ToCanvasCoordinate(x);
    doc_.CurrentY = ToCanvasCoordinate(y);
    // Readouts update on every move, even when no button is held.
    ShowReadouts(doc_, buttons);
    if (doc_.CurrentTool == ToolSelect)
        env_.SetCanvasPointer(InsideSelection(doc_, doc_.CurrentX, doc_.CurrentY) ? MovePointer
                                                                                  : ToolSelect);
    // A move with both buttons (3), or one that comes with no stroke under way, stops here.
    if (!isDrawingButton(buttons) || gesture_.Button == 0) return;

    // The switch uses the tool saved at the press, so a tool change during a drag does not
    // redirect the stroke.
    switch (gesture_.Tool) {
    case ToolSelect:
        SelectToolMove(doc_, env_, gesture_);
        break;
    case ToolPencil:
    case ToolEraser:
    case ToolPicker:
        cellStep(buttons, doc_.CurrentX, doc_.CurrentY);
        break;
    case ToolFill:
        break;
    default:
        shapeMove();
        break;
    }
}

void CanvasTools::PicMain_MouseUp(int button) {
    if (!isDrawingButton(button) || button != gesture_.Button) return;
    const int tool = gesture_.Tool;
    // The stroke ends before the tool's up step runs, so any later press starts a new gesture.
    gesture_.Button = 0;

    switch (tool) {
    case ToolSelect:
        SelectToolUp(doc_);
        break;
    case ToolPencil:
    case ToolEraser:
        // A pencil or eraser stroke marks the document modified once, at release.
        doc_.Modified = true;
        break;
    case ToolPicker:
        // The picker lends the canvas for one click, then the tool before it comes back.
        env_.PressToolButton(doc_.PreviousTool);
        break;
    case ToolFill:
        break;
    default:
        shapeUp(button);
        break;
    }
    // Pairs with the ClearRedo in PicMain_MouseDown, using the same saved tool.
    if (RecordsHistory(tool)) env_.PushSnapshot();
}

void CanvasTools::cellStep(int button, std::int16_t x, std::int16_t y) {
    if (gesture_.Tool == ToolPicker)
        PickerStep(doc_, button, x, y);
    else
        PencilStep(doc_, x, y, gesture_.Transparent);
}

void CanvasTools::shapeDown() {
    // In invert mode, drawing the same band twice restores the canvas, which shapeMove relies on.
    doc_.PicMain.drawMode = platform::DrawMode::Invert;
    SnapToCellCentre(doc_, doc_.StartX, doc_.StartY);
    // LastEnd holds the end of the band now on screen. It starts at the snapped start point.
    gesture_.LastEndX = doc_.StartX;
    gesture_.LastEndY = doc_.StartY;
    const ShapeTool shape = ShapeToolOf(gesture_.Tool);
    // Ellipses with an inside switch the planes to solid fill; shapeUp sets them back to
    // transparent.
    if (shape.figure == Figure::Ellipse && shape.inside != Inside::None) {
        doc_.PicImage.fillStyle = platform::FillStyle::Solid;
        doc_.PicMask.fillStyle = platform::FillStyle::Solid;
    }
}

void CanvasTools::shapeMove() {
    const Figure figure = ShapeToolOf(gesture_.Tool).figure;
    platform::Surface& canvas = doc_.PicMain;
    canvas.drawMode = platform::DrawMode::Invert;
    // The old band is drawn again to remove it, then the new end is snapped and its band drawn.
    DrawRubberBand(canvas, figure, doc_.StartX, doc_.StartY, gesture_.LastEndX, gesture_.LastEndY);
    SnapToCellCentre(doc_, doc_.CurrentX, doc_.CurrentY);
    DrawRubberBand(canvas, figure, doc_.StartX, doc_.StartY, doc_.CurrentX, doc_.CurrentY);
    gesture_.LastEndX = doc_.CurrentX;
    gesture_.LastEndY = doc_.CurrentY;
}

void CanvasTools::shapeUp(int button) {
    const ShapeTool shape = ShapeToolOf(gesture_.Tool);
    platform::Surface& canvas = doc_.PicMain;
    canvas.drawMode = platform::DrawMode::Invert;
    // The last band comes off before the real figure is written, so no inverted pixels are left on
    // the canvas.
    DrawRubberBand(canvas, shape.figure, doc_.StartX, doc_.StartY, gesture_.LastEndX,
                   gesture_.LastEndY);
    canvas.drawMode = platform::DrawMode::CopyPen;

    const int cell = doc_.CellSize;
    // With no move between press and release, CurrentX/CurrentY still hold the press point set in
    // PicMain_MouseDown.
    const ShapePixels cells = FigureCells(shape.figure, doc_.StartX / cell, doc_.StartY / cell,
                                          doc_.CurrentX / cell, doc_.CurrentY / cell);
    const PlaneInk pen = PenInk(doc_);
    // The inside is inked before the outline, so the outline's pixels keep the pen colour.
    switch (shape.inside) {
    case Inside::None:
        break;
    case Inside::Pen:
        InkSpans(doc_, cells.area, pen);
        break;
    case Inside::Other: {
        // The inside takes the other button's colour: a left-button shape is filled with
        // DrawColor[1], a right-button one with DrawColor[0].
        const int other = button == 1 ? 1 : 0;
        InkSpans(doc_, cells.area, InkOf(doc_.DrawColor[other]));
        break;
    }
    }
    InkPixels(doc_, cells.outline, pen);
    doc_.PicImage.fillStyle = platform::FillStyle::Transparent;
    doc_.PicMask.fillStyle = platform::FillStyle::Transparent;

    // The preview, the canvas copy and the canvas are redrawn from the planes now holding the
    // figure.
    RedrawPreview(doc_);
    ComposeMainCopy(doc_);
    RefreshCanvas(doc_);
    doc_.Modified = true;
    BlankSizeReadout(doc_);
}

void CanvasTools::OptTool_Click(int index) {
    if (index < 0 || index >= ToolTotal) return;
    const int current = doc_.CurrentTool;
    // Select, eraser and picker never become PreviousTool. So after pencil, then picker, the
    // picker's release presses pencil again.
    if (current != ToolSelect && current != ToolEraser && current != ToolPicker)
        doc_.PreviousTool = std::int16_t(current);
    doc_.CurrentTool = std::int16_t(index);
    // Any pending selection is committed on every tool click, even a click on the select tool
    // itself.
    if (SelectionExists(doc_)) CommitSelection(doc_, env_);
    env_.SetCanvasPointer(CanvasPointerOf(index));
}

} // namespace lumisk
