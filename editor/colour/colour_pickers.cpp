/*
 * Turns mouse events on the pickers and the transparent chooser into drawing colours. A press on
 * button 1 or 2 clears that button's chip, confines the pointer and is then handled as a move. A
 * move reads the colour under the rounded point and puts it on the chip and in DrawColor, whose
 * index is the button minus one. A release lets the pointer go.
 */
#include "colour_pickers.h"

#include "editor/document/pickers.h"
#include "platform/numbers.h"

#include <algorithm>

namespace lumisk {

namespace {

// Every other button value makes the handlers below return at once.
bool isDrawingButton(int button) {
    return button == 1 || button == 2;
}

platform::Surface& chipOf(EditorDocument& doc, int button) {
    return button == 1 ? doc.PicLeft : doc.PicRight;
}

// MiniColours, and any value outside the enum, fall through to PicMiniPal.
const platform::Surface& surfaceOf(const EditorDocument& doc, Picker picker) {
    switch (picker) {
    case Picker::Spectrum:
        return doc.PicPal;
    case Picker::GreyRamp:
        return doc.PicGreyPal;
    case Picker::MiniColours:
        break;
    }
    return doc.PicMiniPal;
}

} // namespace

Colour PickerColourAt(const EditorDocument& doc, Picker picker, int x, int y) {
    const platform::Surface& surface = surfaceOf(doc, picker);
    // Example: on PicGreyPal (92 x 32) the point (120, -4) becomes (91, 0). The std::max keeps the
    // upper bound at 0 for an empty surface, so the clamp's low bound never exceeds its high
    // bound.
    x = std::clamp(x, 0, std::max(surface.width() - 1, 0));
    y = std::clamp(y, 0, std::max(surface.height() - 1, 0));
    // The mini palette gives the standard colour of the swatch index, not the pixel drawn there.
    if (picker == Picker::MiniColours) return MiniPalColours[MiniPalIndexAt(x, y)];
    return surface.GetPixel(x, y);
}

void Picker_MouseDown(EditorDocument& doc, Picker picker, int button, double x, double y,
                      PointerConfinement& confinement) {
    if (!isDrawingButton(button)) return;
    chipOf(doc, button).Cls(); // a hatch shown for the transparent colour goes
    confinement.ConfinePointer();
    Picker_MouseMove(doc, picker, button, x, y);
}

void Picker_MouseMove(EditorDocument& doc, Picker picker, int button, double x, double y) {
    if (!isDrawingButton(button)) return;
    const Colour c =
        PickerColourAt(doc, picker, platform::RoundHalfEven(x), platform::RoundHalfEven(y));
    if (c < 0) return; // a picker without a picture offers nothing
    ShowChipColour(chipOf(doc, button), c, doc.HatchTile);
    // The chip is shown before the entry is stored, and both are skipped on a negative colour.
    doc.DrawColor[button - 1] = c;
}

void Picker_MouseUp(int button, PointerConfinement& confinement) {
    if (isDrawingButton(button)) confinement.ReleasePointer();
}

void PicScreen_MouseDown(EditorDocument& doc, int button, PointerConfinement& confinement) {
    if (!isDrawingButton(button)) return;
    confinement.ConfinePointer();
    ShowChipColour(chipOf(doc, button), TransparentMark, doc.HatchTile);
    doc.DrawColor[button - 1] = TransparentMark;
}

void PicScreen_MouseUp(int button, PointerConfinement& confinement) {
    if (isDrawingButton(button)) confinement.ReleasePointer();
}

} // namespace lumisk
