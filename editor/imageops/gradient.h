#pragma once
// Gradient backgrounds: 256 colours from a start to an end colour, drawn as bands or diagonal
// lines in eight directions or as rings around a point, and laid under the icon's drawing.

#include "editor/document/editor_document.h"
#include "editor/selection/selection_environment.h"

#include <array>
#include <functional>

namespace lumisk {

// The two colours and the per-channel steps between them (single precision, |start - end| / 255).
class GradientRamp {
public:
    GradientRamp(platform::Colour start = platform::Black, platform::Colour end = platform::White);
    platform::Colour start() const { return start_; }
    platform::Colour end() const { return end_; }
    // Colour k (0 the start, 255 the end), each channel rounded half to even and kept in 0..255.
    platform::Colour colour(int k) const;

private:
    platform::Colour start_;
    platform::Colour end_;
    std::array<float, 3> steps_{};
};

// The linear preview for angle (the direction from start to end, y downwards): 0 or 360 left to
// right, 90 top to bottom, 180 and 270 their reverses, 45 from the top-left corner, 135 the
// top-right, 225 the bottom-right, 315 the bottom-left. Each pixel takes the colour whose band
// or diagonal position lies nearest its centre. Other angles draw nothing and return false.
// work is the square scratch surface the diagonals are drawn and mirrored on.
bool DrawLinearGradient(platform::Surface& linear, platform::Surface& work, int angle,
                        const GradientRamp& ramp);

// The radial preview: rings around (cx, cy), radius 0 to the distance of the farthest of the
// points (-1, -1), (S, -1), (S, S), (-1, S), in 256 steps; each ring's two-pixel pen paints
// outwards and later rings cover earlier ones, so the start colour sits at the centre.
// pendingEvents runs between rows.
void DrawRadialGradient(platform::Surface& spherical, double cx, double cy,
                        const GradientRamp& ramp, const std::function<void()>& pendingEvents = {});

// The command after "确定": the selection merged, every pixel whose mask is white (transparent or
// inverted) takes the pixel of doc.PicLoad, the whole mask becomes opaque, then the redraw and a
// snapshot.
void ApplyGradient(EditorDocument& doc, SelectionEnvironment& env);

} // namespace lumisk
