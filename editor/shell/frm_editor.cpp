/*
 * The main editor window. The constructor builds the menus, the picture views over the document's
 * surfaces, the read-out markers, the tool buttons, the enable timer and the tray icon. Form_Load
 * then shows the splash, loads the recent files, creates the shared bitmaps, draws the palettes,
 * resets to a blank document, places the window and opens the file named on the command line.
 * Opens from a drop or the command line go through MnuOpen_Click with OpenWithoutDialog raised
 * only around that call. A close runs Form_QueryUnload, which commits any selection, asks about
 * unsaved changes and releases the bitmaps; Form_Unload then hides the window and runs the closing
 * form.
 */
#include "editor/shell/frm_editor.h"

#include "common/twips.h"
#include "editor/canvas/canvas.h"
#include "editor/canvas/layout.h"
#include "editor/document/pickers.h"
#include "editor/document/shared_bitmaps.h"
#include "editor/shell/client_area.h"
#include "editor/shell/client_layout.h"
#include "editor/shell/command_line.h"
#include "editor/shell/menu_table.h"
#include "editor/shell/surface_view.h"
#include "platform/prompter.h"
#include "platform/ui/tray.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace lumisk {

namespace {

const QString TrayText = QStringLiteral("Vantorel图标工作室");
const QString TrayMenuCaption = QStringLiteral("发送到系统托盘图标");

// The outer size 8730 x 6810 twips, as Qt sizes the window inside its frame.
constexpr QSize WindowSize = common::clientOfFixedDialog(8730, 6810);

// The local files among dropped URLs, in their order.
QStringList droppedFiles(const QMimeData* data) {
    QStringList files;
    // Null data or data without URLs gives an empty list, and every drag handler ignores an empty
    // list.
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    return files;
}

// The text after the last separator of a path.
QString fileNameOf(const QString& path) {
    // lastIndexOf gives -1 when neither separator appears, so mid(0) returns the whole path; for
    // "C:\a/b.ico" the later '/' wins and "b.ico" comes back.
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(separator + 1);
}

} // namespace

