/*
 * Builds the colour adjustment dialog: four small scroll bars and their value labels beside a
 * preview surface, all tied to the caller's ColourAdjustWork. Each bar change shows the new value
 * and passes the bar's index, the value and its previous_ entry to AdjustChannelChange. The
 * preview repaints when that call returns true. Reset restores the preview and returns every bar
 * to zero. The outcome reaches the caller's bool through confirmed_, which only the OK handler
 * sets true.
 */
#include "frm_col_adj.h"

#include "common/twips.h"
#include "editor/dialogs/dialog_placement.h"
#include "editor/imageops_ui/small_scroll_bar.h"
#include "editor/imageops_ui/surface_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace lumisk {

namespace {

constexpr QSize OuterSize{254, 124};
// The client area is the outer size less the border on both sides and, in height, the caption.
constexpr QSize ClientSize{OuterSize.width() - 2 * common::DialogBorder,
                           OuterSize.height() - 2 * common::DialogBorder - common::CaptionHeight};
// Each row's top, shared by its caption, value label and bar.
constexpr int ScrollTops[4] = {10, 36, 56, 76};
const char* const ScrollNames[4] = {"VsbBrightness", "VsbRed", "VsbGreen", "VsbBlue"};
const char* const LabelNames[4] = {"LblBrightness", "LblRed", "LblGreen", "LblBlue"};
const char* const Captions[4] = {"明亮:", "红色:", "绿色:", "蓝色:"};

} // namespace

FrmColAdj::FrmColAdj(ColourAdjustWork& work, const QImage& preview, bool& confirmed, QWidget* owner)
    : QDialog(owner), work_(work), confirmed_(confirmed) {
    setObjectName(QStringLiteral("FrmColAdj"));
    setWindowTitle(QStringLiteral("色彩调节"));
    MakeFixedDialog(this, owner, ClientSize);

    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString::fromUtf8(Captions[i]), this);
        caption->setGeometry(8, ScrollTops[i], 40, 14);
        Lbl[i] = new QLabel(QStringLiteral("0"), this);
        Lbl[i]->setObjectName(QString::fromLatin1(LabelNames[i]));
        Lbl[i]->setGeometry(48, ScrollTops[i], 44, 14);
        Lbl[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each bar ranges between -255 and 255 in steps of 5.
        Vsb[i] = MakeSmallScrollBar(this, ScrollNames[i], 255, -255, 5,
                                    QRect(96, ScrollTops[i], 16, 13));
        // The captured index lets one handler serve all four bars.
        connect(Vsb[i], &QScrollBar::valueChanged, this, [this, i] { Vsb_Change(i); });
    }

    auto* edge = new QFrame(this);
    edge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edge->setLineWidth(1);
    // The sunken edge spans (123, 8) to (177, 62), a 54-pixel square around the preview's centre
    // at (150, 35).
    edge->setGeometry(123, 8, 177 - 123, 62 - 8);

    // The preview centred on (150, 35).
    const int s = preview.width();
    PicShadeSurface.setImage(preview);
    PicShade = new SurfaceBox(PicShadeSurface, this);
    PicShade->setObjectName(QStringLiteral("PicShade"));
    // For S = 32 the preview's top-left is (134, 19).
    PicShade->move(150 - s / 2, 35 - s / 2);

    CmdReset = new QPushButton(QStringLiteral("重设置"), this);
    CmdReset->setObjectName(QStringLiteral("CmdReset"));
    CmdReset->setGeometry(186, 8, 56, 23);
    CmdCancel = new QPushButton(QStringLiteral("取消"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setGeometry(186, 36, 56, 23);
    CmdOk = new QPushButton(QStringLiteral("确定"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setGeometry(186, 66, 56, 23);
    CmdOk->setDefault(true);
    connect(CmdReset, &QPushButton::clicked, this, &FrmColAdj::CmdReset_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmColAdj::CmdCancel_Click);
    connect(CmdOk, &QPushButton::clicked, this, &FrmColAdj::CmdOk_Click);

    // The bool is reset here, so closing the window any way other than OK reports not confirmed.
    confirmed_ = false;
    Vsb[0]->setFocus();
    PlaceDialog(this, OuterSize);
}

bool FrmColAdj::Adjust(ColourAdjustWork& work, const QImage& preview, QWidget* owner) {
    bool confirmed = false;
    FrmColAdj dialog(work, preview, confirmed, owner);
    // The dialog lives on this stack frame; its handlers write the result straight into the local
    // bool.
    dialog.exec();
    return confirmed;
}

void FrmColAdj::Vsb_Change(int index) {
    const int value = ScrollValue(Vsb[index]);
    Lbl[index]->setText(QString::number(value));
    if (AdjustChannelChange(work_, AdjustChannel(index), value, previous_[index], PicShadeSurface))
        PicShade->update();
}

void FrmColAdj::CmdReset_Click() {
    // Reset passes the dialog's own background colour to ResetAdjustArrays.
    const platform::Colour background = platform::fromQRgb(palette().color(backgroundRole()).rgb());
    ResetAdjustArrays(work_, PicShadeSurface, background);
    PicShade->update();
    // The previous values are zeroed before the bars move, so any Vsb_Change the moves set off
    // starts from zero.
    previous_.fill(0);
    for (QScrollBar* bar : Vsb)
        SetScrollValue(bar, 0);
}

void FrmColAdj::CmdCancel_Click() {
    confirmed_ = false;
    reject();
}

void FrmColAdj::CmdOk_Click() {
    confirmed_ = true;
    accept();
}

} // namespace lumisk
