#pragma once
// The colour class of a Qt picture, for the writers and commands that hold their planes as
// surfaces.

#include "editor/codec/colour_index.h"

#include <QImage>

namespace lumisk::icofile {

// The plane as the codec reads it; `image` must be RGB32 or ARGB32 and outlive the view.
PixelView ViewOf(const QImage& image);

// ClassifyDepth over a picture of any format: 2, 16, 256 or -1.
int ClassifyDepthOf(const QImage& image, bool reserve);

} // namespace lumisk::icofile
