// FrmEditor's image, colour and effect menus: the flips, turns and mirrors, the colour
// operations with FrmColAdj and FrmGrad, the text with FrmTxt, the button effect and the screen
// capture with FrmSnap. The plane work is the engine's; this wires it to the window.

#include "editor/canvas/canvas.h"
#include "editor/drawing_ui/frm_paste.h"
#include "editor/imageops/button_effect.h"
#include "editor/imageops/colour_adjust.h"
#include "editor/imageops/colour_ops.h"
#include "editor/imageops/gradient.h"
#include "editor/imageops/image_commands.h"
#include "editor/imageops/imageops_environment.h"
#include "editor/imageops/screen_capture.h"
#include "editor/imageops/text_stamp.h"
#include "editor/imageops_ui/frm_col_adj.h"
#include "editor/imageops_ui/frm_grad.h"
#include "editor/imageops_ui/frm_snap.h"
#include "editor/imageops_ui/frm_txt.h"
#include "editor/selection/selection.h"
#include "editor/shell/frm_editor.h"
#include "platform/screen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QThread>
#include <QToolButton>

namespace lumisk {

namespace {

constexpr int MirrorItems[] = {6, 7, 8, 9};

// Long enough for the X server to repaint what a hidden window covered.
constexpr int ScreenSettleMs = 150;

} // namespace

class FrmEditor::ImageOps : public QObject, public ImageOpsEnvironment {
public:
    explicit ImageOps(FrmEditor& window) : QObject(&window), window_(window) {}

    void ClearRedo() override { window_.ClearRedo(); }
    void PushSnapshot() override { window_.PushSnapshot(); }
    void PressToolButton(int index) override {
        if (index < 0 || index >= ToolCount || !window_.OptTool[index]) return;
        // Setting an option button's value clicks it only when that changes its value.
        if (window_.OptTool[index]->isChecked()) return;
        window_.OptTool[index]->setChecked(true);
        window_.OptTool_Click(index);
    }
    void ShowFrmPaste(ModPaste& paste) override { FrmPaste::Choose(paste, &window_); }
    // The window repaints during long loops; input waits, so no second command can change the
    // planes under the one running.
    void ProcessPendingEvents() override {
        window_.RefreshViews();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // Lets the window's disappearance reach the screen before the screen is read.
    void LetTheScreenSettle() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ScreenSettleMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
    }

    // FrmColAdj's outcome.
    bool ColourAdjustConfirmed = false;

private:
    FrmEditor& window_;
};

void FrmEditor::connectImageOps() {
    imageOps_ = new ImageOps(*this);
    QMenu* image = Submenu(QStringLiteral("MnuImage"));
    if (!image) return;
    auto mirrorItem = [this](int index) {
        return MenuItem(QStringLiteral("MnuImageAction(%1)").arg(index));
    };
    connect(image, &QMenu::aboutToShow, this, [this, mirrorItem] {
        const ImageMenuState state = ImageMenuEnabled(doc);
        for (int index : MirrorItems)
            if (QAction* item = mirrorItem(index))
                item->setEnabled(index < 8 ? state.mirrorLeftRight : state.mirrorTopBottom);
    });
    connect(image, &QMenu::aboutToHide, this, [mirrorItem] {
        for (int index : MirrorItems)
            if (QAction* item = mirrorItem(index)) item->setEnabled(true);
    });
}

void FrmEditor::MnuImageAction_Click(int index) {
    RunImageAction(doc, *imageOps_, index);
    RefreshViews();
}

void FrmEditor::MnuColorAction_Click(int index) {
    switch (index) {
    case 0:
        InvertColours(doc, *imageOps_);
        break;
    case 1:
        GreyColours(doc, *imageOps_);
        break;
    case 2: {
        StartColourAdjust(doc, *imageOps_);
        RedrawPreview(doc);
        RefreshViews();
        const int s = doc.IconSize;
        imageOps_->ColourAdjustConfirmed =
            FrmColAdj::Adjust(doc.ColourAdjust, doc.PicIcon.image().copy(0, 0, s, s), this);
        if (!imageOps_->ColourAdjustConfirmed) break;
        imageOps_->ColourAdjustConfirmed = false;
        FinishColourAdjust(doc, *imageOps_);
        break;
    }
    case 3:
        // The dialog first: a cancelled gradient leaves the selection as it was.
        FrmGrad::Choose(doc, this);
        if (!doc.DialogCancelled) ApplyGradient(doc, *imageOps_);
        break;
    default:
        break;
    }
    RefreshViews();
}

void FrmEditor::MnuFxAction_Click(int index) {
    switch (index) {
    case 0:
        if (SelectionExists(doc)) CommitSelection();
        FrmTxt::Choose(doc, this);
        if (!doc.DialogCancelled) PlaceTextSelection(doc, *imageOps_);
        break;
    case 1:
        ApplyButtonEffect(doc, *imageOps_);
        break;
    case 2: {
        hide();
        if (SelectionExists(doc)) CommitSelection();
        imageOps_->LetTheScreenSettle();
        // Read before the capture window shows, so it never captures itself.
        const QImage desktop = platform::screen::grabDesktop();
        const QPoint at = FrmSnap::Capture(desktop, doc.IconSize);
        ApplyScreenCapture(doc, *imageOps_, desktop, at.x(), at.y());
        show();
        break;
    }
    default:
        break;
    }
    RefreshViews();
}

} // namespace lumisk
