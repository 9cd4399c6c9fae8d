/*
 * Builds a 256-entry colour ramp and paints it into preview surfaces: bands or diagonals chosen by
 * angle, or rings by distance from a point. Each painter converts the 256 colours to QRgb once,
 * then writes rows of a picture copy and sets it back. ApplyGradient copies doc.PicLoad's pixels
 * into the icon wherever the mask is white, then makes the whole mask opaque.
 */
#include "gradient.h"

#include "editor/canvas/canvas.h"
#include "editor/imageops/plane_edit.h"
#include "editor/imageops/plane_transforms.h"
#include "editor/selection/selection.h"
#include "platform/numbers.h"

#include <QImage>
#include <cmath>

namespace lumisk {

using platform::Colour;

namespace {

int channel(Colour c, int index) {
    return (c >> (8 * index)) & 0xFF;
}

// Index of the colour whose position (k x extent / 255, k = 0..255) lies nearest position; the
// positions never fall exactly between two, so the ramp is the exact mirror of its reverse.
int nearestStep(int twicePosition, int extent) {
    // k = round(position x 255 / extent), position = twicePosition / 2.
    const long long numerator = 255LL * twicePosition;
    const long long denominator = 2LL * extent;
    long long k = numerator / denominator;
    const long long rest = numerator % denominator;
    // The quotient is rounded half to even. For extent 16, pixel 0 gives 255 / 32 = 7 rest 31,
    // rounded to 8. Pixel 15 gives 7905 / 32 = 247 rest 1, which is 255 - 8, the mirror.
    if (2 * rest > denominator || (2 * rest == denominator && k % 2 == 1)) ++k;
    // The clamp keeps the index inside the 256-entry colour table.
    return int(std::clamp<long long>(k, 0, 255));
}

// Fills the picture from a colour index per pixel.
template <typename Index>
void paint(platform::Surface& surface, const GradientRamp& ramp, Index k) {
    QImage picture = surface.image();
    if (picture.isNull()) return;
    // Each of the 256 colours is converted once, so the pixel loop only indexes the table.
    std::array<QRgb, 256> colours{};
    for (int i = 0; i < 256; ++i)
        colours[i] = platform::toQRgb(ramp.colour(i));
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = colours[k(x, y)];
    }
    surface.setImage(picture);
}

} // namespace

GradientRamp::GradientRamp(Colour start, Colour end) : start_(start), end_(end) {
    for (int c = 0; c < 3; ++c)
        steps_[c] = float(std::abs(channel(start, c) - channel(end, c))) / 255.0f;
}

Colour GradientRamp::colour(int k) const {
    std::array<int, 3> value{};
    for (int c = 0; c < 3; ++c) {
        const float s = float(channel(start_, c));
        // A start channel of 200 with an end of 0 gives a step of 200/255, so k = 255 yields 0.
        const float v = channel(end_, c) >= channel(start_, c) ? s + float(k) * steps_[c]
                                                               : s - float(k) * steps_[c];
        // Rounding and the clamp absorb single-precision drift at the ends of the ramp.
        value[c] = std::clamp(platform::RoundHalfEven(v), 0, 255);
    }
    return platform::rgb(value[0], value[1], value[2]);
}

bool DrawLinearGradient(platform::Surface& linear, platform::Surface& work, int angle,
                        const GradientRamp& ramp) {
    const int s = linear.width();
    // An empty surface paints nothing and reports false.
    if (s <= 0) return false;
    // Band m (0..S) at m = k x S / 255: the pixel centre x + 0.5 picks the nearest band.
    auto band = [s](int p) { return nearestStep(2 * p + 1, s); };
    switch (angle) {
    case 0:
    case 360:
        paint(linear, ramp, [&](int x, int) { return band(x); });
        return true;
    case 180:
        // The reverse directions index from the other end of the same bands, so they mirror
        // exactly.
        paint(linear, ramp, [&](int x, int) { return 255 - band(x); });
        return true;
    case 90:
        paint(linear, ramp, [&](int, int y) { return band(y); });
        return true;
    case 270:
        paint(linear, ramp, [&](int, int y) { return 255 - band(y); });
        return true;
    case 45:
    case 135:
    case 225:
    case 315:
        break;
    default:
        return false;
    }
    // The diagonals x + y = s - 1 for s = k x 2S / 255; the pixel (x, y) lies on s = x + y + 1.
    work.resize(s, s);
    // For S = 16, the top-left pixel gives 510 / 64 = 7 rest 62, rounded to 8. The bottom-right
    // gives 15810 / 64 = 247 rest 2, which is 247, the mirror of 8.
    paint(work, ramp, [s](int x, int y) { return nearestStep(2 * (x + y + 1), 2 * s); });
    // The ramp is always painted from the top-left, and these flips carry the start corner to the
    // one the angle names.
    if (angle == 135 || angle == 225) FlipPlane(work, FlipAxis::Horizontal);
    if (angle == 225 || angle == 315) FlipPlane(work, FlipAxis::Vertical);
    // work was resized to s × s, so the copy fills the whole preview.
    linear.BitBlt(0, 0, s, s, work, 0, 0);
    return true;
}

void DrawRadialGradient(platform::Surface& spherical, double cx, double cy,
                        const GradientRamp& ramp, const std::function<void()>& pendingEvents) {
    const int s = spherical.width();
    if (s <= 0) return;
    const double corners[4][2] = {
        {-1, -1}, {double(s), -1}, {double(s), double(s)}, {-1, double(s)}};
    double farthest = 0;
    for (const auto& c : corners)
        farthest = std::max(farthest, std::hypot(c[0] - cx, c[1] - cy));
    // For S = 16 around (7.5, 7.5), farthest is 8.5√2, about 12.02. Pixel (0, 7) at distance 7.5
    // gets floor(159.1) = 159.
    const double step = farthest / 255.0;
    QImage picture = spherical.image();
    std::array<QRgb, 256> colours{};
    for (int i = 0; i < 256; ++i)
        colours[i] = platform::toQRgb(ramp.colour(i));
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const double distance = std::hypot(double(x) - cx, double(y) - cy);
            // A zero step could only come from a zero farthest distance, and it maps every pixel
            // to the start colour.
            const double k = step > 0 ? std::floor(distance / step) : 0.0;
            row[x] = colours[std::size_t(std::clamp(k, 0.0, 255.0))];
        }
        // Events run once per row, so a large preview stays responsive.
        if (pendingEvents) pendingEvents();
    }
    spherical.setImage(picture);
}

void ApplyGradient(EditorDocument& doc, SelectionEnvironment& env) {
    if (SelectionExists(doc)) CommitSelection(doc, env);
    const QImage& load = doc.PicLoad.image();
    EditMaskedPixels(
        doc.PicImage, doc.PicMask, [](Colour m) { return m == platform::White; },
        [&load](int x, int y, Colour& c) {
            // A pixel outside doc.PicLoad keeps its colour.
            if (load.valid(x, y)) c = platform::fromQRgb(load.pixel(x, y));
        });
    // Once the mask is all black, every pixel is opaque, and the pixels that were transparent now
    // show the gradient.
    doc.PicMask.FillRect(QRect(0, 0, doc.PicMask.width(), doc.PicMask.height()), platform::Black);
    DisplayResults(doc);
    env.ClearRedo();
    env.PushSnapshot();
}

} // namespace lumisk
