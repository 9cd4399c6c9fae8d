/*
 * Drives the colour adjustment dialog over three parallel per-pixel arrays. AdjOriginal holds the
 * planes at the start, AdjWorking is stepped by every scroll move, and AdjShown keeps each
 * channel's last in-range value. StartColourAdjust merges a selection and fills the arrays.
 * Channel changes step them and repaint the preview shade, and a reset copies the original back.
 * FinishColourAdjust writes AdjShown into the colour plane and records a snapshot. Array indices
 * and pixel loops share the order y × width + x.
 */
#include "colour_adjust.h"

#include "editor/canvas/canvas.h"
#include "editor/selection/selection.h"

#include <QImage>

namespace lumisk {

using platform::Colour;

namespace {

Colour colourOf(const AdjustCell& cell) {
    return platform::rgb(cell[0], cell[1], cell[2]);
}

// Calls visit(index, pixel) for every pixel of picture, rows outer, index = y x width + x.
template <typename Visit> void forEachPixel(QImage& picture, Visit visit) {
    const int w = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        // scanLine on this non-const copy detaches it from the surface's picture, so the caller's
        // changes appear only after its setImage.
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < w; ++x)
            visit(std::size_t(y) * std::size_t(w) + std::size_t(x), row[x]);
    }
}

} // namespace

void FillAdjustArrays(ColourAdjustWork& work, const platform::Surface& colour,
                      const platform::Surface& mask) {
    const int s = colour.width();
    work.resize(s);
    const QImage& picture = colour.image();
    const QImage& maskPicture = mask.image();
    // Rows stop at the width s, so the arrays cover an s × s square. A pixel outside the mask
    // counts as transparent.
    for (int y = 0; y < colour.height() && y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const bool opaque = maskPicture.valid(x, y) &&
                                platform::fromQRgb(maskPicture.pixel(x, y)) == platform::Black;
            const Colour c = platform::fromQRgb(picture.pixel(x, y));
            const AdjustCell cell =
                opaque
                    ? AdjustCell{std::int16_t(platform::red(c)), std::int16_t(platform::green(c)),
                                 std::int16_t(platform::blue(c))}
                    : AdjustCell{TransparentCell, TransparentCell, TransparentCell};
            const std::size_t i = std::size_t(y) * std::size_t(s) + std::size_t(x);
            // All three arrays start equal, so a reset or an OK before any move gives back the
            // starting colours.
            work.AdjOriginal[i] = work.AdjWorking[i] = work.AdjShown[i] = cell;
        }
}

bool AdjustChannelChange(ColourAdjustWork& work, AdjustChannel channel, int value, int& previous,
                         platform::Surface& shade) {
    if (value == previous) return false;
    // Only the direction counts: a jump from 0 to 40 still moves a single step of 5.
    const int step = value > previous ? AdjustStep : -AdjustStep;
    // The channels stepped, and the one whose shown value tells a transparent pixel.
    int first = 0;
    int last = 2;
    int checked = 0;
    if (channel != AdjustChannel::Brightness) {
        // Red, Green and Blue map to cell indices 0, 1 and 2. Brightness steps all three and tests
        // channel 0.
        first = last = checked = int(channel) - int(AdjustChannel::Red);
    }
    QImage picture = shade.image();
    const std::size_t count = work.AdjWorking.size();
    forEachPixel(picture, [&](std::size_t i, QRgb& pixel) {
        if (i >= count) return;
        AdjustCell& working = work.AdjWorking[i];
        AdjustCell& shown = work.AdjShown[i];
        for (int c = first; c <= last; ++c) {
            working[c] = std::int16_t(working[c] + step);
            // For a channel at 250, two +5 steps make working 260 while shown stays 255. Stepping
            // down shows 250 again only once working is back at 250.
            if (working[c] >= 0 && working[c] <= 255) shown[c] = working[c];
        }
        // A pixel whose tested channel is still TransparentCell keeps its preview colour.
        if (shown[checked] != TransparentCell) pixel = platform::toQRgb(colourOf(shown));
    });
    shade.setImage(picture);
    // previous moves only on a real step, so the next move is compared with this value.
    previous = value;
    return true;
}

void ResetAdjustArrays(ColourAdjustWork& work, platform::Surface& shade, Colour background) {
    work.AdjWorking = work.AdjOriginal;
    work.AdjShown = work.AdjOriginal;
    QImage picture = shade.image();
    const std::size_t count = work.AdjOriginal.size();
    forEachPixel(picture, [&](std::size_t i, QRgb& pixel) {
        if (i >= count) return;
        const AdjustCell& cell = work.AdjOriginal[i];
        // Channel 0 alone is tested, because FillAdjustArrays marks all three channels of a
        // transparent pixel alike.
        pixel = platform::toQRgb(cell[0] == TransparentCell ? background : colourOf(cell));
    });
    shade.setImage(picture);
}

void StartColourAdjust(EditorDocument& doc, SelectionEnvironment& env) {
    if (SelectionExists(doc)) CommitSelection(doc, env);
    FillAdjustArrays(doc.ColourAdjust, doc.PicImage, doc.PicMask);
}

void FinishColourAdjust(EditorDocument& doc, SelectionEnvironment& env) {
    QImage picture = doc.PicImage.image();
    const auto& shown = doc.ColourAdjust.AdjShown;
    forEachPixel(picture, [&](std::size_t i, QRgb& pixel) {
        // Transparent pixels keep their colour-plane value, and the mask is never touched.
        if (i < shown.size() && shown[i][0] != TransparentCell)
            pixel = platform::toQRgb(colourOf(shown[i]));
    });
    doc.PicImage.setImage(picture);
    DisplayResults(doc);
    env.ClearRedo();
    env.PushSnapshot();
}

} // namespace lumisk
