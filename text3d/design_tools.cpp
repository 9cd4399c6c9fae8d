/*
 * Turns pointer presses and moves on Pic(1) into design edits, sharing DesignState with its owner.
 * Drawing that must stay is done with Pic(1)'s autoRedraw switched on through persistent.
 * Previews, which are the rubber-band line or box and the bend, are drawn with it off and removed
 * by clearOverlay. StartBend sets DesignMode, moves then redraw the bend preview, and the next
 * left press commits it. MouseDown ends with MouseMove, so the magnifier and any preview are
 * refreshed at the press point.
 */
#include "design_tools.h"

#include "render_text.h"

namespace glyphor {

void DesignTools::chooseTool(int tool) {
    state_.FreehandTool = tool;
    // A tool change drops a half-made line or box.
    if (tool == LineTool || tool == BoxTool) state_.LineStartX = -1;
    magnifierVisible = true;
}

void DesignTools::clearOverlay() {
    platform::Surface& out = picture_.Pic[1];
    const bool was = out.autoRedraw;
    out.autoRedraw = false;
    out.Cls(); // without persistent drawing only the overlay goes
    out.autoRedraw = was;
}

void DesignTools::magnify(int x, int y) {
    if (!magnifier || magnifier->isNull()) return;
    const platform::Surface& out = picture_.Pic[1];
    // The square as the screen shows it: the picture, and the window around it past its edges.
    platform::Surface square(MagnifiedSquare, MagnifiedSquare, surroundings);
    // The square is centred on the pointer, so a pointer at (50, 40) reads from (40, 30) to (60,
    // 50).
    const int left = x - MagnifiedSquare / 2, top = y - MagnifiedSquare / 2;
    platform::Surface shown;
    shown.setImage(out.displayImage());
    square.BitBlt(0, 0, MagnifiedSquare, MagnifiedSquare, shown, left, top);
    // Each of the 20 x 20 pixels becomes a 10 x 10 block.
    magnifier->StretchBlt(0, 0, MagnifierSide, MagnifierSide, square, 0, 0, MagnifiedSquare,
                          MagnifiedSquare);
    const Colour pen = magnifier->foreColor;
    magnifier->foreColor = platform::White;
    // The pointer's pixel sits at index 10 of the square, so after scaling it fills 100 to 109.
    // This white outline marks it.
    magnifier->Box(100, 100, 110, 110, false);
    magnifier->foreColor = pen;
}

void DesignTools::MouseMove(int x, int y, bool leftHeld, bool rightHeld) {
    platform::Surface& out = picture_.Pic[1];
    if (state_.DesignMode == 0 && magnifierVisible) magnify(x, y);
    if (state_.DesignMode == 1) {
        // LineStartY holds the last preview position, so the bend is redrawn only when the pointer
        // has really moved along its axis.
        if (x != state_.LineStartY) {
            state_.LineStartY = x;
            clearOverlay();
            BendText(picture_, x, BendDirection::Sideways);
        }
        return;
    }
    if (state_.DesignMode == 2) {
        if (y != state_.LineStartY) {
            state_.LineStartY = y;
            clearOverlay();
            BendText(picture_, y, BendDirection::Vertical);
        }
        return;
    }
    if (state_.LineStartX != -1 &&
        (state_.FreehandTool == LineTool || state_.FreehandTool == BoxTool)) {
        clearOverlay();
        const Colour pen = out.foreColor;
        out.foreColor = platform::White;
        // The preview is XORed in white over the cleared overlay, then the pen and mode are
        // restored for later drawing.
        out.drawMode = platform::DrawMode::XorPen;
        const int x0 = int(state_.LineStartX), y0 = state_.LineStartY;
        if (state_.FreehandTool == LineTool)
            out.Line(x0, y0, x, y);
        else
            out.Box(x0, y0, x, y, true);
        out.drawMode = platform::DrawMode::CopyPen;
        out.foreColor = pen;
    }
    if (state_.FreehandTool == PointTool && (leftHeld || rightHeld)) {
        // A held left button leaves a dot per move; the right one alone discards like a click.
        MouseDown(rightHeld && !leftHeld, x, y);
    }
}

void DesignTools::MouseDown(bool rightButton, int x, int y) {
    platform::Surface& out = picture_.Pic[1];
    // A right press drops any pending line or bend and rebuilds the text persistently with
    // RenderText. It then clears the overlay.
    if (rightButton) {
        state_.LineStartX = -1;
        persistent(true);
        RenderText(picture_);
        persistent(false);
        state_.DesignMode = 0;
        clearOverlay();
        return;
    }
    const Colour pen = out.foreColor;
    switch (state_.FreehandTool) {
    case PointTool:
        persistent(true);
        out.SetPixelV(x, y, state_.PenColour);
        persistent(false);
        break;
    case LineTool:
    case BoxTool:
        // The first press only records the start. The second draws persistently in the pen colour
        // and clears the start again.
        if (state_.LineStartX == -1) {
            state_.LineStartX = x;
            state_.LineStartY = y;
        } else {
            persistent(true);
            out.foreColor = state_.PenColour;
            const int x0 = int(state_.LineStartX), y0 = state_.LineStartY;
            if (state_.FreehandTool == LineTool)
                out.Line(x0, y0, x, y);
            else
                out.Box(x0, y0, x, y, true);
            out.foreColor = pen;
            state_.LineStartX = -1;
            persistent(false);
        }
        break;
    case PickTool: {
        const Colour seen = out.GetPixel(x, y);
        // Only a non-negative reading replaces the pen colour.
        if (seen >= 0) state_.PenColour = seen;
        break;
    }
    default:
        break;
    }
    // A pending bend is committed at the press point, on the persistent picture, and then ends.
    if (state_.DesignMode == 1 || state_.DesignMode == 2) {
        clearOverlay();
        persistent(true);
        BendText(picture_, state_.DesignMode == 1 ? x : y,
                 state_.DesignMode == 1 ? BendDirection::Sideways : BendDirection::Vertical);
        persistent(false);
        state_.DesignMode = 0;
    }
    MouseMove(x, y, false, false);
}

// i 0 starts a sideways bend (mode 1) and i 1 a vertical one (mode 2). autoRedraw goes off after
// preparing, so the previews are overlay only.
void DesignTools::StartBend(int i) {
    picture_.Pic[1].autoRedraw = true;
    PrepareBend(picture_);
    persistent(false);
    state_.DesignMode = i + 1;
}

} // namespace glyphor
