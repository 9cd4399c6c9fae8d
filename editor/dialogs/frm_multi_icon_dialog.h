#pragma once
// FrmMultiIconDialog: the choice among the images of a multi-image icon file, one line per
// image ("32 x 32 ... 256 Color") with its bit count as item data.

#include "editor/files/file_state.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace lumisk {

class FrmMultiIconDialog : public QDialog {
    Q_OBJECT
public:
    FrmMultiIconDialog(const QStringList& lines, const std::vector<int>& itemData,
                       QWidget* owner = nullptr);

    // Shows the dialog modally and returns what it chose (width 0: cancelled).
    static MultiIconChoice Choose(const QStringList& lines, const std::vector<int>& itemData,
                                  QWidget* owner = nullptr);

    QLabel* Lbl = nullptr;
    QListWidget* LstIcons = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOk = nullptr;

    // The chosen values, all 0 while nothing has been accepted.
    MultiIconChoice Chosen;

public slots:
    void CmdOk_Click();
    void CmdCancel_Click();
    void LstIcons_DblClick(QListWidgetItem* item);
};

} // namespace lumisk
