#pragma once
// The twelve tools by their button index, what each is made of, and the canvas pointer each
// shows. The pointers are the pictures of tool buttons 0 to 5.

#include "editor/canvas/readouts.h"

namespace lumisk {

inline constexpr int ToolPencil = 1;
inline constexpr int ToolEraser = 2;
inline constexpr int ToolPicker = 3;
inline constexpr int ToolFill = 4;
inline constexpr int ToolLine = 5;
inline constexpr int ToolRectangle = 6;
inline constexpr int ToolEllipse = 7;
inline constexpr int ToolSolidRectangle = 8;
inline constexpr int ToolSolidEllipse = 9;
inline constexpr int ToolFilledRectangle = 10;
inline constexpr int ToolFilledEllipse = 11;
inline constexpr int ToolTotal = 12;

// The select tool shows the line tool's pointer over its selection: the move pointer.
inline constexpr int MovePointer = 5;

// The figure a shape tool draws, and what fills its inside.
enum class Figure { Line, Rectangle, Ellipse };
enum class Inside {
    None,  // outline only
    Pen,   // filled in the pressed button's colour
    Other, // filled in the other button's colour, outlined in the pressed one's
};
struct ShapeTool {
    Figure figure;
    Inside inside;
};

// Tools 5 to 11.
constexpr ShapeTool ShapeToolOf(int tool) {
    constexpr ShapeTool table[] = {
        {Figure::Line, Inside::None},     {Figure::Rectangle, Inside::None},
        {Figure::Ellipse, Inside::None},  {Figure::Rectangle, Inside::Pen},
        {Figure::Ellipse, Inside::Pen},   {Figure::Rectangle, Inside::Other},
        {Figure::Ellipse, Inside::Other},
    };
    return table[tool - FirstShapeTool];
}

// The canvas pointer of a tool: tools 0 to 4 their own, the shape tools the select tool's.
constexpr int CanvasPointerOf(int tool) {
    return tool >= 0 && tool <= ToolFill ? tool : ToolSelect;
}

// Tools whose strokes enter the undo history (all but select and the colour picker).
constexpr bool RecordsHistory(int tool) {
    return tool != ToolSelect && tool != ToolPicker;
}

} // namespace lumisk
