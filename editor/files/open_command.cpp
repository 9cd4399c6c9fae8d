#include "open_command.h"

#include "common_file_dialog.h"
#include "editor/canvas/canvas.h"
#include "editor/document/pixel_encoding.h"
#include "file_messages.h"
#include "icon_loading.h"

namespace lumisk {

namespace {

// The picture loader's copy of a single image: the icon drawn over a white picture.
QImage composedOverWhite(const icofile::IconPlanes& planes) {
    QImage picture(planes.colour.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* mask = reinterpret_cast<const QRgb*>(planes.mask.constScanLine(y));
        const auto* colour = reinterpret_cast<const QRgb*>(planes.colour.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            out[x] = ((0xFFFFFFFFu & mask[x]) ^ colour[x]) | 0xFF000000u;
    }
    return picture;
}

// Gives the canvas back through the timer however the command ends.
class CanvasGuard {
public:
    explicit CanvasGuard(FileCommandEnvironment& env) : env_(env) { env_.DisableCanvas(); }
    ~CanvasGuard() { env_.StartCanvasEnableTimer(); }
    CanvasGuard(const CanvasGuard&) = delete;
    CanvasGuard& operator=(const CanvasGuard&) = delete;

private:
    FileCommandEnvironment& env_;
};

} // namespace

bool InstallLoadedImage(EditorDocument& doc, const icofile::IconPlanes& planes,
                        FileCommandEnvironment& env) {
    const int sizeIndex = SizeIndexOf(planes.colour.width());
    if (sizeIndex < 0 || planes.colour.height() != planes.colour.width() ||
        planes.mask.size() != planes.colour.size())
        return false;
    doc.LoadingDocument = true;
    const bool reset = ResetToBlankDocument(doc, sizeIndex, env);
    doc.LoadingDocument = false;
    if (!reset) return false;

    doc.PicMask.setImage(planes.mask);
    doc.PicImage.setImage(planes.colour);
    // The preview shows the icon as loaded; the normalisation below reaches it with the next
    // full redraw.
    RedrawPreview(doc);
    NormaliseInvertedWhite(doc.PicMask, doc.PicImage);
    ComposeMainCopy(doc);
    RefreshCanvas(doc);
    return true;
}

void MnuOpen(EditorDocument& doc, ModPixmoorFileIO& fileIO, FileCommandEnvironment& env) {
    if (doc.SelectionPlaced || doc.SelectionFloating) env.CommitSelection();
    if (doc.Modified && !env.SaveChangesPrompt()) return;
    CanvasGuard canvas(env);

    if (!doc.OpenWithoutDialog) {
        const FileDialogResult chosen =
            ShowFileDialog(env.prompter(), env.dialogOwner(), FileDialogKind::OpenIcon,
                           fileIO.ExtractFilterIndex, [&env] { env.ProcessPendingEvents(); });
        if (!chosen.chosen()) return;
        doc.OpenPath = chosen.FullPath;
        doc.OpenName = chosen.FileTitle;
    }

    LoadedIcon loaded;
    const IconLoad outcome = LoadIconFile(doc.OpenPath, doc.OpenName, env, loaded);
    if (outcome == IconLoad::Cancelled) {
        // The file was fine; the user only changed their mind. It stays in the recent files.
        doc.OpenSucceeded = true;
        return;
    }
    if (outcome == IconLoad::Failed) return;
    if (loaded.multiImage) {
        fileIO.ChosenIndex = std::int16_t(loaded.choice.index);
        fileIO.ChosenBitCount = std::int16_t(loaded.choice.bitCount);
        fileIO.ChosenWidth = std::int16_t(loaded.choice.width);
        fileIO.ChosenHeight = std::int16_t(loaded.choice.height);
    } else {
        doc.PicLoad.setImage(composedOverWhite(loaded.planes));
    }
    if (!InstallLoadedImage(doc, loaded.planes, env)) return;
    // A single image is saved as a single-image icon; an image of several, by rewriting its file.
    doc.MultiImageSource = loaded.multiImage;

    env.ClearHistory();
    env.PushSnapshot();
    env.SetCaption(DocumentCaptionPrefix + doc.OpenName);
    doc.DocPath = doc.OpenPath;
    doc.DocName = doc.OpenName;
    env.AddRecentFile(doc.DocPath);
    doc.OpenSucceeded = true;
    env.RefreshViews();
}

} // namespace lumisk
