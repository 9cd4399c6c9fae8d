#pragma once
// The masked copy every composition of the 3D text picture goes through.

#include "logo_picture.h"

namespace glyphor {

// Copies the block of src from (rect.left, rect.top), one pixel wider and higher than rect,
// to dest at (x, y). Where the source pixel is exactly `transparent` the block takes destBack's
// pixel at the same place instead. Everything is read before dest is written, so dest and
// destBack may be one surface. Source pixels outside src, and destBack pixels outside destBack,
// leave dest as it is.
void TransparentBlit(platform::Surface& dest, const platform::Surface& destBack,
                     const platform::Surface& src, EdgeRect rect, int x, int y, Colour transparent);

// What a drawing call on the surface reads: its picture, or the overlay while one is shown.
const QImage& visibleImage(const platform::Surface& surface);

} // namespace glyphor
