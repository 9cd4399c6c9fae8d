/*
 * Builds the gradient dialog: a linear preview turned by an angle bar, a radial preview centred
 * where it is clicked, and two colour chips that set the ramp's start and end. Every change
 * rebuilds ramp_ or reads the current angle and redraws the affected previews. DialogCancelled is
 * set on construction, and only the OK handler clears it, after copying the selected preview into
 * the document's PicLoad at icon size.
 */
#include "frm_grad.h"

#include "common/twips.h"
#include "editor/dialogs/dialog_placement.h"
#include "editor/imageops_ui/small_scroll_bar.h"
#include "editor/imageops_ui/surface_box.h"
#include "platform/numbers.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace lumisk {

namespace {

constexpr QSize OuterSize{222, 261};
// The client area is the outer size less the border on both sides and, in height, the caption.
constexpr QSize ClientSize{OuterSize.width() - 2 * common::DialogBorder,
                           OuterSize.height() - 2 * common::DialogBorder - common::CaptionHeight};

// This helper takes edge coordinates, not a size, and converts them into a geometry.
QFrame* sunkenEdge(QWidget* parent, int left, int top, int right, int bottom) {
    auto* edge = new QFrame(parent);
    edge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edge->setLineWidth(1);
    edge->setGeometry(left, top, right - left, bottom - top);
    return edge;
}

QLabel* label(QWidget* parent, const QString& text, const char* name, const QRect& at) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(at);
    return l;
}

// Clearing to the chosen back colour fills the whole chip with that colour.
void paintChip(platform::Surface& chip, platform::Colour colour) {
    chip.backColor = colour;
    chip.Cls();
}

} // namespace

