// The window's controls, their placement, the tools, the level selector and the grid's mouse.

#include "frm_main.h"

#include "charpicture/grid_edit.h"
#include "charpicture/grid_text.h"
#include "open_link.h"
#include "platform/fonts.h"
#include "tool_images.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QUrl>

namespace charvo {

namespace {

// toQRgb's top byte is masked off and the rest printed as six zero-padded hex digits, so
// 0xFF0080C0 gives #0080c0.
QString colourStyle(Colour colour) {
    return QStringLiteral("background-color: #%1; border: 1px solid black;")
        .arg(platform::toQRgb(colour) & 0xFFFFFF, 6, 16, QChar(u'0'));
}

} // namespace

FrmMain::FrmMain(ModStereo& state, QWidget* parent) : QMainWindow(parent), state_(state) {
    // Both handlers are plain members set here to the desktop's handlers, so they can be replaced
    // after construction.
    openFile = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    openLink = [](const QString& link) { return OpenLink(link); };
    setWindowTitle(QStringLiteral("VantorelASCII字符转换器 V1.0 Build 0310"));
    setWindowIcon(ProgramIcon());
    setFont(QFont(platform::mapFaceName(QStringLiteral("Tahoma")), 8));
    // Controls before menus, and both before the lines below, which use centralWidget() and the
    // undo and redo items.
    createControls();
    createMenus();

    QPalette palette = centralWidget()->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(Background));
    centralWidget()->setPalette(palette);
    centralWidget()->setAutoFillBackground(true);
    centralWidget()->setMinimumSize(StartClientWidth, StartClientHeight);
    // The menu bar's height is added so the client area starts at 603 x 350; that size then
    // becomes the minimum.
    resize(StartClientWidth, StartClientHeight + menuBar()->sizeHint().height());
    setMinimumSize(size());

    // The pen selection sets the tool marker and grid cursor; grid, level bar and undo/redo items
    // are then synced with state_, and layout runs last once every control exists.
    ToolMouseDown(PenTool);
    ApplyStartPicture(state_.grid);
    showLevel();
    showHistoryState();
    layoutControls();
}

void FrmMain::createControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);

    FraPic = new QGroupBox(QStringLiteral("转换编辑区:"), client);
    PicFrame = new QWidget(FraPic);
    Sfondo = new GridView(state_.grid, PicFrame);
    connect(Sfondo, &GridView::pressed, this, &FrmMain::gridMouseDown);
    connect(Sfondo, &GridView::moved, this, &FrmMain::gridMouseMove);
    // A release carries no position or button use: it only records history.
    connect(Sfondo, &GridView::released, this, [this](QPointF, int) { gridMouseUp(); });

    FraTools = new QGroupBox(QStringLiteral("  工具栏"), client);
    const QPixmap images[] = {PenImage(), FillImage(), InvertImage()};
    const char* tips[] = {"画笔", "覆盖", "反色转换"};
    // The tools stack 38 pixels apart; each Sh frame surrounds its image by 4 pixels left and
    // right and 2 above and below, and ToolMouseDown shows only the selected one.
    for (int i = 0; i < 3; ++i) {
        Sh[size_t(i)] = new QFrame(FraTools);
        Sh[size_t(i)]->setFrameShape(QFrame::Box);
        Sh[size_t(i)]->setLineWidth(1);
        Sh[size_t(i)]->setGeometry(12, 18 + 38 * i, 40, 36);
        Tool[size_t(i)] = new ClickLabel(FraTools);
        Tool[size_t(i)]->setPixmap(images[i]);
        Tool[size_t(i)]->setGeometry(16, 20 + 38 * i, 32, 32);
        Tool[size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
        connect(Tool[size_t(i)], &ClickLabel::pressed, this, [this, i](int) { ToolMouseDown(i); });
        connect(Tool[size_t(i)], &ClickLabel::released, this, [this, i](int) { ToolMouseUp(i); });
    }
    // Shape1 and cTab overlap, cTab shifted up and left; Shape1 stays white while showLevel paints
    // cTab in the current level's colour.
    Shape1 = new QLabel(FraTools);
    Shape1->setGeometry(28, 150, 24, 24);
    Shape1->setStyleSheet(colourStyle(platform::White));
    cTab = new QLabel(FraTools);
    cTab->setGeometry(14, 138, 24, 24);
    cTab->setToolTip(QStringLiteral("前景和背景颜色"));
    Shape1->setToolTip(cTab->toolTip());

    FraDeep = new QGroupBox(QStringLiteral("色深:"), client);
    auto* shallow = new QLabel(QStringLiteral("浅"), FraDeep);
    shallow->setGeometry(8, 20, 14, 18);
    Sposta[1] = new ClickLabel(FraDeep);
    Sposta[1]->setPixmap(ArrowImage(false));
    Sposta[1]->setGeometry(24, 21, 8, 16);
    Bar = new QFrame(FraDeep);
    Bar->setFrameShape(QFrame::Box);
    Bar->setGeometry(36, 23, 136, 12);
    Bar->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid black;"));
    RPos = new QFrame(Bar);
    RPos->setStyleSheet(QStringLiteral("background-color: #404040; border: none;"));
    Sposta[0] = new ClickLabel(FraDeep);
    Sposta[0]->setPixmap(ArrowImage(true));
    Sposta[0]->setGeometry(176, 21, 8, 16);
    auto* deep = new QLabel(QStringLiteral("深"), FraDeep);
    deep->setGeometry(188, 20, 14, 18);
    // The press and the double-click both step the level by one.
    for (int i = 0; i < 2; ++i) {
        connect(Sposta[size_t(i)], &ClickLabel::pressed, this,
                [this, i](int) { SpostaMouseDown(i); });
        connect(Sposta[size_t(i)], &ClickLabel::doubleClicked, this,
                [this, i](int) { SpostaMouseDown(i); });
    }

    LblHome = new ClickLabel(QStringLiteral("<u>Vantorel 主页</u>"), client);
    LblMail = new ClickLabel(QStringLiteral("<u>技术支持邮件</u>"), client);
    for (ClickLabel* link : {LblHome, LblMail}) {
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet(QStringLiteral("color: #0000C0;"));
    }
    // The links go through openLink rather than straight to the desktop.
    connect(LblHome, &ClickLabel::pressed, this,
            [this](int) { openLink(QString::fromLatin1(HomePage)); });
    connect(LblMail, &ClickLabel::pressed, this,
            [this](int) { openLink(QString::fromLatin1(SupportMail)); });
}

