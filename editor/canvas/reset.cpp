/*
 * Resets the document to a blank icon of one of SizeTable's sizes. It first asks its environment
 * to merge any selection and to confirm discarding changes, then resizes and clears every plane
 * and redraws the canvas. The prompt comes before any document field is set. The history restarts
 * only when no load is in progress.
 */
#include "reset.h"

#include "canvas.h"

#include <QCoreApplication>

namespace lumisk {

using platform::Black;
using platform::White;

// The default lets Qt deliver queued events once; QuietReset replaces it with nothing.
void ResetEnvironment::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

namespace {

void penAndFillBlack(platform::Surface& surface) {
    surface.foreColor = Black;
    surface.fillColor = Black;
}

// A picture box's new background colour paints the whole box.
void setBackColor(platform::Surface& surface, platform::Colour colour) {
    surface.backColor = colour;
    surface.Cls();
}

} // namespace

bool ResetToBlankDocument(EditorDocument& doc, int sizeIndex, ResetEnvironment& env) {
    // A bad index returns before the environment is called at all.
    if (sizeIndex < 0 || sizeIndex >= int(SizeTable.size())) return false;
    const SizeGeometry& size = SizeTable[sizeIndex];
    const int s = size.IconSize;

    if (doc.SelectionPlaced || doc.SelectionFloating) env.CommitSelection();
    if (doc.Modified && !env.SaveChangesPrompt()) return false;
    if (!doc.LoadingDocument) env.SetCaption(NewIconCaption);

    doc.PicIcon.Cls();
    penAndFillBlack(doc.PicIcon);

    doc.DocPath.clear();
    doc.DocName.clear();

    doc.CurrentTool = 1;
    doc.PreviousTool = 1;
    env.PressPencilButton();

    doc.MultiImageSource = false;
    env.ProcessPendingEvents();

    doc.IconSize = size.IconSize;
    doc.CellSize = size.CellSize;
    doc.PicIconLeft = size.PreviewLeft;
    doc.PicIconTop = size.PreviewTop;
    doc.PicIcon.resize(s, s);
    doc.PicMask.resize(s, s);
    doc.PicImage.resize(s, s);
    // The selection planes take the new width but keep their own height.
    doc.PicSelImage.resize(s, doc.PicSelImage.height());
    doc.PicSelMask.resize(s, doc.PicSelMask.height());
    doc.PicCol.resize(2 * s, s);
    doc.PixelMax = size.PixelMax;
    doc.ColourAdjust.resize(s);

    doc.PicMask.Cls();
    doc.PicImage.Cls();
    penAndFillBlack(doc.PicMask);
    penAndFillBlack(doc.PicImage);
    penAndFillBlack(doc.PicMain);
    penAndFillBlack(doc.PicMainCopy);

    // Tiles come first: RefreshCanvas copies PicMainCopy onto PicMain, so the copy must already
    // hold the blank tiled picture.
    TileCanvas(doc);
    doc.PicMain.Cls();
    RefreshCanvas(doc);

    doc.DrawColor = {Black, White};
    doc.PicLeft.Cls();
    setBackColor(doc.PicLeft, Black);
    doc.PicRight.Cls();
    setBackColor(doc.PicRight, White);

    // While a document is loading, the history is left untouched.
    if (!doc.LoadingDocument) {
        env.ClearHistory();
        env.PushSnapshot();
    }

    doc.Modified = false;
    return true;
}

} // namespace lumisk
