#pragma once
// The raised-button effect: the top and left border rings of opaque pixels lightened, the bottom
// and right ones darkened, by a step that doubles from the innermost ring outwards.

#include "editor/document/editor_document.h"
#include "editor/imageops/imageops_environment.h"

#include <functional>

namespace lumisk {

// The innermost ring's step and the number of rings for an icon size: 16 -> 60 and 2, 32 -> 30
// and 3, 48 -> 10 and 4. Other sizes get no rings.
struct ButtonEffectRings {
    int step = 0;
    int rings = 0;
};
ButtonEffectRings ButtonEffectRingsFor(int iconSize);

// Plane work: the rings on the colour plane where the mask is black.
void ButtonEffectPlane(platform::Surface& colour, const platform::Surface& mask,
                       const std::function<void()>& pendingEvents = {});

// The command: the selection merged, the effect, the redraw and a snapshot.
void ApplyButtonEffect(EditorDocument& doc, ImageOpsEnvironment& env);

} // namespace lumisk
