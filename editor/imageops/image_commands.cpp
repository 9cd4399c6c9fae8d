#include "image_commands.h"

#include "editor/canvas/canvas.h"
#include "editor/imageops/plane_transforms.h"
#include "editor/selection/selection.h"

#include <functional>

namespace lumisk {

namespace {

// The same change on both planes of the selection, or of the icon; then the redraw that goes
// with each: a floating selection shown over the icon, a placed one written back in place, the
// whole icon redrawn and recorded.
void onBothPlanes(EditorDocument& doc, SelectionEnvironment& env,
                  const std::function<void(platform::Surface&)>& change) {
    if (SelectionExists(doc)) {
        change(doc.PicSelMask);
        change(doc.PicSelImage);
        if (doc.SelectionFloating)
            ShowFloatingSelection(doc);
        else
            ApplySelectionInPlace(doc);
        return;
    }
    change(doc.PicMask);
    change(doc.PicImage);
    DisplayResults(doc);
    env.ClearRedo();
    env.PushSnapshot();
}

// A turned selection always floats, keeps its top-left corner and swaps its extent.
void turnSelection(EditorDocument& doc, Turn turn) {
    if (doc.SelectionPlaced) LiftSelection(doc);
    TurnPlane(doc.PicSelMask, turn);
    TurnPlane(doc.PicSelImage, turn);
    SelectionRectangle& r = doc.SelectionRect;
    const std::int16_t oldX2 = r.x2;
    r.x2 = std::int16_t(r.x1 + (r.y2 - r.y1));
    r.y2 = std::int16_t(r.y1 + (oldX2 - r.x1));
    ShowFloatingSelection(doc);
}

void turn(EditorDocument& doc, SelectionEnvironment& env, Turn direction) {
    if (SelectionExists(doc)) {
        turnSelection(doc, direction);
        return;
    }
    TurnPlane(doc.PicMask, direction);
    TurnPlane(doc.PicImage, direction);
    DisplayResults(doc);
    env.ClearRedo();
    env.PushSnapshot();
}

} // namespace

void RunImageAction(EditorDocument& doc, SelectionEnvironment& env, int index) {
    switch (index) {
    case 0:
    case 1: {
        const FlipAxis axis = index == 0 ? FlipAxis::Horizontal : FlipAxis::Vertical;
        onBothPlanes(doc, env, [axis](platform::Surface& s) { FlipPlane(s, axis); });
        break;
    }
    case 3:
        turn(doc, env, Turn::CounterClockwise);
        break;
    case 4:
        turn(doc, env, Turn::Clockwise);
        break;
    case 6:
    case 7:
    case 8:
    case 9: {
        static constexpr MirrorHalf halves[] = {
            MirrorHalf::LeftOntoRight, MirrorHalf::RightOntoLeft, MirrorHalf::TopOntoBottom,
            MirrorHalf::BottomOntoTop};
        const MirrorHalf half = halves[index - 6];
        onBothPlanes(doc, env, [half](platform::Surface& s) { MirrorPlane(s, half); });
        break;
    }
    default:
        break;
    }
}

ImageMenuState ImageMenuEnabled(const FrmEditorState& editor) {
    if (!SelectionExists(editor)) return {};
    return {editor.PicSelImage.width() % 2 == 0, editor.PicSelImage.height() % 2 == 0};
}

} // namespace lumisk