FrmEditor::FrmEditor(EditorDocument& document, ModPalette& palettes_, FrmEditorOptions options,
                     QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      DialogFileEnvironment(this), doc(document), palettes(palettes_),
      options_(std::move(options)) {
    // When the caller gives no handler, ending the program quits the Qt event loop.
    if (!options_.endProgram) options_.endProgram = [] { QCoreApplication::quit(); };
    setObjectName(QStringLiteral("FrmEditor"));
    setWindowTitle(NewIconCaption);
    setWindowIcon(EditorIcon());
    setAcceptDrops(true);
    createMenus();
    createControls();
    // The size is fixed once the menus exist, because windowSize measures the menu bar's height.
    setFixedSize(windowSize());
}

QSize FrmEditor::windowSize() const {
    // A menu bar in a large font may need more than the classic one line; the window then grows
    // rather than cut off the bottom of its client area.
    const int bar = menuBar()->sizeHint().height();
    // Example: a 20-pixel menu bar needs 20 + 402 = 422 pixels; if the twips height is smaller
    // than that, 422 is used.
    return QSize(WindowSize.width(), std::max(WindowSize.height(), bar + MinimumClientHeight));
}

FrmEditor::~FrmEditor() = default;

void FrmEditor::createControls() {
    client = new ClientArea(doc, this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    auto view = [this](const platform::Surface& surface, SurfaceView::Border border,
                       const char* name, QPoint clientTopLeft) {
        // Each view is a child of the client area and draws the document surface it refers to;
        // moveClientTo puts its inner area, inside any border, at the given client point.
        auto* v = new SurfaceView(surface, border, client);
        v->setObjectName(QString::fromLatin1(name));
        v->moveClientTo(clientTopLeft);
        return v;
    };
    using B = SurfaceView::Border;
    PicMain = view(doc.PicMain, B::None, "PicMain", PicMainPosition);
    PicIcon = view(doc.PicIcon, B::None, "PicIcon", QPoint(doc.PicIconLeft, doc.PicIconTop));
    PicPal = view(doc.PicPal, B::Sunken, "PicPal", PicPalPosition);
    PicGreyPal = view(doc.PicGreyPal, B::Sunken, "PicGreyPal", PicGreyPalPosition);
    PicMiniPal = view(doc.PicMiniPal, B::None, "PicMiniPal", PicMiniPalPosition);
    PicLeft = view(doc.PicLeft, B::Sunken, "PicLeft", PicLeftPosition);
    PicRight = view(doc.PicRight, B::Sunken, "PicRight", PicRightPosition);
    PicScreen = view(doc.PicScreen, B::Sunken, "PicScreen", PicScreenPosition);
    PicScreen->setToolTip(QStringLiteral("Transparent"));
    // The transparent chooser's picture belongs to the window's design.
    DrawTransparentChooser(doc.PicScreen);

    auto marker = [this](const QPixmap& picture, const char* name, QPoint at) {
        auto* label = new QLabel(client);
        label->setObjectName(QString::fromLatin1(name));
        label->setPixmap(picture);
        label->setGeometry(QRect(at, ReadoutMarkerSize));
        return label;
    };
    ImgXY = marker(PositionMarkerPicture(), "ImgXY", ImgXYPosition);
    ImgToXY = marker(SizeMarkerPicture(), "ImgToXY", ImgToXYPosition);

    OptToolGroup = new QButtonGroup(this);
    OptToolGroup->setExclusive(true);
    for (int i = 0; i < ToolCount; ++i) {
        auto* button = new QToolButton(client);
        button->setObjectName(QStringLiteral("OptTool_%1").arg(i));
        button->setCheckable(true);
        // Option buttons take the focus when clicked, until HookToolButtons forbids it.
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoRaise(false);
        button->setToolTip(ToolTooltip(i));
        button->setIcon(ToolButtonIcon(i));
        button->setIconSize(QSize(24, 20));
        button->setGeometry(ToolButtonRect(i));
        // Each button's group id is its index, so idClicked passes the tool index straight to
        // OptTool_Click.
        OptToolGroup->addButton(button, i);
        OptTool[i] = button;
    }
    connect(OptToolGroup, &QButtonGroup::idClicked, this, &FrmEditor::OptTool_Click);

    // Files may be dropped on the window and on each of these; all open the same way.
    QList<QWidget*> dropTargets{PicMain,   PicIcon, PicPal,   PicGreyPal, PicMiniPal,
                                PicScreen, PicLeft, PicRight, ImgXY,      ImgToXY};
    for (QToolButton* button : OptTool)
        dropTargets << button;
    // The event filter sends drag and drop events on these children to the window's own handlers.
    for (QWidget* target : dropTargets) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }

    TmrEnable = new QTimer(this);
    TmrEnable->setObjectName(QStringLiteral("TmrEnable"));
    // TmrEnable_Timer enables PicMain and stops the timer, so each start gives a single tick about
    // 250 ms later.
    TmrEnable->setInterval(250);
    connect(TmrEnable, &QTimer::timeout, this, &FrmEditor::TmrEnable_Timer);

    TrayForm1 = new platform::TrayIcon(this);
    TrayForm1->setObjectName(QStringLiteral("TrayForm1"));
    TrayForm1->setMenuCaption(TrayMenuCaption);
    TrayForm1->setIcon(EditorIcon());

    connectDrawing();
    connectImageOps();
}

void FrmEditor::RefreshViews() {
    // The preview's size and place come from the document and can change with the icon, so it is
    // resized and moved before the repaint.
    PicIcon->syncSize();
    PicIcon->moveClientTo(QPoint(doc.PicIconLeft, doc.PicIconTop));
    for (SurfaceView* v :
         {PicMain, PicIcon, PicPal, PicGreyPal, PicMiniPal, PicLeft, PicRight, PicScreen})
        v->update();
    client->update();
}

QSize FrmEditor::outerSize() const {
    // Until the window is visible its frame size is not known, so the design's twips size,
    // converted to pixels, is used.
    if (isVisible()) return frameGeometry().size();
    return QSize(common::twips(8730), common::twips(6810));
}

void FrmEditor::placeWindow(int freeHeightDivisor) {
    QScreen* where = screen();
    if (!where) return;
    const QRect area = where->availableGeometry();
    const QSize outer = outerSize();
    const int left = area.x() + (area.width() - outer.width()) / 2;
    // The divisor sets how much of the free height lies above the window. Example: 800 pixels of
    // height and a 600-pixel window give a top of 66 with 3 and 100 with 2.
    const int top = area.y() + (area.height() - outer.height()) / freeHeightDivisor;
    move(left, top);
}

void FrmEditor::Form_Load() {
    {
        // The splash form goes out of scope at the end of this block, before the tray icon and the
        // documents are set up.
        frmSpl splash(this, options_.splashWait);
        splash.Form_Load();
    }

    TrayForm1->setPopupMenu(mnuTray);
    TrayForm1->install();
    TrayForm1->setText(TrayText);

    LoadRecentFiles();
    RestoreWorkingFolder();

    fileIO.ExtractFilterIndex = 4;

    CreateSharedBitmaps(doc);

    DrawSpectrum(doc.PicPal);
    DrawGreyRamp(doc.PicGreyPal);
    DrawSixteenColourBox(doc.PicMiniPal);

    ResetToBlankDocument(doc, 1, *this);
    RefreshViews();

    MnuExit->setText(ExitCaption());
    // The exit caption can change the menu bar, so the size is fixed again before the window is
    // placed.
    setFixedSize(windowSize());
    placeWindow(3);

    std::array<QAbstractButton*, ToolCount> buttons{};
    std::copy(OptTool.begin(), OptTool.end(), buttons.begin());
    // The tool buttons are hooked before the window shows; Form_QueryUnload unhooks them.
    toolHook_.HookToolButtons(buttons);
    show();
    // Pending events run here so the window is drawn before the command-line open, which may show
    // messages.
    QCoreApplication::processEvents();

    OpenCommandLine();
    RefreshViews();

    // The window is placed twice: a third of the free height above it before it shows, then
    // centred using the real frame size.
    placeWindow(2);
}

bool FrmEditor::SaveChangesPrompt() {
    platform::MessageRequest request;
    request.text = doc.DocPath.isEmpty() ? QStringLiteral("保存新建图标?")
                                         : QStringLiteral("保存改动 ") + doc.DocName + u'?';
    request.title = QStringLiteral("Vantorel图标工作室 - 更改保存？");
    request.icon = platform::MessageIcon::Question;
    request.buttons = platform::Buttons::YesNoCancel;
    switch (platform::prompter().message(this, request)) {
    case platform::Answer::Yes:
        if (!doc.DocPath.isEmpty())
            MnuSave_Click();
        else
            MnuSaveAs_Click();
        // Save and Save As report through SaveSucceeded; false stops the caller from going on.
        return doc.SaveSucceeded;
    case platform::Answer::No:
        // No clears Modified, so later checks do not ask again.
        doc.Modified = false;
        return true;
    default:
        // Cancel, or any other answer, stops the caller.
        return false;
    }
}

void FrmEditor::OpenCommandLine() {
    const CommandLineOpen outcome = CheckCommandLine(options_.commandLine);
    // A rejection shows its warning and leaves the blank document open.
    if (outcome.rejection) {
        platform::prompter().message(this, *outcome.rejection);
        return;
    }
    if (!outcome.open) return;
    doc.OpenPath = outcome.OpenPath;
    doc.OpenName = outcome.OpenName;
    // The flag is raised only for this call, so opens from the menu still show the dialog.
    doc.OpenWithoutDialog = true;
    MnuOpen_Click();
    doc.OpenWithoutDialog = false;
}

void FrmEditor::OpenDroppedFiles(const QStringList& paths) {
    if (paths.isEmpty()) return;
    // Any selection is merged into the planes before the save prompt and the open.
    if (doc.SelectionPlaced || doc.SelectionFloating) CommitSelection();
    if (doc.Modified && !SaveChangesPrompt()) return;
    // Only the first dropped file is opened.
    doc.OpenPath = paths.first();
    doc.OpenName = fileNameOf(doc.OpenPath);
    doc.OpenWithoutDialog = true;
    MnuOpen_Click();
    doc.OpenWithoutDialog = false;
}

void FrmEditor::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void FrmEditor::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void FrmEditor::dropEvent(QDropEvent* event) {
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    OpenDroppedFiles(files);
}

bool FrmEditor::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
        dragEnterEvent(static_cast<QDragEnterEvent*>(event));
        // Drag events on watched children are handled as if they came to the window, and stop
        // there.
        return true;
    case QEvent::DragMove:
        dragMoveEvent(static_cast<QDragMoveEvent*>(event));
        return true;
    case QEvent::Drop:
        dropEvent(static_cast<QDropEvent*>(event));
        return true;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void FrmEditor::closeEvent(QCloseEvent* event) {
    // A second close while the closing window waits changes nothing.
    if (unloading_ || !Form_QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    Form_Unload();
}

bool FrmEditor::Form_QueryUnload() {
    if (doc.SelectionPlaced || doc.SelectionFloating) CommitSelection();
    if (doc.Modified && !SaveChangesPrompt()) return false;
    // Past the prompt the close can no longer be refused, so the bitmaps and the history are
    // released now.
    unloading_ = true;
    ReleaseSharedBitmaps(doc);
    ClearHistory();
    toolHook_.UnhookToolButtons();
    SaveRecentFiles();
    SaveWorkingFolder();
    return true;
}

void FrmEditor::Form_Unload() {
    frmunl closing(this, options_.endProgram, options_.closingWait);
    // The document's bitmaps are gone: nothing may draw on the window any more.
    hide();
    closing.Form_Load();
}

void FrmEditor::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void FrmEditor::DisableCanvas() {
    // The canvas stays disabled until StartCanvasEnableTimer's single tick turns it back on.
    PicMain->setEnabled(false);
}

void FrmEditor::StartCanvasEnableTimer() {
    TmrEnable->start();
}

void FrmEditor::TmrEnable_Timer() {
    PicMain->setEnabled(true);
    TmrEnable->stop();
}

} // namespace lumisk
