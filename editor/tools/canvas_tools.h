#pragma once
// The canvas PicMain's mouse handlers and the tool buttons' Click: the pointer handling of all
// twelve tools. Each mouse-down sets the pens, each tool turns the points into cells or figures
// (freehand, shapes, flood_fill, select_tool) and the ink writes them into the planes.

#include "editor/document/editor_document.h"
#include "editor/tools/tool_environment.h"
#include "editor/tools/tool_gesture.h"

#include <cstdint>

namespace lumisk {

class CanvasTools {
public:
    CanvasTools(EditorDocument& doc, ToolEnvironment& env) : doc_(doc), env_(env) {}

    // Button values 1 left, 2 right; every other value is ignored. Moves carry the held
    // buttons (3 for both, which no tool follows). Positions are canvas pixels, not rounded.
    void PicMain_MouseDown(int button, double x, double y);
    void PicMain_MouseMove(int buttons, double x, double y);
    void PicMain_MouseUp(int button);

    // Tool button OptTool(index) clicked: the tool changes, a selection is merged, and the
    // canvas takes the tool's pointer.
    void OptTool_Click(int index);

    const ToolGesture& Gesture() const { return gesture_; }

private:
    // Pencil, eraser and picker act on the press and on every move of the stroke alike.
    void cellStep(int button, std::int16_t x, std::int16_t y);
    void shapeDown();
    void shapeMove();
    void shapeUp(int button);

    EditorDocument& doc_;
    ToolEnvironment& env_;
    ToolGesture gesture_;
};

} // namespace lumisk
