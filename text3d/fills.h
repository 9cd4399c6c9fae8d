#pragma once
// The fills of the text layers (gradients and tiled textures, painted on the fill surface) and
// the background picture painted on the output.

#include "logo_picture.h"

namespace glyphor {

// Paints layer k's two-colour gradient on Pic(2) across the extent of the text.
void DrawGradient(LogoPicture& picture, int k);
// Covers Pic(2) with copies of layer k's texture from the top-left corner. A texture without
// pixels fills nothing.
void TileTexture(LogoPicture& picture, int k);
// Turns the pure white texels of layer k's texture into 0xFFFFFE, so that they survive the
// white-transparent copy of the render.
void PrepareTexture(LogoPicture& picture, int k);
// Paints the background picture Pic(3) on Pic(1): tiled, stretched, shrunk or as it is.
void DrawBackground(LogoPicture& picture);

// The picture repeated from (0, 0) to fill width x height.
QImage tiled(const QImage& tile, int width, int height);

} // namespace glyphor
