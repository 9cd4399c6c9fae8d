/*
 * Implements the extract command. ExtractedIcon opens a resource file and takes one icon.
 * DrawExtractedPlanes writes such an icon straight into mask and colour surfaces. MnuExtract runs
 * the whole command on the document, drawing with DrawIconEx into the planes and the preview. The
 * order matters: the selection is committed and unsaved changes settled before the dialog, and the
 * undo history is rebuilt only after the new planes are drawn.
 */
#include "extract_command.h"

#include "editor/canvas/canvas.h"
#include "editor/document/pixel_encoding.h"

#include <QImage>

namespace lumisk {

std::optional<platform::IconPlanes> ExtractedIcon(const QString& path, int index, QString* error) {
    const auto file = platform::IconResourceFile::open(path, error);
    // A file that cannot be opened gives no icon; error, when given, is passed to both calls.
    if (!file) return std::nullopt;
    return file->icon(index, error);
}

void DrawExtractedPlanes(const platform::IconPlanes* icon, platform::Surface& mask,
                         platform::Surface& image) {
    if (icon) {
        // What DI_MASK and DI_IMAGE draw at (0, 0), written straight into the pictures.
        QImage maskPicture(icon->width, icon->height, QImage::Format_RGB32);
        QImage colourPicture(icon->width, icon->height, QImage::Format_RGB32);
        for (int y = 0; y < icon->height; ++y) {
            auto* m = reinterpret_cast<QRgb*>(maskPicture.scanLine(y));
            auto* c = reinterpret_cast<QRgb*>(colourPicture.scanLine(y));
            for (int x = 0; x < icon->width; ++x) {
                // Transparent pixels get a white mask and all others black, matching MaskValueFor.
                m[x] = icon->transparentAt(x, y) ? 0xFFFFFFFFu : 0xFF000000u;
                c[x] = platform::toQRgb(icon->colourAt(x, y));
            }
        }
        mask.setImage(maskPicture);
        image.setImage(colourPicture);
    }
    NormaliseInvertedWhite(mask, image);
}

void MnuExtract(EditorDocument& doc, ModPixmoorExtract& choice, ExtractEnvironment& env) {
    if (doc.SelectionPlaced || doc.SelectionFloating) env.CommitSelection();
    // A refused save prompt or a cancelled dialog returns before anything in the document changes.
    if (doc.Modified && !env.SaveChangesPrompt()) return;
    env.ShowIconsDialog(doc, choice);
    if (doc.DialogCancelled) return;

    // The reset empties DocPath and DocName; the caption stays as it was.
    doc.LoadingDocument = true;
    ResetToBlankDocument(doc, 1, env);
    doc.LoadingDocument = false;

    const auto icon = ExtractedIcon(choice.ChosenIconPath, choice.ChosenIconIndex);
    if (icon) {
        platform::DrawIconEx(doc.PicMask, 0, 0, *icon, platform::DI_MASK);
        platform::DrawIconEx(doc.PicImage, 0, 0, *icon, platform::DI_IMAGE);
        platform::DrawIconEx(doc.PicIcon, 0, 0, *icon, platform::DI_NORMAL);
        doc.PicIcon.Refresh();
    }
    // Runs even when no icon was had, on the blank planes the reset left.
    NormaliseInvertedWhite(doc.PicMask, doc.PicImage);
    ComposeMainCopy(doc);
    RefreshCanvas(doc);

    // The history is cleared and one snapshot pushed, so undo cannot go back past the extracted
    // icon.
    env.ClearHistory();
    env.PushSnapshot();
    doc.Modified = false;
    env.RefreshViews();
}

} // namespace lumisk
