#pragma once
// What the main window FrmEditor holds apart from its widgets: the working surfaces of the
// document and the window's variables. The window owns one of these and paints the visible
// surfaces from it pixel for pixel; every engine routine works on it without a window.

#include "platform/colour.h"
#include "platform/surface.h"

#include <QString>
#include <cstdint>

namespace lumisk {

// Canvas coordinates of the selection; all four -1 when there is none.
struct SelectionRectangle {
    std::int16_t x1 = -1;
    std::int16_t y1 = -1;
    std::int16_t x2 = -1;
    std::int16_t y2 = -1;
    friend bool operator==(const SelectionRectangle&, const SelectionRectangle&) = default;
};

// The two numeric read-outs beside the canvas as the window prints them; an empty text is a
// blank box.
struct ReadoutTexts {
    QString Position;
    QString Size;
};

struct FrmEditorState {
    // The document: colour plane and mask plane, S x S.
    platform::Surface PicImage{32, 32, platform::Black};
    platform::Surface PicMask{32, 32, platform::White};
    // Actual-size preview and where the window places it.
    platform::Surface PicIcon{32, 32, 0xFF8080};
    int PicIconLeft = 440;
    int PicIconTop = 22;
    // The enlarged view without grid (PicMainCopy) and the canvas shown (PicMain).
    platform::Surface PicMainCopy{384, 384, platform::White};
    platform::Surface PicMain{385, 385, platform::White};
    // Planes of a floating selection; the selection code sizes them before use.
    platform::Surface PicSelImage{32, 32, platform::Black};
    platform::Surface PicSelMask{32, 32, platform::White};
    // Scratch surfaces, sized by whoever uses them.
    platform::Surface PicClip{0, 0, platform::White};
    platform::Surface PicLoad{0, 0, platform::White};
    // One undo snapshot: mask at x 0..S-1, colour at S..2S-1.
    platform::Surface PicCol{64, 32, platform::White};
    // Colour chips of the left and right button (client areas) and the transparent chooser.
    platform::Surface PicLeft{23, 13, platform::Black};
    platform::Surface PicRight{23, 13, platform::White};
    platform::Surface PicScreen{51, 13, platform::White};
    // The pickers, drawn once at load.
    platform::Surface PicPal{51, 335, platform::White};
    platform::Surface PicGreyPal{92, 32, platform::White};
    platform::Surface PicMiniPal{96, 52, platform::White};

    QString DocPath;
    QString DocName;
    QString OpenPath;
    QString OpenName;
    bool OpenWithoutDialog = false;
    bool OpenSucceeded = false;
    bool LoadingDocument = false;
    bool SaveSucceeded = false;
    std::int16_t CurrentTool = 1;
    std::int16_t PreviousTool = 1;

    SelectionRectangle SelectionRect;
    bool SelectionPlaced = false;
    bool SelectionFloating = false;
    bool SelectionDragging = false;
    bool SelectionUnlifted = false;

    // Canvas mouse state: the rounded (and tool-snapped) point of the last mouse-down and the
    // rounded point of the latest move.
    std::int16_t StartX = 0;
    std::int16_t StartY = 0;
    std::int16_t CurrentX = 0;
    std::int16_t CurrentY = 0;

    ReadoutTexts Readouts;
};

} // namespace lumisk
