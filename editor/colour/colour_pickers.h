#pragma once
// Choosing the left and right drawing colours: pressing or dragging a mouse button on one of the
// four pickers sets that button's DrawColor entry and chip (PicLeft for the left button,
// PicRight for the right). While a button is held the pointer stays inside the picker.

#include "editor/document/editor_document.h"

namespace lumisk {

enum class Picker {
    Spectrum,   // PicPal: the pixel under the pointer
    GreyRamp,   // PicGreyPal: the pixel under the pointer
    MiniColours // PicMiniPal: the standard colour of the swatch under the pointer
};

// The window's part: keeping the pointer inside the picker being pressed, and letting it go.
class PointerConfinement {
public:
    virtual ~PointerConfinement() = default;
    virtual void ConfinePointer() = 0;
    virtual void ReleasePointer() = 0;
};

// Positions are the picker's client pixels, not yet rounded. Buttons other than 1 and 2 (and a
// move with both held) do nothing.
void Picker_MouseDown(EditorDocument& doc, Picker picker, int button, double x, double y,
                      PointerConfinement& confinement);
void Picker_MouseMove(EditorDocument& doc, Picker picker, int button, double x, double y);
void Picker_MouseUp(int button, PointerConfinement& confinement);

// PicScreen: the transparent colour for the pressed button.
void PicScreen_MouseDown(EditorDocument& doc, int button, PointerConfinement& confinement);
void PicScreen_MouseUp(int button, PointerConfinement& confinement);

// The colour a picker offers at a rounded client point; a point beyond its edge counts as the
// nearest point on it, where a confined pointer would stop.
Colour PickerColourAt(const EditorDocument& doc, Picker picker, int x, int y);

} // namespace lumisk
