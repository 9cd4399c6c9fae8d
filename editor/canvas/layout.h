#pragma once
// Where the canvas, the preview, the read-outs and the tool buttons sit in FrmEditor's client
// area, and the sunken edges the window paints around them.

#include "platform/surface.h"

#include <QPoint>
#include <QRect>
#include <vector>

namespace lumisk {

inline constexpr QPoint PicMainPosition{11, 14}; // 385 x 385, no border
inline constexpr QPoint PreviewCentre{456, 38};

// The read-out boxes, both corners included (filled with the button face), and where their
// text starts.
inline constexpr QRect PositionReadoutBox{QPoint(425, 75), QPoint(502, 91)};
inline constexpr QPoint PositionReadoutText{441, 78};
inline constexpr QPoint ImgXYPosition{410, 76};
inline constexpr QRect SizeReadoutBox{QPoint(425, 103), QPoint(502, 119)};
inline constexpr QPoint SizeReadoutText{441, 106};
inline constexpr QPoint ImgToXYPosition{410, 104};

// OptTool(2k) in the left column, OptTool(2k + 1) in the right, row k.
inline constexpr QPoint ToolButtonOrigin{410, 238};
inline constexpr int ToolButtonWidth = 46;
inline constexpr int ToolButtonHeight = 27;
constexpr QRect ToolButtonRect(int index) {
    return QRect(ToolButtonOrigin.x() + (index % 2) * ToolButtonWidth,
                 ToolButtonOrigin.y() + (index / 2) * ToolButtonHeight, ToolButtonWidth,
                 ToolButtonHeight);
}

struct Decoration {
    QRect rect; // the GDI rectangle (left, top, right, bottom) as QRect(left, top, width, height)
    unsigned edge; // platform::BDR_SUNKENOUTER or platform::EDGE_SUNKEN, always with BF_RECT
};

// The edges of every repaint, in drawing order: the top rule, the canvas, the preview, the two
// read-outs and the tool buttons.
inline std::vector<Decoration> WindowDecorations(int clientWidth) {
    auto gdi = [](int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); };
    return {
        {gdi(0, 0, clientWidth + 1, 2), platform::BDR_SUNKENOUTER},
        {gdi(8, 11, 399, 402), platform::BDR_SUNKENOUTER},
        {gdi(408, 11, 504, 65), platform::BDR_SUNKENOUTER},
        {gdi(408, 74, 504, 93), platform::BDR_SUNKENOUTER},
        {gdi(408, 102, 504, 121), platform::BDR_SUNKENOUTER},
        {gdi(408, 236, 504, 402), platform::EDGE_SUNKEN},
    };
}

} // namespace lumisk
