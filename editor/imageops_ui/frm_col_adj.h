#pragma once
// FrmColAdj, "色彩调节": brightness and the red, green and blue channels in steps of 5 over a
// preview of the icon. Its outcome is ColourAdjustConfirmed: true only after "确定".

#include "editor/document/editor_document.h"
#include "editor/imageops/colour_adjust.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

namespace lumisk {

class SurfaceBox;

class FrmColAdj : public QDialog {
    Q_OBJECT
public:
    // work holds the filled arrays; preview is the icon's preview picture (S x S).
    FrmColAdj(ColourAdjustWork& work, const QImage& preview, bool& confirmed,
              QWidget* owner = nullptr);

    // Shows the dialog modally; returns ColourAdjustConfirmed.
    static bool Adjust(ColourAdjustWork& work, const QImage& preview, QWidget* owner = nullptr);

    // In the order brightness, red, green, blue.
    std::array<QScrollBar*, 4> Vsb{};
    std::array<QLabel*, 4> Lbl{};
    platform::Surface PicShadeSurface;
    SurfaceBox* PicShade = nullptr;
    QPushButton* CmdReset = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOk = nullptr;

public slots:
    void Vsb_Change(int index);
    void CmdReset_Click();
    void CmdCancel_Click();
    void CmdOk_Click();

private:
    ColourAdjustWork& work_;
    bool& confirmed_;
    std::array<int, 4> previous_{};
};

} // namespace lumisk
