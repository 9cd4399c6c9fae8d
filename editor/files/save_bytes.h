#pragma once
// What the save commands write for an icon's two planes, without a document: each classifies the
// colour plane into the smallest colour class first. The commands write these bytes; lumisk-cli
// converts through them. Empty when the planes cannot be written.

#include "editor/document/palette.h"
#include "platform/surface.h"

#include <QByteArray>

namespace lumisk {

QByteArray IconSaveBytes(const platform::Surface& mask, const platform::Surface& colour,
                         ModPalette& palettes);
QByteArray CursorSaveBytes(const platform::Surface& mask, const platform::Surface& colour,
                           ModPalette& palettes, int hotSpotX, int hotSpotY);
// The icon over white, composed in `scratch`: transparent pixels white, inverted ones white XOR
// colour.
QByteArray BitmapSaveBytes(const platform::Surface& mask, const platform::Surface& colour,
                           ModPalette& palettes, platform::Surface& scratch);

} // namespace lumisk
