#pragma once
// Invert and greyscale: only opaque pixels of the colour plane change, never the mask. On the
// whole icon they are redrawn and recorded; on a selection only redrawn.

#include "editor/document/editor_document.h"
#include "editor/selection/selection_environment.h"

namespace lumisk {

// The grey of a colour: (222 r + 707 g + 71 b) / 1000, rounded half to even when roundHalfEven,
// else truncated.
int GreyOf(platform::Colour colour, bool roundHalfEven);

// Plane work: every pixel whose mask is not white inverted; every opaque pixel grey.
void InvertPlane(platform::Surface& colour, const platform::Surface& mask);
void GreyPlane(platform::Surface& colour, const platform::Surface& mask, bool roundHalfEven);

// The menu commands on the selection when there is one, else on the icon. The whole icon rounds
// its greys; a selection truncates them.
void InvertColours(EditorDocument& doc, SelectionEnvironment& env);
void GreyColours(EditorDocument& doc, SelectionEnvironment& env);

} // namespace lumisk
