// FrmEditor's drawing: the canvas and the tool buttons, the colour pickers, the Edit menu (undo,
// redo and the selection items), and the hooks through which editing reaches the undo history. The
// editing code sees the window only through the small door defined here.

#include "editor/colour/colour_pickers.h"
#include "editor/drawing_ui/frm_paste.h"
#include "editor/drawing_ui/tool_pointers.h"
#include "editor/selection/edit_commands.h"
#include "editor/selection/selection.h"
#include "editor/shell/frm_editor.h"
#include "editor/shell/surface_view.h"
#include "editor/tools/canvas_tools.h"
#include "editor/tools/tool_table.h"
#include "platform/ui/pointer_confinement.h"

#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

namespace lumisk {

namespace {

// The Edit items: undo and redo, a separator, then the items that work on the selection.
constexpr int UndoItem = 0;
constexpr int RedoItem = 1;
constexpr int FirstSelectionItem = 3;
constexpr int LastEditItem = 10;

// Keeps the pointer inside one picker's client area while a button is held on it.
class PickerConfinement : public PointerConfinement {
public:
    PickerConfinement(platform::ScreenPointerConfinement& screen, SurfaceView* view)
        : screen_(screen), view_(view) {}
    void ConfinePointer() override {
        const int b = view_->borderWidth();
        const qreal f = view_->pixelScale() / view_->devicePixelRatioF();
        const QSize size(qRound(view_->surface().width() * f),
                         qRound(view_->surface().height() * f));
        screen_.Confine(view_, QRect(QPoint(b, b), size));
    }
    void ReleasePointer() override { screen_.Release(); }

private:
    platform::ScreenPointerConfinement& screen_;
    SurfaceView* view_;
};

} // namespace

class FrmEditor::Drawing : public QObject, public ToolEnvironment {
public:
    explicit Drawing(FrmEditor& window)
        : QObject(&window), tools(window.doc, *this), window_(window) {}

    void ClearRedo() override { window_.ClearRedo(); }
    void PushSnapshot() override { window_.PushSnapshot(); }

    void PressToolButton(int index) override {
        if (index < 0 || index >= ToolTotal || !window_.OptTool[index]) return;
        // Setting an option button's value clicks it only when that changes its value.
        if (window_.OptTool[index]->isChecked()) return;
        window_.OptTool[index]->setChecked(true);
        window_.OptTool_Click(index);
    }

    void ShowFrmPaste(ModPaste& paste) override { FrmPaste::Choose(paste, &window_); }

    void SetCanvasPointer(int pointer) override {
        if (pointer == shownPointer_) return;
        shownPointer_ = pointer;
        window_.PicMain->setCursor(ToolPointer(pointer));
    }

    void ProcessPendingEvents() override {
        window_.RefreshViews();
        QCoreApplication::processEvents();
    }

