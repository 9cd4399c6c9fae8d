/*
 * Inverts or greys either the selection's planes or the icon's planes through EditMaskedPixels,
 * then redraws to match the choice. On the icon the change is recorded as an undo snapshot. On a
 * selection it is only redrawn: a floating selection over the icon, a placed one in place.
 */
#include "colour_ops.h"

#include "editor/canvas/canvas.h"
#include "editor/imageops/plane_edit.h"
#include "editor/selection/selection.h"

namespace lumisk {

using platform::Colour;

int GreyOf(Colour c, bool roundHalfEven) {
    // The weights sum to 1000, so white gives exactly 255. Pure green gives t = 180285, so v = 180
    // with rest 285.
    const int t = 222 * platform::red(c) + 707 * platform::green(c) + 71 * platform::blue(c);
    int v = t / 1000;
    if (roundHalfEven) {
        const int rest = t % 1000;
        // A tie goes to the even neighbour: t = 127500 becomes 128, and t = 128500 stays 128.
        if (rest > 500 || (rest == 500 && v % 2 == 1)) ++v;
    }
    return v;
}

void InvertPlane(platform::Surface& colour, const platform::Surface& mask) {
    EditMaskedPixels(
        colour, mask, [](Colour m) { return m != platform::White; },
        [](int, int, Colour& c) { c = Colour(~c & 0xFFFFFF); });
}

void GreyPlane(platform::Surface& colour, const platform::Surface& mask, bool roundHalfEven) {
    EditMaskedPixels(colour, mask, IsOpaqueMask, [roundHalfEven](int, int, Colour& c) {
        const int v = GreyOf(c, roundHalfEven);
        c = platform::rgb(v, v, v);
    });
}

namespace {

// Redraws after a colour change: the selection as it stands, or the icon with a snapshot.
void finish(EditorDocument& doc, SelectionEnvironment& env, bool onSelection) {
    if (onSelection) {
        if (doc.SelectionFloating)
            ShowFloatingSelection(doc);
        else
            ApplySelectionInPlace(doc);
        return;
    }
    DisplayResults(doc);
    // Redo is cleared first, so the pushed snapshot is the newest undo entry.
    env.ClearRedo();
    env.PushSnapshot();
}

} // namespace

void InvertColours(EditorDocument& doc, SelectionEnvironment& env) {
    const bool onSelection = SelectionExists(doc);
    if (onSelection)
        InvertPlane(doc.PicSelImage, doc.PicSelMask);
    else
        InvertPlane(doc.PicImage, doc.PicMask);
    finish(doc, env, onSelection);
}

void GreyColours(EditorDocument& doc, SelectionEnvironment& env) {
    const bool onSelection = SelectionExists(doc);
    if (onSelection)
        GreyPlane(doc.PicSelImage, doc.PicSelMask, false);
    else
        GreyPlane(doc.PicImage, doc.PicMask, true);
    finish(doc, env, onSelection);
}

} // namespace lumisk
