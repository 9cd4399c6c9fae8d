#pragma once
// FrmTxt, "加入文字": a line of text in a chosen font, size, style and colour, cut back to the
// icon's width as it is typed. "确定" with text that is not blank turns the text into the
// document's selection planes and clears DialogCancelled.

#include "editor/document/editor_document.h"
#include "editor/imageops/text_stamp.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lumisk {

class FrmTxt : public QDialog {
    Q_OBJECT
public:
    FrmTxt(EditorDocument& doc, QWidget* owner = nullptr);

    // Shows the dialog modally; DialogCancelled tells the outcome.
    static void Choose(EditorDocument& doc, QWidget* owner = nullptr);

    QLineEdit* Txt = nullptr;
    QComboBox* CboFonts = nullptr;
    QComboBox* CboSize = nullptr;
    QComboBox* CboStyle = nullptr;
    QPushButton* CmdColor = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOk = nullptr;
    TextSurfaces surfaces;

    TextChoice choice() const { return choice_; }

public slots:
    void Txt_Change();
    void CmdColor_Click();
    void CmdOk_Click();
    void CmdCancel_Click();

private:
    // Applies the current choices to Txt and both surfaces, then renders again.
    void applyChoice();

    EditorDocument& doc_;
    TextChoice choice_;
    std::array<platform::Colour, 16> custom_{};
    bool rendering_ = false;
};

} // namespace lumisk
