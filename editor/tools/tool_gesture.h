#pragma once
// What the canvas remembers between a mouse-down and its mouse-up, beyond the start and current
// points the editor state keeps.

#include "platform/colour.h"

#include <cstdint>

namespace lumisk {

struct ToolGesture {
    // The button of the mouse-down being followed (1 left, 2 right); 0 between gestures. A
    // second button pressed meanwhile is ignored, and so is its release.
    int Button = 0;
    // The tool that mouse-down started; its moves and release go to the same tool.
    int Tool = -1;
    // The pens write transparent pixels: the eraser, or a TransparentMark colour.
    bool Transparent = false;
    // The end point of the rubber band on the canvas now (shape tools).
    std::int16_t LastEndX = 0;
    std::int16_t LastEndY = 0;
    // While a selection is dragged: from the grabbed point to its left and top edges, and from
    // its right and bottom edges to the grabbed point.
    std::int16_t GrabLeft = 0;
    std::int16_t GrabTop = 0;
    std::int16_t GrabRight = 0;
    std::int16_t GrabBottom = 0;
};

} // namespace lumisk
