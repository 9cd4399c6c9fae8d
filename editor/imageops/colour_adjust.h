#pragma once
// The colour adjustment's work: brightness and the red, green and blue channels shifted in steps
// of 5 over three per-pixel arrays. The working values may leave 0..255 and keep counting; what
// the preview shows and OK applies is each channel's last value inside the range.

#include "editor/document/editor_document.h"
#include "editor/selection/selection_environment.h"

namespace lumisk {

enum class AdjustChannel { Brightness, Red, Green, Blue };

// The step of one arrow click; the scroll bars run from 255 at the top to -255 at the bottom.
inline constexpr int AdjustStep = 5;
inline constexpr int AdjustLimit = 255;

// All three arrays from the planes, rows outer: the colour of an opaque pixel, TransparentCell
// for any other. The arrays take the planes' size.
void FillAdjustArrays(ColourAdjustWork& work, const platform::Surface& colour,
                      const platform::Surface& mask);

// A scroll bar moved to value. Nothing happens when value equals previous; otherwise every
// pixel's channel(s) step by +5 (value above previous) or -5, the preview shade takes the shown
// colour of every non-transparent pixel, and previous becomes value. Returns whether it stepped.
bool AdjustChannelChange(ColourAdjustWork& work, AdjustChannel channel, int value, int& previous,
                         platform::Surface& shade);

// Back to the colours the adjustment started with; transparent pixels of the shade take
// background.
void ResetAdjustArrays(ColourAdjustWork& work, platform::Surface& shade,
                       platform::Colour background);

// The command around the dialog: StartColourAdjust merges a selection and fills the arrays;
// after OK, FinishColourAdjust writes the shown colours into the colour plane, redraws and
// records a snapshot (also when no pixel changed).
void StartColourAdjust(EditorDocument& doc, SelectionEnvironment& env);
void FinishColourAdjust(EditorDocument& doc, SelectionEnvironment& env);

} // namespace lumisk
