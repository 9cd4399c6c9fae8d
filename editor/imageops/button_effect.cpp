/*
 * Lightens the top and left border rings of the icon's opaque pixels and darkens the bottom and
 * right ones. The work is done on a copy of the colour plane that is written back once. The
 * command wraps this between merging a selection and recording an undo snapshot.
 */
#include "button_effect.h"

#include "editor/canvas/canvas.h"
#include "editor/selection/selection.h"

#include <QImage>
#include <algorithm>

namespace lumisk {

// Sizes outside the table return zero rings, so ButtonEffectPlane's ring loop never runs and the
// plane is only written back unchanged.
ButtonEffectRings ButtonEffectRingsFor(int iconSize) {
    switch (iconSize) {
    case 16:
        return {60, 2};
    case 32:
        return {30, 3};
    case 48:
        return {10, 4};
    default:
        return {};
    }
}

void ButtonEffectPlane(platform::Surface& colour, const platform::Surface& mask,
                       const std::function<void()>& pendingEvents) {
    QImage picture = colour.image();
    const QImage& maskPicture = mask.image();
    const int s = picture.width();
    // A null or non-square picture, or a mask of another size, leaves the plane untouched before
    // any pixel is read.
    if (picture.isNull() || picture.height() != s || maskPicture.size() != picture.size()) return;
    const ButtonEffectRings table = ButtonEffectRingsFor(s);
    int step = table.step;

    // Adds delta to each channel of an opaque pixel, kept in 0..255.
    auto shift = [&](int x, int y, int delta) {
        // Only pixels whose mask is black shift, so transparent and inverted pixels keep their
        // colour.
        if (platform::fromQRgb(maskPicture.pixel(x, y)) != platform::Black) return;
        const platform::Colour c = platform::fromQRgb(picture.pixel(x, y));
        auto add = [delta](int v) { return std::clamp(v + delta, 0, 255); };
        picture.setPixel(
            x, y,
            platform::toQRgb(platform::rgb(add(platform::red(c)), add(platform::green(c)),
                                           add(platform::blue(c)))));
    };
    // From the innermost ring out; the corners belong to the top and bottom rows.
    for (int n = table.rings - 1; n >= 0; --n) {
        if (pendingEvents) pendingEvents();
        for (int x = n; x <= s - 1 - n; ++x) {
            shift(x, n, step);
            shift(x, s - 1 - n, -step);
        }
        // The columns skip the rows already done, so each corner shifts once: the top corners
        // lighten and the bottom corners darken.
        for (int y = n + 1; y <= s - 2 - n; ++y) {
            shift(s - 1 - n, y, -step);
            shift(n, y, step);
        }
        // For size 32, ring 2 moves by 30, ring 1 by 60 and the outer ring 0 by 120.
        step *= 2;
    }
    colour.setImage(picture);
}

void ApplyButtonEffect(EditorDocument& doc, ImageOpsEnvironment& env) {
    if (SelectionExists(doc)) CommitSelection(doc, env);
    ButtonEffectPlane(doc.PicImage, doc.PicMask, [&env] { env.ProcessPendingEvents(); });
    DisplayResults(doc);
    // Redo is cleared before the push, so this change's snapshot becomes the newest undo entry.
    env.ClearRedo();
    env.PushSnapshot();
}

} // namespace lumisk
