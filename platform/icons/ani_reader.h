#pragma once
// Animated cursors: a RIFF "ACON" file with an "anih" header, optional "seq " and "rate" chunks
// and a "LIST" "fram" of icon frames.

#include "byte_source.h"
#include "icon_images.h"

#include <vector>

namespace platform::icons {

struct AnimatedCursor {
    std::vector<ImageRef> frames;   // the data of each "icon" chunk, clipped to the file
    std::vector<std::uint32_t> seq; // the frame of each step, when the file has a sequence
    bool hasSequence = false;
    std::uint32_t steps = 0; // what the header claims
    bool iconFrames = false; // frames are icon files (else bare bitmaps)

    // The steps that can be drawn: the header's count, capped at the sequence entries present
    // (without a sequence, at the frames present), ending before a step naming a missing frame.
    int drawableSteps() const;
    // The frame step k shows, or nothing past the last step.
    std::optional<ImageRef> frameOfStep(int step) const;
};

std::optional<AnimatedCursor> ReadAnimatedCursor(const ByteSource& source, QString* error);

// The images of one frame: those of its icon directory, or the frame itself as a bare bitmap.
std::vector<ImageRef> FrameImages(const ByteSource& source, ImageRef frame);

} // namespace platform::icons
