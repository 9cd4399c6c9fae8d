/*
 * Carries out the Edit menu on the document's selection, picked by menu index in RunEditAction. A
 * selection lives in two surfaces, PicSelMask and PicSelImage, combined with SrcAnd and SrcInvert
 * raster operations; PicClip is the scratch surface between them and the system clipboard.
 * DeleteSelection clears the redo list and pushes an undo snapshot, and paste sizes an oversized
 * picture through the FrmPaste choice. EditMenuEnabled gives each item's enabled state.
 */
#include "edit_commands.h"

#include "editor/canvas/canvas.h"
#include "editor/selection/selection.h"
#include "platform/clipboard.h"
#include "platform/numbers.h"

namespace lumisk {

using platform::Rop;
using platform::StretchMode;

void CopySelectionToClipboard(EditorDocument& doc) {
    platform::clipboard::clear();
    const int w = doc.PicSelMask.width();
    const int h = doc.PicSelMask.height();
    // Starting from white, ANDing the mask keeps black where the mask is black; XORing the image
    // then shows the image's colours there, while mask-white pixels with a black image come out
    // white.
    doc.PicClip.backColor = platform::White;
    doc.PicClip.resize(w, h);
    doc.PicClip.BitBlt(0, 0, w, h, doc.PicSelMask, 0, 0, Rop::SrcAnd);
    doc.PicClip.BitBlt(0, 0, w, h, doc.PicSelImage, 0, 0, Rop::SrcInvert);
    if (!doc.PicClip.isNull()) platform::clipboard::setBitmap(doc.PicClip.image());
}

void DeleteSelection(EditorDocument& doc, SelectionEnvironment& env, bool clearHole) {
    // The selection is dropped before the hole is cleared beneath it.
    DropSelection(doc);
    if (clearHole) {
        const int cell = doc.CellSize;
        const SelectionRectangle& r = doc.SelectionRect;
        // SelectionRect is in canvas units; dividing by CellSize gives icon pixels. Example: cell
        // 10 and (20,30)-(80,90) give the hole (2,3) of 6 x 6; mask white with image black is a
        // transparent icon pixel.
        const QRect hole(r.x1 / cell, r.y1 / cell, (r.x2 - r.x1) / cell, (r.y2 - r.y1) / cell);
        doc.PicMask.FillRect(hole, platform::White);
        doc.PicImage.FillRect(hole, platform::Black);
        ComposeMainCopy(doc, StretchMode::ColorOnColor);
    }
    RefreshCanvas(doc);
    RedrawPreview(doc);
    doc.SelectionRect = SelectionRectangle{};
    env.ClearRedo();
    env.PushSnapshot();
    doc.Modified = true;
}

void CutSelection(EditorDocument& doc, SelectionEnvironment& env) {
    // The hole is cleared only when the selection has been placed; otherwise the picture under it
    // is left alone.
    DeleteSelection(doc, env, doc.SelectionPlaced);
    CopySelectionToClipboard(doc); // the selection planes still hold the cut pixels
}

void SelectWholeIcon(EditorDocument& doc, SelectionEnvironment& env) {
    if (SelectionExists(doc)) CommitSelection(doc, env);
    env.PressToolButton(0);
    doc.CurrentTool = 0;
    // The whole canvas, in canvas units, becomes the selection before it is drawn and copied.
    doc.SelectionRect = {0, 0, std::int16_t(CanvasExtent), std::int16_t(CanvasExtent)};
    DrawMarquee(doc);
    CopyRegionToSelection(doc);
    doc.SelectionPlaced = true;
}

QSize FitPasteSize(int cw, int ch, int iconSize) {
    // Single precision throughout: the step count, and so the size, depends on its rounding.
    float w = float(cw);
    float h = float(ch);
    const float dw = w / 10000.0f;
    const float dh = h / 10000.0f;
    const float limit = float(iconSize);
    // Each side shrinks by a ten-thousandth of its start per step, so at most 10,000 steps.
    if (w >= h) {
        do {
            w -= dw;
            h -= dh;
        } while (!(w <= limit));
    } else {
        do {
            w -= dw;
            h -= dh;
        } while (!(h <= limit));
    }
    // A very thin picture can shrink below one pixel, such as 10000 x 1 to a height near 0.003, so
    // each side keeps at least 1.
    if (h < 1) h = 1;
    if (w < 1) w = 1;
    return QSize(platform::RoundHalfEven(w), platform::RoundHalfEven(h));
}

namespace {

// PicClip's pixels onto a w x h target: scaled with rows and columns dropped or repeated, or
// unscaled from the top-left corner.
void copyClip(platform::Surface& target, const platform::Surface& clip, int w, int h, bool stretch,
              Rop rop) {
    if (stretch)
        target.StretchBlt(0, 0, w, h, clip, 0, 0, clip.width(), clip.height(), rop,
                          StretchMode::ColorOnColor);
    else
        target.BitBlt(0, 0, w, h, clip, 0, 0, rop);
}

} // namespace

void BuildSelectionFromClip(EditorDocument& doc, int w, int h, bool stretch, bool allOpaque) {
    doc.PicSelMask.resize(w, h);
    if (allOpaque) {
        doc.PicSelMask.FillRect(QRect(0, 0, w, h), platform::Black);
    } else {
        // A monochrome copy: PicClip's background colour (pure white) stays white, every other
        // colour turns black.
        platform::Surface mono(w, h, platform::White);
        copyClip(mono, doc.PicClip, w, h, stretch, Rop::SrcCopy);
        QImage bits = mono.image();
        for (int y = 0; y < bits.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits.scanLine(y));
            for (int x = 0; x < bits.width(); ++x)
                row[x] = platform::toQRgb(platform::fromQRgb(row[x]) == platform::White
                                              ? platform::White
                                              : platform::Black);
        }
        mono.setImage(bits);
        doc.PicSelMask.BitBlt(0, 0, w, h, mono, 0, 0, Rop::SrcCopy);
    }
    doc.PicSelImage.resize(w, h);
    // Starting from the mask, AND then XOR with the clip gives the clip's colour where the mask is
    // black and black where it is white.
    doc.PicSelImage.BitBlt(0, 0, w, h, doc.PicSelMask, 0, 0, Rop::SrcCopy);
    copyClip(doc.PicSelImage, doc.PicClip, w, h, stretch, Rop::SrcAnd);
    copyClip(doc.PicSelImage, doc.PicClip, w, h, stretch, Rop::SrcInvert);
}

