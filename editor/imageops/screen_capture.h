#pragma once
// The screen capture's plane work: the marching-ants frame pictures, the frame laid over the
// frozen screen, and the S x S screen pixels inside the frame copied into the icon.

#include "editor/document/editor_document.h"
#include "editor/selection/selection_environment.h"

#include <QImage>
#include <QRect>

namespace lumisk {

inline constexpr int CaptureFrameCount = 4;

// The frame pictures Pic16, Pic32, Pic48 for an icon size S: 2(S + 2) x 4(S + 2) pixels, four
// animation frames stacked. Each frame's left half is an AND mask (black one-pixel border, white
// inside), its right half an XOR image (black inside; the border in runs of two white and two
// black pixels, one pixel further along in each next frame).
platform::Surface CaptureFramePicture(int iconSize);

// The frozen screen with frame number frame (0..3) of picture combined at (x, y): its mask half
// by AND, its image half by XOR.
void DrawCaptureFrame(platform::Surface& window, const platform::Surface& frozen,
                      const platform::Surface& picture, int frame, int x, int y);

// Where the pointer may go so that the frame (S + 2 square at the pointer) stays on a screen of
// the given size; right and bottom edges excluded. Empty when the screen is smaller than the
// frame: the pointer is not confined then.
QRect CaptureConfinement(QSize screen, int iconSize);

// The capture itself, the frame's top-left at (x, y): the whole mask opaque, the colour plane
// black and then the screen pixels from (x + 1, y + 1) copied in (S x S, what lies beyond the
// screen stays black). Then the redraw and a snapshot.
void ApplyScreenCapture(EditorDocument& doc, SelectionEnvironment& env, const QImage& screen, int x,
                        int y);

} // namespace lumisk
