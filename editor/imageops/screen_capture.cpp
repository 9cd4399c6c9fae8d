/*
 * Builds the animated capture frame, draws it and performs the capture. CaptureFramePicture makes
 * one picture of stacked mask and image pairs. DrawCaptureFrame first restores the whole frozen
 * screen and then combines one pair over it, so a frame drawn on an earlier tick never remains.
 * CaptureConfinement bounds the frame's top-left corner. ApplyScreenCapture copies the pixels
 * inside the frame into the icon, redraws and snapshots.
 */
#include "screen_capture.h"

#include "editor/canvas/canvas.h"

namespace lumisk {

using platform::Rop;

platform::Surface CaptureFramePicture(int iconSize) {
    // The side is the icon plus a one-pixel border on each side: S = 32 gives side 34 and a 68 x
    // 136 picture.
    const int side = iconSize + 2;
    platform::Surface picture(2 * side, CaptureFrameCount * side, platform::White);
    if (side < 2) return picture;
    // The border's pixels in clockwise order from the top-left corner.
    std::vector<QPoint> border;
    // The four walks list 4(side - 1) pixels, each corner once; side 34 gives 132.
    for (int x = 0; x < side; ++x)
        border.emplace_back(x, 0);
    for (int y = 1; y < side; ++y)
        border.emplace_back(side - 1, y);
    for (int x = side - 2; x >= 0; --x)
        border.emplace_back(x, side - 1);
    for (int y = side - 2; y >= 1; --y)
        border.emplace_back(0, y);
    for (int f = 0; f < CaptureFrameCount; ++f) {
        const int top = f * side;
        // The image half starts all black; the walk below then overwrites only its border.
        picture.FillRect(QRect(side, top, side, side), platform::Black);
        for (std::size_t t = 0; t < border.size(); ++t) {
            const QPoint p = border[t];
            picture.SetPixelV(p.x(), top + p.y(), platform::Black);
            // Frame 0 makes border positions 0 and 1 white; frame 1 makes positions 3 and 0 white.
            // The white runs therefore start one step earlier along the walk in each frame.
            const bool white = (t + std::size_t(f)) % 4 < 2;
            picture.SetPixelV(side + p.x(), top + p.y(), white ? platform::White : platform::Black);
        }
    }
    return picture;
}

void DrawCaptureFrame(platform::Surface& window, const platform::Surface& frozen,
                      const platform::Surface& picture, int frame, int x, int y) {
    // The picture is two halves wide, so its side is half the width.
    const int side = picture.width() / 2;
    window.BitBlt(0, 0, frozen.width(), frozen.height(), frozen, 0, 0, Rop::SrcCopy);
    const int top = (frame % CaptureFrameCount) * side;
    // AND with the mask blackens the border and keeps the screen inside. XOR then whitens the
    // border's white runs, and its black inside leaves the screen unchanged.
    window.BitBlt(x, y, side, side, picture, 0, top, Rop::SrcAnd);
    window.BitBlt(x, y, side, side, picture, side, top, Rop::SrcInvert);
}

QRect CaptureConfinement(QSize screen, int iconSize) {
    // For a 1920-wide screen and S = 32, right is 1887. QRect's width excludes that column, so the
    // last allowed x is 1886, where the 34-pixel frame ends on column 1919.
    const int right = screen.width() - iconSize - 1;
    const int bottom = screen.height() - iconSize - 1;
    if (right <= 0 || bottom <= 0) return {};
    return QRect(0, 0, right, bottom);
}

void ApplyScreenCapture(EditorDocument& doc, SelectionEnvironment& env, const QImage& screen, int x,
                        int y) {
    const int s = doc.IconSize;
    doc.PicMask.FillRect(QRect(0, 0, s + 2, s + 2), platform::Black);
    doc.PicImage.FillRect(QRect(0, 0, s, s), platform::Black);
    platform::Surface shot;
    shot.setImage(screen);
    // The offset of one skips the frame's border. Source pixels beyond the shot keep the black
    // filled just above.
    doc.PicImage.BitBlt(0, 0, s, s, shot, x + 1, y + 1, Rop::SrcCopy);
    DisplayResults(doc);
    // Redo is cleared before the snapshot is pushed.
    env.ClearRedo();
    env.PushSnapshot();
}

} // namespace lumisk