void PasteFromClipboard(EditorDocument& doc, SelectionEnvironment& env, ModPaste& paste,
                        bool allOpaque) {
    // The clipboard is read now, not when the menu opened: it may hold something else by now.
    const QImage picture = platform::clipboard::bitmap();
    // A missing or empty clipboard picture changes nothing.
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1) return;
    doc.PicClip.backColor = platform::White;
    doc.PicClip.setImage(picture);
    if (doc.PicClip.isNull()) return;
    const int cw = doc.PicClip.width();
    const int ch = doc.PicClip.height();
    const int s = doc.IconSize;

    // Larger than the icon on either side asks through FrmPaste; any answer but shrink or keep
    // shape drops the clip and leaves the document unchanged.
    if (cw > s || ch > s) {
        paste.PasteChoice = PasteCancelled;
        env.ShowFrmPaste(paste);
        if (paste.PasteChoice != PasteShrink && paste.PasteChoice != PasteKeepShape) {
            doc.PicClip.resize(0, 0);
            return;
        }
        // A current selection is committed before the selection planes are rebuilt for the paste.
        if (SelectionExists(doc)) CommitSelection(doc, env);
        if (paste.PasteChoice == PasteShrink) {
            // Shrink stretches to the full icon size whatever the shape; keep shape uses
            // FitPasteSize.
            BuildSelectionFromClip(doc, s, s, true, allOpaque);
        } else {
            const QSize fitted = FitPasteSize(cw, ch, s);
            BuildSelectionFromClip(doc, fitted.width(), fitted.height(), true, allOpaque);
        }
    } else {
        if (SelectionExists(doc)) CommitSelection(doc, env);
        // A picture that fits is copied unscaled at its own size.
        BuildSelectionFromClip(doc, cw, ch, false, allOpaque);
    }
    // A pasted picture may be huge; the scratch surface need not keep it.
    doc.PicClip.resize(0, 0);
    ShowPastedSelection(doc, env);
    doc.Modified = true;
}

void RunEditAction(EditorDocument& doc, SelectionEnvironment& env, ModPaste& paste, int index) {
    const bool selected = SelectionExists(doc);
    // Index values not listed, such as 0 and 1, fall to default and do nothing here.
    switch (index) {
    case 3:
        if (selected) CutSelection(doc, env);
        break;
    case 4:
        if (selected) CopySelectionToClipboard(doc);
        break;
    case 5:
        PasteFromClipboard(doc, env, paste, false);
        break;
    case 6:
        PasteFromClipboard(doc, env, paste, true);
        break;
    case 7:
        if (selected) DeleteSelection(doc, env, doc.SelectionPlaced);
        break;
    case 9:
        if (selected) CommitSelection(doc, env);
        break;
    case 10:
        SelectWholeIcon(doc, env);
        break;
    default:
        break;
    }
}

EditMenuState EditMenuEnabled(const FrmEditorState& editor) {
    EditMenuState state;
    const bool selected = SelectionExists(editor);
    state.cut = state.copy = state.remove = state.deselect = selected;
    // Checked when the menu state is built; PasteFromClipboard reads the clipboard again when run.
    state.paste = state.pasteOpaque = platform::clipboard::hasBitmap();
    state.selectAll = true;
    return state;
}

} // namespace lumisk