    CanvasTools tools;
    platform::ScreenPointerConfinement confinement;

private:
    FrmEditor& window_;
    int shownPointer_ = -1;
};

void FrmEditor::connectDrawing() {
    drawing_ = new Drawing(*this);
    drawing_->SetCanvasPointer(CanvasPointerOf(doc.CurrentTool));

    connect(PicMain, &SurfaceView::mouseDown, this, &FrmEditor::PicMain_MouseDown);
    connect(PicMain, &SurfaceView::mouseMove, this, &FrmEditor::PicMain_MouseMove);
    connect(PicMain, &SurfaceView::mouseUp, this, &FrmEditor::PicMain_MouseUp);

    const std::pair<SurfaceView*, Picker> pickers[] = {
        {PicPal, Picker::Spectrum},
        {PicGreyPal, Picker::GreyRamp},
        {PicMiniPal, Picker::MiniColours},
    };
    for (const auto& [view, picker] : pickers) {
        auto door = std::make_shared<PickerConfinement>(drawing_->confinement, view);
        connect(view, &SurfaceView::mouseDown, this,
                [this, picker, door](int b, double x, double y) {
                    Picker_MouseDown(doc, picker, b, x, y, *door);
                    RefreshViews();
                });
        connect(view, &SurfaceView::mouseMove, this, [this, picker](int b, double x, double y) {
            Picker_MouseMove(doc, picker, b, x, y);
            if (b == 1 || b == 2) RefreshViews(); // the pointer only passing over changes nothing
        });
        connect(view, &SurfaceView::mouseUp, this,
                [door](int b, double, double) { Picker_MouseUp(b, *door); });
    }
    auto screenDoor = std::make_shared<PickerConfinement>(drawing_->confinement, PicScreen);
    connect(PicScreen, &SurfaceView::mouseDown, this, [this, screenDoor](int b, double, double) {
        PicScreen_MouseDown(doc, b, *screenDoor);
        RefreshViews();
    });
    connect(PicScreen, &SurfaceView::mouseUp, this,
            [screenDoor](int b, double, double) { PicScreen_MouseUp(b, *screenDoor); });

    if (QMenu* edit = Submenu(QStringLiteral("MnuEdit"))) {
        connect(edit, &QMenu::aboutToShow, this, &FrmEditor::MnuEdit_Opening);
        // Closed, the items take every shortcut again; each command checks for itself whether
        // there is a selection, a picture or a snapshot to work on.
        connect(edit, &QMenu::aboutToHide, this, [this] {
            for (int i = UndoItem; i <= LastEditItem; ++i)
                if (QAction* item = MenuItem(QStringLiteral("MnuEditAction(%1)").arg(i)))
                    item->setEnabled(true);
        });
    }
}

void FrmEditor::PicMain_MouseDown(int button, double x, double y) {
    drawing_->tools.PicMain_MouseDown(button, x, y);
    RefreshViews();
}

void FrmEditor::PicMain_MouseMove(int button, double x, double y) {
    drawing_->tools.PicMain_MouseMove(button, x, y);
    RefreshViews();
}

void FrmEditor::PicMain_MouseUp(int button, double, double) {
    drawing_->tools.PicMain_MouseUp(button);
    RefreshViews();
}

void FrmEditor::OptTool_Click(int index) {
    drawing_->tools.OptTool_Click(index);
    RefreshViews();
}

void FrmEditor::PressPencilButton() {
    if (OptTool[1]) OptTool[1]->setChecked(true);
    drawing_->SetCanvasPointer(CanvasPointerOf(1));
}

void FrmEditor::CommitSelection() {
    lumisk::CommitSelection(doc, *drawing_);
    RefreshViews();
}

void FrmEditor::ClearHistory() {
    lumisk::ClearHistory(UndoRedo);
}

void FrmEditor::PushSnapshot() {
    lumisk::PushSnapshot(UndoRedo, doc);
}

void FrmEditor::ClearRedo() {
    lumisk::ClearRedo(UndoRedo);
}

void FrmEditor::MnuEdit_Opening() {
    const HistoryMenuState history = EditMenuHistoryState(UndoRedo);
    const EditMenuState state = EditMenuEnabled(doc);
    const std::pair<int, bool> items[] = {
        {UndoItem, history.undoEnabled},
        {RedoItem, history.redoEnabled},
        {3, state.cut},
        {4, state.copy},
        {5, state.paste},
        {6, state.pasteOpaque},
        {7, state.remove},
        {9, state.deselect},
        {10, state.selectAll},
    };
    for (const auto& [index, enabled] : items)
        if (QAction* item = MenuItem(QStringLiteral("MnuEditAction(%1)").arg(index)))
            item->setEnabled(enabled);
}

void FrmEditor::MnuEditAction_Click(int index) {
    // A selection is merged, and so recorded, before the history steps.
    const auto commit = [this] { CommitSelection(); };
    if (index == UndoItem)
        lumisk::MnuUndo(UndoRedo, doc, commit);
    else if (index == RedoItem)
        lumisk::MnuRedo(UndoRedo, doc, commit);
    else if (index >= FirstSelectionItem)
        RunEditAction(doc, *drawing_, Paste, index);
    RefreshViews();
}

} // namespace lumisk
