#include "select_tool.h"

#include "editor/canvas/canvas.h"
#include "editor/canvas/coordinates.h"
#include "editor/canvas/readouts.h"
#include "editor/selection/selection.h"

#include <algorithm>

namespace lumisk {

namespace {

// Far enough off the canvas that any selection there is out of sight, near enough that the
// rectangle's coordinates stay within 16 bits.
constexpr int DragReach = 4096;

void invertWithWidePen(platform::Surface& canvas) {
    canvas.drawMode = platform::DrawMode::Invert;
    canvas.drawWidth = 3;
}

void copyModeWithThinPen(platform::Surface& canvas) {
    canvas.drawMode = platform::DrawMode::CopyPen;
    canvas.drawWidth = 1;
}

// The band outline of the rectangle being marked, in the canvas's invert mode.
void drawBand(EditorDocument& doc) {
    const SelectionRectangle& r = doc.SelectionRect;
    doc.PicMain.Box(r.x1, r.y1, r.x2, r.y2, false);
}

// The document without the selection, the selection stretched over the band being dragged.
void showDraggedSelection(EditorDocument& doc) {
    const SelectionRectangle& r = doc.SelectionRect;
    ShowSelectionOverDocument(doc, r.x2 - r.x1, r.y2 - r.y1);
}

} // namespace

bool InsideSelection(const FrmEditorState& editor, int x, int y) {
    const SelectionRectangle& r = editor.SelectionRect;
    return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

void SelectToolDown(EditorDocument& doc, ToolEnvironment& env, ToolGesture& gesture) {
    const int rawX = doc.StartX;
    const int rawY = doc.StartY;
    SnapToCellCorner(doc, doc.StartX, doc.StartY);
    const std::int16_t x0 = doc.StartX;
    const std::int16_t y0 = doc.StartY;

    if (SelectionExists(doc) && InsideSelection(doc, rawX, rawY)) {
        invertWithWidePen(doc.PicMain);
        if (doc.SelectionPlaced) LiftSelection(doc);
        doc.SelectionDragging = true;
        const SelectionRectangle& r = doc.SelectionRect;
        gesture.GrabLeft = std::int16_t(x0 - r.x1);
        gesture.GrabTop = std::int16_t(y0 - r.y1);
        gesture.GrabRight = std::int16_t(r.x2 - x0);
        gesture.GrabBottom = std::int16_t(r.y2 - y0);
        return;
    }
    if (SelectionExists(doc)) CommitSelection(doc, env);
    invertWithWidePen(doc.PicMain);
    doc.SelectionRect = {x0, y0, x0, y0};
    drawBand(doc);
}

void SelectToolMove(EditorDocument& doc, ToolEnvironment& env, ToolGesture& gesture) {
    if (doc.SelectionDragging) {
        doc.CurrentX = std::int16_t(std::clamp<int>(doc.CurrentX, -DragReach, DragReach));
        doc.CurrentY = std::int16_t(std::clamp<int>(doc.CurrentY, -DragReach, DragReach));
        SnapToCellCorner(doc, doc.CurrentX, doc.CurrentY);
        const int x = doc.CurrentX;
        const int y = doc.CurrentY;
        doc.SelectionRect = {std::int16_t(x - gesture.GrabLeft), std::int16_t(y - gesture.GrabTop),
                             std::int16_t(x + gesture.GrabRight),
                             std::int16_t(y + gesture.GrabBottom)};
        showDraggedSelection(doc);
        env.ProcessPendingEvents();
        return;
    }
    drawBand(doc); // in invert mode: takes the last band away
    SnapToCellCorner(doc, doc.CurrentX, doc.CurrentY);
    ClampToCanvas(doc.CurrentX, doc.CurrentY);
    doc.SelectionRect.x2 = doc.CurrentX;
    doc.SelectionRect.y2 = doc.CurrentY;
    drawBand(doc);
}

void SelectToolUp(EditorDocument& doc) {
    if (doc.SelectionDragging) {
        // Shown once more where it lies now: a press and release without a move in between
        // would otherwise leave the lifted hole on the preview and take the marquee away.
        showDraggedSelection(doc);
        DrawMarquee(doc);
        doc.SelectionDragging = false;
        doc.Modified = true;
    } else {
        drawBand(doc);
        SelectionRectangle& r = doc.SelectionRect;
        if (r.x1 > r.x2) std::swap(r.x1, r.x2);
        if (r.y1 > r.y2) std::swap(r.y1, r.y2);
        if (r.x1 != r.x2 && r.y1 != r.y2) {
            CopyRegionToSelection(doc);
            DrawMarquee(doc);
            doc.SelectionPlaced = true;
        } else {
            r = SelectionRectangle{}; // nothing marked: no selection, so no rectangle either
        }
        BlankSizeReadout(doc);
    }
    copyModeWithThinPen(doc.PicMain);
}

} // namespace lumisk
