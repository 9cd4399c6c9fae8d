#pragma once
// FrmGrad, "渐显色": two colours, a linear gradient in eight directions and a radial one around a
// clicked point. "确定" leaves the chosen preview in the document's PicLoad and clears
// DialogCancelled; anything else leaves DialogCancelled set.

#include "editor/document/editor_document.h"
#include "editor/imageops/gradient.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace lumisk {

class SurfaceBox;

class FrmGrad : public QDialog {
    Q_OBJECT
public:
    FrmGrad(EditorDocument& doc, QWidget* owner = nullptr);

    // Shows the dialog modally; DialogCancelled tells the outcome.
    static void Choose(EditorDocument& doc, QWidget* owner = nullptr);

    platform::Surface PicLinearSurface;
    platform::Surface PicSphericalSurface;
    platform::Surface PicTempGrad;
    platform::Surface PicStartColorSurface{40, 20, platform::Black};
    platform::Surface PicEndColorSurface{40, 20, platform::White};
    SurfaceBox* PicLinear = nullptr;
    SurfaceBox* PicSpherical = nullptr;
    SurfaceBox* PicStartColor = nullptr;
    SurfaceBox* PicEndColor = nullptr;
    QLabel* LblAngle = nullptr;
    QScrollBar* VsbAngle = nullptr;
    std::array<QRadioButton*, 2> OptGradType{};
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOk = nullptr;

    GradientRamp ramp() const { return ramp_; }
    QPointF centre() const { return centre_; }
    const std::array<platform::Colour, 16>& customColours() const { return custom_; }

public slots:
    void VsbAngle_Change();
    void PicSpherical_MouseDown(double x, double y);
    // Colour chip 0 (start) or 1 (end) clicked.
    void PicColor_Click(int chip);
    void CmdOk_Click();
    void CmdCancel_Click();

private:
    void drawRadial();

    EditorDocument& doc_;
    int size_ = 0;
    GradientRamp ramp_;
    QPointF centre_;
    std::array<platform::Colour, 16> custom_{};
};

} // namespace lumisk
