#pragma once
// The picture options: the background colour, and the character colours as one colour, random
// colours or the colours of a 16 x 30 pattern bitmap. Nothing changes before OK.

#include "charpicture/stereo_render.h"

#include <QDialog>
#include <QImage>
#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace charvo {

class FrmStyle : public QDialog {
    Q_OBJECT
public:
    FrmStyle(StereoStyle& style, QWidget* owner = nullptr);

    QGroupBox* FraBack = nullptr;
    QLabel* LblBack = nullptr;
    QPushButton* BckColor = nullptr;
    QGroupBox* FraFont = nullptr;
    std::array<QRadioButton*, 3> OptFont{};
    QPushButton* FntColor = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

    Colour backColour() const { return back_; }
    Colour textColour() const { return text_; }
    // The index of the first selected option, 0 when none is.
    int selectedMode() const;

    // A mouse-down on OptFont(2): ask for the pattern bitmap and check its size.
    void ChoosePattern();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pickColour(QPushButton* button, Colour& colour);
    void showColour(QPushButton* button, Colour colour);
    void clearPatternOption();
    void accept() override;

    StereoStyle& style_;
    Colour back_;
    Colour text_;
    QImage pattern_;
    QButtonGroup* group_ = nullptr;
};

} // namespace charvo
