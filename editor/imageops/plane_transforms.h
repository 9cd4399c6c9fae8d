#pragma once
// Flips, quarter turns and half mirrors of one plane. The flips and mirrors are mirrored scaled
// copies of the surface onto itself; the turns build a new picture of swapped extent.

#include "platform/surface.h"

namespace lumisk {

enum class FlipAxis { Horizontal, Vertical };
// Pixel (x, y) takes (W - 1 - x, y) or (x, H - 1 - y).
void FlipPlane(platform::Surface& plane, FlipAxis axis);

enum class Turn { CounterClockwise, Clockwise };
// The plane turned a quarter: a w x h plane becomes h x w. Counter-clockwise (x, y) goes to
// (y, w - 1 - x), clockwise to (h - 1 - y, x).
void TurnPlane(platform::Surface& plane, Turn turn);

// Which half is copied, mirrored, over the other; the giving half stays as it is.
enum class MirrorHalf { LeftOntoRight, RightOntoLeft, TopOntoBottom, BottomOntoTop };
void MirrorPlane(platform::Surface& plane, MirrorHalf half);

} // namespace lumisk
