/*
 * Implements the dialog side of the file commands by forwarding to the suite's prompter and to the
 * two modal dialogs, each parented to the stored owner window.
 */
#include "dialog_file_environment.h"

#include "frm_hot_spot.h"
#include "frm_multi_icon_dialog.h"

#include <QApplication>
#include <QCoreApplication>

namespace lumisk {

platform::Prompter& DialogFileEnvironment::prompter() {
    return platform::prompter();
}

MultiIconChoice DialogFileEnvironment::ChooseImage(const QStringList& lines,
                                                   const std::vector<int>& itemData) {
    return FrmMultiIconDialog::Choose(lines, itemData, owner_);
}

void DialogFileEnvironment::ChooseHotSpot(EditorDocument& doc) {
    FrmHotSpot::Choose(doc, owner_);
}

// Each restoreOverrideCursor undoes one setOverrideCursor, so busy and not-busy calls must come in
// pairs.
void DialogFileEnvironment::SetBusyPointer(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

FileDialogResult ShowCommonFileDialog(QWidget* owner, FileDialogKind kind,
                                      std::int16_t& extractFilterIndex) {
    // The callback handed to ShowFileDialog processes pending Qt events each time it is called.
    return ShowFileDialog(platform::prompter(), owner, kind, extractFilterIndex,
                          [] { QCoreApplication::processEvents(); });
}

} // namespace lumisk
