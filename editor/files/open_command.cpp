#include "open_command.h"

#include "common_file_dialog.h"
#include "editor/canvas/canvas.h"
#include "editor/document/pixel_encoding.h"
#include "file_messages.h"

namespace lumisk {

namespace {

void warn(FileCommandEnvironment& env, const QString& text) {
    platform::MessageRequest request;
    request.text = text;
    request.title = ErrorTitle;
    request.icon = platform::MessageIcon::Warning;
    env.prompter().message(env.dialogOwner(), request);
}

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

enum class Load { Loaded, Cancelled, Failed };

Load loadSingleImage(EditorDocument& doc, const QByteArray& file, FileCommandEnvironment& env) {
    const auto info = icofile::ReadImageInfo(file, 0);
    if (!info) {
        warn(env, LoadFailedMessage);
        return Load::Failed;
    }
    if (!icofile::PassesSizeRule(*info)) {
        warn(env, SizeRuleMessage(info->WidthText(), info->HeightText()));
        return Load::Failed;
    }
    const auto planes = icofile::DecodeImage(file, *info);
    if (!planes) {
        warn(env, LoadFailedMessage);
        return Load::Failed;
    }
    doc.PicLoad.setImage(composedOverWhite(*planes));
    if (!InstallLoadedImage(doc, *planes, env)) return Load::Failed;
    // A later save writes a single-image icon.
    doc.MultiImageSource = false;
    return Load::Loaded;
}

Load loadMultiImage(EditorDocument& doc, ModPixmoorFileIO& fileIO, const QByteArray& file,
                    int count, FileCommandEnvironment& env) {
    const auto images = icofile::ListImages(file, count);
    if (!images) {
        warn(env, ListingFailedMessage(doc.OpenName));
        return Load::Failed;
    }
    QStringList lines;
    std::vector<int> itemData;
    for (const icofile::ImageInfo& image : *images) {
        lines << image.Line();
        itemData.push_back(image.ItemData());
    }
    const MultiIconChoice choice = env.ChooseImage(lines, itemData);
    if (choice.width == 0) {
        // The file was fine; the user only changed their mind. It stays in the recent files.
        doc.OpenSucceeded = true;
        return Load::Cancelled;
    }
    if (!icofile::PassesSizeRule(choice.width, choice.height)) {
        warn(env, SizeRuleMessage(QString::number(choice.width), QString::number(choice.height)));
        return Load::Failed;
    }
    std::optional<icofile::IconPlanes> planes;
    if (choice.index >= 0 && choice.index < int(images->size()))
        planes = icofile::DecodeImage(file, (*images)[size_t(choice.index)]);
    if (!planes || planes->colour.width() != int(choice.width) ||
        planes->colour.height() != int(choice.height)) {
        warn(env, LoadFailedMessage);
        return Load::Failed;
    }
    fileIO.ChosenIndex = std::int16_t(choice.index);
    fileIO.ChosenBitCount = std::int16_t(choice.bitCount);
    fileIO.ChosenWidth = std::int16_t(choice.width);
    fileIO.ChosenHeight = std::int16_t(choice.height);
    if (!InstallLoadedImage(doc, *planes, env)) return Load::Failed;
    doc.MultiImageSource = true;
    return Load::Loaded;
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

    const auto file = icofile::ReadIconFileBytes(doc.OpenPath);
    if (!file || !icofile::CheckIconFile(*file)) {
        warn(env, NotAnIconMessage(doc.OpenName));
        return;
    }
    const auto count = icofile::ReadImageCount(*file);
    if (!count || *count <= 0) {
        warn(env, CountUnreadableMessage(doc.OpenName));
        return;
    }

    const Load outcome = *count == 1 ? loadSingleImage(doc, *file, env)
                                     : loadMultiImage(doc, fileIO, *file, *count, env);
    if (outcome != Load::Loaded) return;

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
