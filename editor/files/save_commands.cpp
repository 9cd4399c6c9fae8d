/*
 * Implements the save menu commands. Each command first commits a placed or floating selection so
 * that it is part of the planes written. It then encodes under a busy pointer and writes
 * atomically, and the pointer is restored before any warning appears. A document taken from a
 * multi-image file is saved by rewriting that file; any other document is saved as a single-image
 * icon. Only Save and Save As clear Modified.
 */
#include "save_commands.h"

#include "colour_index.h"
#include "common_file_dialog.h"
#include "file_messages.h"
#include "multi_image.h"
#include "platform/atomic_file.h"
#include "save_bytes.h"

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

// Empty bytes are the encoder's refusal and count as a failed save without touching the file.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    return !bytes.isEmpty() && platform::writeFileAtomically(path, bytes);
}

FileDialogResult askPath(FileDialogKind kind, ModPixmoorFileIO& fileIO,
                         FileCommandEnvironment& env) {
    // The dialog keeps its filter choice in fileIO and is given a callback that processes pending
    // events.
    return ShowFileDialog(env.prompter(), env.dialogOwner(), kind, fileIO.ExtractFilterIndex,
                          [&env] { env.ProcessPendingEvents(); });
}

// The rewrite tells what went wrong in a plain box of its own before the command's message.
bool rewrite(EditorDocument& doc, ModPalette& palettes, ModPixmoorFileIO& fileIO,
             const QString& destination, FileCommandEnvironment& env) {
    QString why;
    // The rewrite takes DocPath as its source, so Save As from a multi-image document carries
    // every other image of the current file into the new one.
    const int depth = icofile::ClassifyDepthOf(doc.PicImage.image(), true);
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
    // A document with no path has nowhere to save, so Save becomes Save As.
    if (doc.DocPath.isEmpty()) {
        MnuSaveAs(doc, palettes, fileIO, env);
        return;
    }
    bool saved;
    {
        BusyPointer busy(env);
        // An empty destination makes the rewrite replace DocPath itself.
        saved = doc.MultiImageSource
                    ? rewrite(doc, palettes, fileIO, QString(), env)
                    : writeBytes(doc.DocPath, IconSaveBytes(doc.PicMask, doc.PicImage, palettes));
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
    // A cancelled dialog leaves SaveSucceeded false, just as a failed write does.
    if (!chosen.chosen()) {
        doc.SaveSucceeded = false;
        return;
    }
    bool saved;
    {
        BusyPointer busy(env);
        saved =
            doc.MultiImageSource
                ? rewrite(doc, palettes, fileIO, chosen.FullPath, env)
                : writeBytes(chosen.FullPath, IconSaveBytes(doc.PicMask, doc.PicImage, palettes));
    }
    if (!saved) {
        warn(env, doc.MultiImageSource ? SaveFailedMessage(chosen.FileTitle)
                                       : SaveAsIconFailedMessage(chosen.FileTitle));
        doc.SaveSucceeded = false;
        return;
    }
    // Path, name, caption and recent files change only after a successful write, so a failure
    // leaves the document tied to its old file.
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

    bool saved;
    {
        BusyPointer busy(env);
        saved = writeBytes(chosen.FullPath,
                           BitmapSaveBytes(doc.PicMask, doc.PicImage, palettes, doc.PicClip));
    }
    // PicClip served as the scratch surface for the composite and is cleared whether or not the
    // write succeeded. The bitmap is an export, so Modified and the path stay as they were.
    doc.PicClip.Cls();
    if (!saved) warn(env, SaveBitmapFailedMessage);
}

void MnuSaveAsCursor(EditorDocument& doc, ModPalette& palettes, ModPixmoorFileIO& fileIO,
                     FileCommandEnvironment& env) {
    commitSelection(doc, env);
    env.ChooseHotSpot(doc);
    // Cancelling the hot spot dialog ends the command before any path is asked for.
    if (doc.DialogCancelled) return;
    const FileDialogResult chosen = askPath(FileDialogKind::SaveCursor, fileIO, env);
    if (!chosen.chosen()) return;
    bool saved;
    {
        BusyPointer busy(env);
        saved = writeBytes(chosen.FullPath, CursorSaveBytes(doc.PicMask, doc.PicImage, palettes,
                                                            doc.HotSpotX, doc.HotSpotY));
    }
    if (!saved) warn(env, SaveCursorFailedMessage);
}

} // namespace lumisk
