#pragma once
// FrmPaste: asked when the clipboard's picture is larger than the icon. Its outcome is the
// module variable PasteChoice: -1 cancelled (also by the close box), 0 "缩小覆盖" (shrink to the
// icon's size), 1 "缩小覆盖（保持外形）" (shrink keeping the shape). Esc confirms, as OK does.

#include "editor/selection/selection_environment.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lumisk {

class FrmPaste : public QDialog {
    Q_OBJECT
public:
    explicit FrmPaste(ModPaste& paste, QWidget* owner = nullptr);

    // Shows the dialog modally; PasteChoice tells the outcome.
    static void Choose(ModPaste& paste, QWidget* owner = nullptr);

    QLabel* LblMessage = nullptr;
    QGroupBox* FraChoice = nullptr;
    std::array<QRadioButton*, 2> OptPaste{};
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOk = nullptr;

public slots:
    void CmdOk_Click();
    void CmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ModPaste& paste_;
};

} // namespace lumisk
