#include "extract_command.h"

#include "editor/canvas/canvas.h"
#include "editor/document/pixel_encoding.h"

namespace lumisk {

std::optional<platform::IconPlanes> ExtractedIcon(const QString& path, int index, QString* error) {
    const auto file = platform::IconResourceFile::open(path, error);
    if (!file) return std::nullopt;
    return file->icon(index, error);
}

void DrawExtractedPlanes(const platform::IconPlanes* icon, platform::Surface& mask,
                         platform::Surface& image) {
    if (icon) {
        platform::DrawIconEx(mask, 0, 0, *icon, platform::DI_MASK);
        platform::DrawIconEx(image, 0, 0, *icon, platform::DI_IMAGE);
    }
    NormaliseInvertedWhite(mask, image);
}

void MnuExtract(EditorDocument& doc, ModPixmoorExtract& choice, ExtractEnvironment& env) {
    if (doc.SelectionPlaced || doc.SelectionFloating) env.CommitSelection();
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
    NormaliseInvertedWhite(doc.PicMask, doc.PicImage);
    ComposeMainCopy(doc);
    RefreshCanvas(doc);

    env.ClearHistory();
    env.PushSnapshot();
    doc.Modified = false;
    env.RefreshViews();
}

} // namespace lumisk