void FrmMain::layoutControls() {
    // expandedTo keeps the layout at least the starting size; at 603 x 350 the picture frame is
    // 517 x 281 and the tool frame spans x 533 to 598.
    const QSize client =
        centralWidget()->size().expandedTo(QSize(StartClientWidth, StartClientHeight));
    // The picture frame takes what the window gains; the other frames keep their size.
    const int picWidth = client.width() - 86;
    const int picHeight = client.height() - 69;
    FraPic->setGeometry(8, 8, picWidth, picHeight);
    PicFrame->setGeometry(8, 18, picWidth - 16, picHeight - 26);
    // Sfondo keeps its own size and is centred in PicFrame; when larger, the offsets go negative
    // and it is clipped by its parent.
    Sfondo->move((PicFrame->width() - Sfondo->width()) / 2,
                 (PicFrame->height() - Sfondo->height()) / 2);
    FraTools->setGeometry(8 + picWidth + 8, 8, 65, 201);
    FraDeep->setGeometry(8, 8 + picHeight + 4, 209, 49);
    LblHome->setGeometry(232, 8 + picHeight + 14, 120, 16);
    LblMail->setGeometry(232, 8 + picHeight + 32, 120, 16);
}

void FrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Layout waits until the controls exist.
    if (FraPic) layoutControls();
}

// Shows only the pressed tool's marker and stores the tool; pen and fill set the grid cursor,
// while invert changes the grid at once, records it and repaints.
void FrmMain::ToolMouseDown(int i) {
    for (QFrame* frame : Sh)
        frame->hide();
    Sh[size_t(i)]->show();
    state_.StereoTool = std::int16_t(i);
    if (i == PenTool) Sfondo->setCursor(PenPointer());
    if (i == FillTool) Sfondo->setCursor(FillPointer());
    if (i == InvertTool) {
        InvertAndRecord(state_);
        refreshGrid();
        showHistoryState();
    }
}

void FrmMain::ToolMouseUp(int i) {
    // Releasing invert returns to the pen, so invert acts once per click and never stays selected.
    if (i == InvertTool) ToolMouseDown(PenTool);
}

void FrmMain::SpostaMouseDown(int i) {
    // Sposta 0 raises CurrentLevel by one, 1 lowers it; any limits are moveLevel's.
    state_.moveLevel(i == 0 ? +1 : -1);
    showLevel();
}

void FrmMain::showLevel() {
    // The dark part grows by half the bar per level above 1: with the 136-pixel bar, level 1 gives
    // 0, level 2 gives 68, level 3 all 136.
    RPos->setGeometry(0, 0, Bar->width() / 2 * (state_.CurrentLevel - 1), Bar->height());
    cTab->setStyleSheet(colourStyle(state_.levelColour()));
    cTab->setProperty("colour", state_.levelColour());
}

void FrmMain::showHistoryState() {
    MnuUndo->setEnabled(state_.history.undoEnabled());
    MnuRedo->setEnabled(state_.history.redoEnabled());
}

void FrmMain::refreshGrid() {
    Sfondo->update();
}

void FrmMain::gridMouseDown(QPointF point, int button) {
    // Repaints only when PaintCell reports a change; with the fill tool the undo/redo items are
    // refreshed on the press, not only on release.
    if (PaintCell(state_, point.x(), point.y(), button, state_.StereoTool, true)) refreshGrid();
    if (state_.StereoTool == FillTool) showHistoryState();
}

void FrmMain::gridMouseMove(QPointF point, int buttons) {
    // Moves pass the held buttons with the press flag false.
    if (PaintCell(state_, point.x(), point.y(), buttons, state_.StereoTool, false)) refreshGrid();
}

void FrmMain::gridMouseUp() {
    // Every release pushes the current grid onto the history, whatever the tool, then updates Undo
    // and Redo.
    state_.history.PushGridHistory(state_.grid);
    showHistoryState();
}

} // namespace charvo
