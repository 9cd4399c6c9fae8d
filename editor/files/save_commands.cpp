#include "save_commands.h"

#include "colour_index.h"
#include "common_file_dialog.h"
#include "file_messages.h"
#include "ico_writer.h"
#include "multi_image.h"

namespace lumisk {

namespace {

void show(FileCommandEnvironment& env, const QString& text, const QString& title,
          platform::MessageIcon icon) {
    platform::MessageRequest request;
    request.text = text;
    request.title = title;
    request.icon = icon;
    env.prompter().message(env.dialogOwner(), request);
}

void warn(FileCommandEnvironment& env, const QString& text) {
    show(env, text, ErrorTitle, platform::MessageIcon::Warning);
}

void commitSelection(EditorDocument& doc, FileCommandEnvironment& env) {
    if (doc.SelectionPlaced || doc.SelectionFloating) env.CommitSelection();
}

// The hourglass while the file is written.
class BusyPointer {
public:
    explicit BusyPointer(FileCommandEnvironment& env) : env_(env) { env_.SetBusyPointer(true); }
    ~BusyPointer() { env_.SetBusyPointer(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    FileCommandEnvironment& env_;
};

FileDialogResult askPath(FileDialogKind kind, ModPixmoorFileIO& fileIO,
                         FileCommandEnvironment& env) {
    return ShowFileDialog(env.prompter(), env.dialogOwner(), kind, fileIO.ExtractFilterIndex,
                          [&env] { env.ProcessPendingEvents(); });
}

// The rewrite tells what went wrong in a plain box of its own before the command's message.
bool rewrite(EditorDocument& doc, ModPalette& palettes, ModPixmoorFileIO& fileIO, int depth,
             const QString& destination, FileCommandEnvironment& env) {
    QString why;
    if (icofile::RewriteMultiImageFile(doc.PicMask, doc.PicImage, depth, palettes, fileIO,
                                       doc.DocPath, destination, &why))
        return true;
    show(env, why, ProductTitle, platform::MessageIcon::None);
    return false;
}

} // namespace

void MnuSave(EditorDocument& doc, ModPalette& palettes, ModPixmoorFileIO& fileIO,
             FileCommandEnvironment& env) {
    commitSelection(doc, env);
    if (doc.DocPath.isEmpty()) {
        MnuSaveAs(doc, palettes, fileIO, env);
        return;
    }
    const int depth = icofile::ClassifyDepthOf(doc.PicImage.image(), true);
    bool saved;
    {
        BusyPointer busy(env);
        saved = doc.MultiImageSource
                    ? rewrite(doc, palettes, fileIO, depth, QString(), env)
                    : icofile::WriteIcon(doc.PicMask, doc.PicImage, depth, palettes, doc.DocPath);
    }
    if (saved) {
        doc.Modified = false;
        doc.SaveSucceeded = true;
    } else {
        warn(env, SaveFailedMessage(doc.DocName));
        doc.SaveSucceeded = false;
    }
}

void MnuSaveAs(EditorDocument& doc, ModPalette& palettes, ModPixmoorFileIO& fileIO,
               FileCommandEnvironment& env) {
    commitSelection(doc, env);
    const FileDialogResult chosen = askPath(FileDialogKind::SaveIcon, fileIO, env);
    if (!chosen.chosen()) {
        doc.SaveSucceeded = false;
        return;
    }
    const int depth = icofile::ClassifyDepthOf(doc.PicImage.image(), true);
    bool saved;
    {
        BusyPointer busy(env);
        saved = doc.MultiImageSource ? rewrite(doc, palettes, fileIO, depth, chosen.FullPath, env)
                                     : icofile::WriteIcon(doc.PicMask, doc.PicImage, depth,
                                                          palettes, chosen.FullPath);
    }
    if (!saved) {
        warn(env, doc.MultiImageSource ? SaveFailedMessage(chosen.FileTitle)
                                       : SaveAsIconFailedMessage(chosen.FileTitle));
        doc.SaveSucceeded = false;
        return;
    }
    doc.DocPath = chosen.FullPath;
    doc.DocName = chosen.FileTitle;
    env.SetCaption(DocumentCaptionPrefix + doc.DocName);
    env.AddRecentFile(doc.DocPath);
    doc.SaveSucceeded = true;
    doc.Modified = false;
}

void MnuSaveAsBitmap(EditorDocument& doc, ModPalette& palettes, ModPixmoorFileIO& fileIO,
                     FileCommandEnvironment& env) {
    commitSelection(doc, env);
    const FileDialogResult chosen = askPath(FileDialogKind::SaveBitmap, fileIO, env);
    if (!chosen.chosen()) return;

    // The icon over white: transparent pixels become white, inverted ones white XOR colour.
    const int size = doc.IconSize;
    doc.PicClip.backColor = platform::White;
    doc.PicClip.resize(size, size);
    doc.PicClip.BitBlt(0, 0, size, size, doc.PicMask, 0, 0, platform::Rop::SrcAnd);
    doc.PicClip.BitBlt(0, 0, size, size, doc.PicImage, 0, 0, platform::Rop::SrcInvert);
    const int depth = icofile::ClassifyDepthOf(doc.PicClip.image(), false);
    bool saved;
    {
        BusyPointer busy(env);
        saved = icofile::WriteBitmap(doc.PicClip, depth, palettes, chosen.FullPath);
    }
    doc.PicClip.Cls();
    if (!saved) warn(env, SaveBitmapFailedMessage);
}

void MnuSaveAsCursor(EditorDocument& doc, ModPalette& palettes, ModPixmoorFileIO& fileIO,
                     FileCommandEnvironment& env) {
    commitSelection(doc, env);
    env.ChooseHotSpot(doc);
    if (doc.DialogCancelled) return;
    const FileDialogResult chosen = askPath(FileDialogKind::SaveCursor, fileIO, env);
    if (!chosen.chosen()) return;
    const int depth = icofile::ClassifyDepthOf(doc.PicImage.image(), true);
    bool saved;
    {
        BusyPointer busy(env);
        saved = icofile::WriteCursor(doc.PicMask, doc.PicImage, depth, palettes, doc.HotSpotX,
                                     doc.HotSpotY, chosen.FullPath);
    }
    if (!saved) warn(env, SaveCursorFailedMessage);
}

} // namespace lumisk
