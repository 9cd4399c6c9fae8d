#pragma once
// Draws the whole 3D text picture on Pic(1) from the settings: background, then the outline
// layer (eight shifted copies of the text), then the face.

#include "logo_picture.h"

#include <QPoint>

namespace glyphor {

void RenderText(LogoPicture& picture);

// Where the text's cell goes on a surface of the picture's size: its extent centred, the
// half pixel of an odd difference dropped to the even neighbour.
QPoint textOrigin(const platform::Surface& surface, const QString& text);

// The eight outline offsets in the order they are drawn.
inline constexpr std::array<QPoint, 8> OutlineDirections = {
    QPoint(-1, 0),  QPoint(1, 0), QPoint(0, -1), QPoint(0, 1),
    QPoint(-1, -1), QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1)};

} // namespace glyphor
