#pragma once
// The design-image tools on the output picture: freehand point, line, box and colour pick,
// the pending bend with its preview, the right-click discard and the magnifier's view.

#include "bend.h"
#include "logo_picture.h"

namespace glyphor {

enum FreehandKind { NoTool = 0, PointTool = 1, LineTool = 2, BoxTool = 3, PickTool = 4 };

struct DesignState {
    int FreehandTool = NoTool;
    Colour PenColour = platform::Black;
    double LineStartX = -1; // -1: no line or box pending
    int LineStartY = 0;     // also the last pointer position a bend preview used
    int DesignMode = 0;     // 0 nothing pending, 1 sideways bend, 2 vertical bend
};

inline constexpr int MagnifierSide = 200;
inline constexpr int MagnifiedSquare = 20;

class DesignTools {
public:
    DesignTools(LogoPicture& picture, DesignState& state) : picture_(picture), state_(state) {}

    // The magnifier's picture, drawn while magnifierVisible; null for none.
    platform::Surface* magnifier = nullptr;
    bool magnifierVisible = false;
    // What the screen shows around the picture, for the magnifier's view past its edges.
    Colour surroundings = 0x0080C0FF;

    void chooseTool(int tool);
    // A pointer press or move on the picture; buttons as held (move) or pressed (press).
    void MouseDown(bool rightButton, int x, int y);
    void MouseMove(int x, int y, bool leftHeld, bool rightHeld);
    // After the user confirmed: the text picture goes aside and the bend waits for the pointer.
    void StartBend(int i);
    // Clears the drawing on top of the picture.
    void clearOverlay();

private:
    void persistent(bool on) { picture_.Pic[1].autoRedraw = on; }
    void magnify(int x, int y);

    LogoPicture& picture_;
    DesignState& state_;
};

} // namespace glyphor
