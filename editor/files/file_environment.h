#pragma once
// What the open and save commands need beyond the document: the prompter for messages and file
// dialogs, the two modal dialogs of the file commands, and a few services of the main window.
// The window implements it (editor/dialogs offers the dialog half); lumisk-cli and the tests
// answer the same questions without windows.

#include "editor/canvas/reset.h"
#include "file_state.h"
#include "platform/prompter.h"

#include <QStringList>
#include <vector>

class QWidget;

namespace lumisk {

class FileCommandEnvironment : public ResetEnvironment {
public:
    // Message boxes and file dialogs, owned by dialogOwner().
    virtual platform::Prompter& prompter() = 0;
    virtual QWidget* dialogOwner() { return nullptr; }

    // FrmMultiIconDialog, modal: one line per image with its item data, the first selected.
    // A width of 0 in the answer means the user cancelled.
    virtual MultiIconChoice ChooseImage(const QStringList& lines,
                                        const std::vector<int>& itemData) = 0;
    // FrmHotSpot, modal: sets DialogCancelled, and HotSpotX and HotSpotY when confirmed.
    virtual void ChooseHotSpot(EditorDocument& doc) = 0;

    // The open command takes the canvas's clicks away while it works and gives them back through
    // the 250 ms timer, whatever the outcome.
    virtual void DisableCanvas() {}
    virtual void StartCanvasEnableTimer() {}
    // After a successful open or save-as, with the document's path.
    virtual void AddRecentFile(const QString& path) = 0;
    // The hourglass pointer while a file is written.
    virtual void SetBusyPointer(bool busy) { (void)busy; }
    // The document's surfaces changed: show them.
    virtual void RefreshViews() {}
};

} // namespace lumisk