FrmGrad::FrmGrad(EditorDocument& doc, QWidget* owner) : QDialog(owner), doc_(doc) {
    setObjectName(QStringLiteral("FrmGrad"));
    setWindowTitle(QStringLiteral("渐显色"));
    MakeFixedDialog(this, owner, ClientSize);
    // Set at once so that closing the dialog any way other than OK reports a cancel.
    doc_.DialogCancelled = true;
    size_ = doc.PicIcon.width();
    // This centres an S-sized preview in a 48-pixel area: S = 32 gives offset 8, putting the
    // linear preview at (19, 19).
    const int offset = (48 - size_) / 2;

    sunkenEdge(this, 8, 8, 62, 62);
    sunkenEdge(this, 103, 8, 157, 62);
    PicLinearSurface.resize(size_, size_);
    PicSphericalSurface.resize(size_, size_);
    // PicTempGrad is scratch space handed to every DrawLinearGradient call.
    PicTempGrad.resize(size_, size_);
    PicLinear = new SurfaceBox(PicLinearSurface, this);
    PicLinear->setObjectName(QStringLiteral("PicLinear"));
    PicLinear->move(11 + offset, 11 + offset);
    PicSpherical = new SurfaceBox(PicSphericalSurface, this);
    PicSpherical->setObjectName(QStringLiteral("PicSpherical"));
    PicSpherical->move(106 + offset, 11 + offset);
    PicSpherical->setCursor(Qt::CrossCursor);
    // Tab reaches it too: Space redraws the rings around its middle.
    PicSpherical->setFocusPolicy(Qt::StrongFocus);
    connect(PicSpherical, &SurfaceBox::pressed, this, &FrmGrad::PicSpherical_MouseDown);
    label(this, QStringLiteral("点击"), "Lbl_3", QRect(118, 64, 40, 14));

    LblAngle = label(this, QStringLiteral("000"), "LblAngle", QRect(170, 12, 30, 14));
    // The angle runs from 0 to 360 in steps of 45.
    VsbAngle = MakeSmallScrollBar(this, "VsbAngle", 360, 0, 45, QRect(170, 30, 16, 13));
    connect(VsbAngle, &QScrollBar::valueChanged, this, &FrmGrad::VsbAngle_Change);

    auto* frame = new QGroupBox(this);
    frame->setGeometry(8, 84, ClientSize.width() - 16, 82);
    label(frame, QStringLiteral("中间色"), "Lbl_0", QRect(8, 14, 44, 16));
    label(frame, QStringLiteral("扩展色"), "Lbl_1", QRect(104, 14, 44, 16));
    label(frame, QStringLiteral("点击颜色盒，选择一个新的颜色."), "Lbl_2",
          QRect(8, 44, frame->width() - 16, 30))
        ->setWordWrap(true);
    PicStartColor = new SurfaceBox(PicStartColorSurface, frame);
    PicStartColor->setObjectName(QStringLiteral("PicStartColor"));
    PicStartColor->move(54, 12);
    PicEndColor = new SurfaceBox(PicEndColorSurface, frame);
    PicEndColor->setObjectName(QStringLiteral("PicEndColor"));
    PicEndColor->move(150, 12);
    // The chips take focus and show a hand pointer.
    for (SurfaceBox* chip : {PicStartColor, PicEndColor}) {
        chip->setFocusPolicy(Qt::StrongFocus);
        chip->setCursor(Qt::PointingHandCursor);
    }
    connect(PicStartColor, &SurfaceBox::pressed, this, [this] { PicColor_Click(0); });
    connect(PicEndColor, &SurfaceBox::pressed, this, [this] { PicColor_Click(1); });

    OptGradType[0] = new QRadioButton(QStringLiteral("直线"), this);
    OptGradType[0]->setGeometry(16, 172, 80, 20);
    OptGradType[1] = new QRadioButton(QStringLiteral("特殊"), this);
    OptGradType[1]->setGeometry(112, 172, 80, 20);
    for (int i = 0; i < 2; ++i)
        OptGradType[i]->setObjectName(QStringLiteral("OptGradType_%1").arg(i));
    // The linear type is selected at the start.
    OptGradType[0]->setChecked(true);

    CmdCancel = new QPushButton(QStringLiteral("取消"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setGeometry(8, 202, 88, 25);
    CmdOk = new QPushButton(QStringLiteral("确定"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    // The OK button sits right-aligned, 8 pixels in from the client edge.
    CmdOk->setGeometry(ClientSize.width() - 8 - 88, 202, 88, 25);
    CmdOk->setDefault(true);
    connect(CmdOk, &QPushButton::clicked, this, &FrmGrad::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmGrad::CmdCancel_Click);

    // The custom colour list starts all white and persists between colour requests.
    custom_.fill(platform::White);
    // The ramp starts black to white, the same colours the start and end chip surfaces are created
    // with.
    ramp_ = GradientRamp(platform::Black, platform::White);
    DrawLinearGradient(PicLinearSurface, PicTempGrad, 0, ramp_);
    // Integer halving: S = 32 centres the rings at (16, 16).
    centre_ = QPointF(size_ / 2, size_ / 2);
    drawRadial();
    PlaceDialog(this, OuterSize);
}

void FrmGrad::Choose(EditorDocument& doc, QWidget* owner) {
    FrmGrad dialog(doc, owner);
    dialog.exec();
}

void FrmGrad::VsbAngle_Change() {
    const int angle = ScrollValue(VsbAngle);
    LblAngle->setText(platform::Format(angle, QStringLiteral("000")));
    // The preview repaints only when the draw reports that it drew.
    if (DrawLinearGradient(PicLinearSurface, PicTempGrad, angle, ramp_)) PicLinear->update();
}

void FrmGrad::drawRadial() {
    // The radial preview is disabled while it is redrawn and enabled again afterwards.
    PicSpherical->setEnabled(false);
    DrawRadialGradient(PicSphericalSurface, centre_.x(), centre_.y(), ramp_);
    PicSpherical->setEnabled(true);
    PicSpherical->update();
}

void FrmGrad::PicSpherical_MouseDown(double x, double y) {
    // The click's pixel, as the preview's pixel coordinates count it.
    centre_ = QPointF(std::floor(x), std::floor(y));
    drawRadial();
}

void FrmGrad::PicColor_Click(int chip) {
    platform::ColourRequest request;
    // The request always opens on black, whichever chip was clicked.
    request.initial = platform::Black;
    request.custom = custom_;
    request.fullOpen = true;
    const platform::ColourAnswer answer = platform::prompter().colour(this, request);
    if (!answer.accepted) return;
    // The custom colours are kept only from an accepted answer.
    custom_ = answer.custom;
    platform::Colour start = ramp_.start();
    platform::Colour end = ramp_.end();
    (chip == 0 ? start : end) = answer.colour;
    ramp_ = GradientRamp(start, end);
    paintChip(PicStartColorSurface, start);
    paintChip(PicEndColorSurface, end);
    PicStartColor->update();
    PicEndColor->update();
    // The linear preview is redrawn at the bar's current angle and repainted without checking the
    // result.
    DrawLinearGradient(PicLinearSurface, PicTempGrad, ScrollValue(VsbAngle), ramp_);
    PicLinear->update();
    drawRadial();
}

void FrmGrad::CmdOk_Click() {
    // Radio 0 selects the linear preview; otherwise the radial one is used.
    const platform::Surface& chosen =
        OptGradType[0]->isChecked() ? PicLinearSurface : PicSphericalSurface;
    doc_.PicLoad.backColor = platform::White;
    // The back colour is set before the resize; the blit then copies the full S x S preview.
    doc_.PicLoad.resize(size_, size_);
    doc_.PicLoad.BitBlt(0, 0, size_, size_, chosen, 0, 0);
    // The flag is cleared only after PicLoad holds the chosen picture.
    doc_.DialogCancelled = false;
    accept();
}

void FrmGrad::CmdCancel_Click() {
    // DialogCancelled stays true, as the constructor left it.
    reject();
}

} // namespace lumisk
