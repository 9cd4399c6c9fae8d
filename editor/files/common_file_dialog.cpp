/*
 * Builds the platform file request for each dialog kind from a fixed table and runs it through the
 * prompter. FileDialogRequest looks the kind up, sets open or save options and starts in the
 * working folder. ShowFileDialog shows it, turns the answer into a full path and a title, stores
 * the extract filter for the program kind, and moves the working folder to the chosen file's
 * folder.
 */
#include "common_file_dialog.h"

#include <QDir>
#include <QFileInfo>

namespace lumisk {

namespace {

struct KindRow {
    FileDialogKind kind;
    platform::FileRequest::Kind dialog;
    const char* title;
    const char* filter;
    const char* defaultExtension;
};

const KindRow Kinds[] = {
    {FileDialogKind::OpenIcon, platform::FileRequest::Kind::Open, "Vantorel图标工作室 - 打开",
     "Windows图标格式 (*.ico)|*.ico", ""},
    {FileDialogKind::SaveIcon, platform::FileRequest::Kind::Save, "Vantorel图标工作室 - 另存为",
     "Windows图标格式 (*.ico)|*.ico", "ico"},
    {FileDialogKind::SaveBitmap, platform::FileRequest::Kind::Save,
     "Vantorel图标工作室 - 保存为位图格式", "Windows位图格式 (*.bmp)|*.bmp", "bmp"},
    {FileDialogKind::SaveCursor, platform::FileRequest::Kind::Save,
     "Vantorel图标工作室 - 保存为光标格式", "Windows光标格式 (*.cur)|*.cur", "cur"},
    {FileDialogKind::OpenProgram, platform::FileRequest::Kind::Open,
     "Vantorel图标工作室 - 释放图标",
     "ActiveX Control (*.ocx)|*.ocx|Animated Cursor (*.ani)|*.ani|Dynamic Link Library "
     "(*.dll)|*.dll|Executable (*.exe)|*.exe|Icon Library (*.icl)|*.icl|All Files (*.*)|*.*",
     ""},
};

const KindRow& rowOf(FileDialogKind kind) {
    for (const KindRow& row : Kinds)
        if (row.kind == kind) return row;
    // An unknown kind falls back to the first row, the open-icon dialog.
    return Kinds[0];
}

} // namespace

platform::FileRequest FileDialogRequest(FileDialogKind kind, int extractFilterIndex) {
    const KindRow& row = rowOf(kind);
    platform::FileRequest request;
    request.kind = row.dialog;
    request.title = QString::fromUtf8(row.title);
    request.filter = QString::fromUtf8(row.filter);
    // Only the program dialog has several filters; the others start at filter 1, their only entry.
    request.filterIndex = kind == FileDialogKind::OpenProgram ? extractFilterIndex : 1;
    request.defaultExtension = QString::fromLatin1(row.defaultExtension);
    // No folder of its own: the dialog opens in the working folder.
    request.initialFolder = QDir::currentPath();
    const bool save = row.dialog == platform::FileRequest::Kind::Save;
    // Open dialogs need an existing file; save dialogs need only an existing folder and ask before
    // overwriting.
    request.fileMustExist = !save;
    request.pathMustExist = save;
    request.overwritePrompt = save;
    request.hideReadOnly = true;
    return request;
}

FileDialogResult ShowFileDialog(platform::Prompter& prompter, QWidget* owner, FileDialogKind kind,
                                std::int16_t& extractFilterIndex,
                                const std::function<void()>& processEvents) {
    const platform::FileAnswer answer =
        prompter.file(owner, FileDialogRequest(kind, extractFilterIndex));
    // Runs even when the dialog was cancelled, before the answer is checked.
    if (processEvents) processEvents();
    FileDialogResult result;
    // Cancel or an empty path returns the default result, whose Success of 0 makes chosen() false.
    if (!answer.accepted || answer.path.isEmpty()) return result;

    // Only the text before a NUL counts, as in the dialog's buffers; the path is always whole.
    result.FullPath = QFileInfo(answer.path.section(QChar(0), 0, 0)).absoluteFilePath();
    result.FileTitle = QFileInfo(result.FullPath).fileName();
    result.Success = -1;
    if (kind == FileDialogKind::OpenProgram) extractFilterIndex = std::int16_t(answer.filterIndex);
    // The Windows dialogs leave the working folder where the chosen file is.
    QDir::setCurrent(QFileInfo(result.FullPath).absolutePath());
    return result;
}

} // namespace lumisk
