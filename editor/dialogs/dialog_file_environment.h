#pragma once
// The window half of the file commands' environment: messages and file dialogs through the
// suite's prompter, the image choice in FrmMultiIconDialog and the hot spot in FrmHotSpot, all
// owned by one window. The main window derives from it and adds its own services (selection,
// save-changes prompt, caption, recent files, canvas timer).

#include "editor/files/common_file_dialog.h"
#include "editor/files/file_environment.h"

namespace lumisk {

class DialogFileEnvironment : public FileCommandEnvironment {
public:
    explicit DialogFileEnvironment(QWidget* owner = nullptr) : owner_(owner) {}

    platform::Prompter& prompter() override;
    QWidget* dialogOwner() override { return owner_; }
    MultiIconChoice ChooseImage(const QStringList& lines,
                                const std::vector<int>& itemData) override;
    void ChooseHotSpot(EditorDocument& doc) override;
    void SetBusyPointer(bool busy) override;

protected:
    void setDialogOwner(QWidget* owner) { owner_ = owner; }

private:
    QWidget* owner_;
};

// The common file dialog through the suite's prompter, for callers outside the file commands
// (the extract dialog's browse button).
FileDialogResult ShowCommonFileDialog(QWidget* owner, FileDialogKind kind,
                                      std::int16_t& extractFilterIndex);

} // namespace lumisk
