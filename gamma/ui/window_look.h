#pragma once
// What every rampel window shares: the grey background fading down from white, and captions
// set by control name from the caption table.

#include "gamma/captions.h"

class QWidget;

namespace rampel {

// Rows of grey from 255 at the top to about 155 at the bottom of the window's height.
void paintGreyBackground(QWidget* window);
// Sets the title and every named caption of the window in the language.
void applyCaptions(QWidget* window, Window which, Language language);

} // namespace rampel
