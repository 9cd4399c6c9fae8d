#pragma once
// The editor's one file dialog routine: five kinds of open and save dialogs with their titles,
// filters, default extensions and options. The dialogs start in the working folder and move it
// to the folder of the chosen file.

#include "platform/prompter.h"

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace lumisk {

enum class FileDialogKind {
    OpenIcon = 1,
    SaveIcon = 2,
    SaveBitmap = 3,
    SaveCursor = 4,
    OpenProgram = 5, // programs and libraries to extract icons from
};

struct FileDialogResult {
    QString FullPath;
    QString FileTitle;        // the name without its folder
    std::int16_t Success = 0; // all bits set (-1) when a file was chosen
    bool chosen() const { return Success != 0; }
};

// What the routine asks of the prompter for a kind; the remembered filter index serves kind 5.
platform::FileRequest FileDialogRequest(FileDialogKind kind, int extractFilterIndex);

// Shows the dialog. Kind 5 starts with extractFilterIndex and stores the filter the user ended
// with there after OK. processEvents runs once the dialog has closed.
FileDialogResult ShowFileDialog(platform::Prompter& prompter, QWidget* owner, FileDialogKind kind,
                                std::int16_t& extractFilterIndex,
                                const std::function<void()>& processEvents = {});

} // namespace lumisk
