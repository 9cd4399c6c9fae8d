// The main window's controls: creation, menus, placement (twips / 15 = pixels), preferences and
// closing.

#include "frm_main.h"

#include "common/about_box.h"
#include "common/twips.h"
#include "frm_bit.h"
#include "frm_main_environment.h"
#include "iconsearch/preferences.h"
#include "search_animation.h"
#include "spin_buttons.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

namespace seekra {

namespace {

// Twips to pixels through common::twips; with twips / 15, DesignWidth 7920 gives 528 and
// DesignHeight 5460 gives 364.
constexpr int px(int twips) {
    return common::twips(twips);
}

// The label sizes itself to its text, so later controls can be placed from its right edge, as
// txtMax and the fourth label are.
QLabel* label(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// With the default empty sequence the action gets no shortcut.
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

// Controls come first and menus second because connectControls uses pointers from both; the source
// passed in is owned by the window from here on.
frmMain::frmMain(std::unique_ptr<IconSource> source, QWidget* parent)
    : QMainWindow(parent), source_(std::move(source)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vantorel图标搜索器 V1.0 Build 1030 "));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0x80, 0x80, 0xFF)); // 0x00FF8080
    setPalette(background);
    createControls();
    createMenus();
    connectControls();
    // The design size is the outer size, so the borders and caption are taken off to get the size
    // Qt resizes.
    resize(px(DesignWidth) - 2 * common::DialogBorder,
           px(DesignHeight) - 2 * common::DialogBorder - common::CaptionHeight);
}

// The viewer is a child; it goes first, while its destroyed() handler still finds a whole window.
frmMain::~frmMain() {
    delete viewer_;
}

// Geometry here is the fixed design layout in pixels; layoutControls later stretches the widths to
// the window.
void frmMain::createControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);

    fr = new QFrame(client);
    fr->setFrameShape(QFrame::StyledPanel);
    fr->setGeometry(8, 4, 380, 90);
    lblInfo[0] = label(fr, QStringLiteral("文件类型"), 8, 10);
    txtLook = new QLineEdit(QStringLiteral("*.exe"), fr);
    txtLook->setGeometry(76, 7, 290, 22);
    lblInfo[1] = label(fr, QStringLiteral("当前文件夹"), 8, 36);
    txtFolder = new QLineEdit(fr);
    txtFolder->setGeometry(76, 33, 290, 22);
    chkSub = new QCheckBox(QStringLiteral("包含子文件夹"), fr);
    chkSub->move(8, 61);
    chkSub->adjustSize();
    chkSub->setChecked(true);
    Command1 = new QPushButton(QStringLiteral("系统图标库"), fr);
    // Placed just right of the checkbox's text, which adjustSize has measured.
    Command1->setGeometry(chkSub->geometry().right() + 8, 59, 84, 25);
    cmdDir = new QPushButton(QStringLiteral("浏览目录"), fr);
    cmdDir->setGeometry(286, 59, 80, 25);

    frIn = new QFrame(client);
    frIn->setFrameShape(QFrame::StyledPanel);
    frIn->setGeometry(8, 98, 380, 34);
    lblInfo[2] = label(frIn, QStringLiteral("当图标搜索到"), 8, 9);
    txtMax = new QLineEdit(QStringLiteral("500"), frIn);
    txtMax->setGeometry(lblInfo[2]->geometry().right() + 6, 6, 64, 22);
    // The spin buttons are tied to txtMax and start at 500 to match its text; ValidateMax later
    // restores the field from this value.
    udMain = new SpinButtons(txtMax, frIn);
    udMain->setGeometry(txtMax->geometry().right() + 1, 6, 16, 22);
    udMain->setValue(500);
    lblInfo[3] =
        label(frIn, QStringLiteral("个时，保存到内存中"), udMain->geometry().right() + 6, 9);

    picSide = new QWidget(client);
    picSide->setGeometry(390, 4, 116, 128);
    cmdStart = new QPushButton(QStringLiteral("开始搜索"), picSide);
    cmdStart->setGeometry(4, 4, 108, 30);
    cmdStart->setDefault(true);
    cmdStart->setAutoDefault(true);
    anMain = new SearchAnimation(picSide);
    anMain->setGeometry(4, 40, 108, 84);

    lvIcons = new IconListView(client);
    lvIcons->setGeometry(0, 136, 500, 150);
    lblCount = new QLabel(QStringLiteral("0"), client);
    lblCount->hide();

    // A stretch of 1 lets the status text take the whole bar.
    SbMain = new QLabel(this);
    statusBar()->addWidget(SbMain, 1);
    statusBar()->setSizeGripEnabled(true);
}

// Actions are kept in fields so EnableDisable and connectControls can reach them; shortcuts are
// set on the actions themselves.
void frmMain::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件"));
    mnuStart = item(file, QStringLiteral("开始查找"), QKeySequence(Qt::CTRL | Qt::Key_F));
    file->addSeparator();
    tbk = item(file, QStringLiteral("系统图标库"));
    mnuSSfolder = item(file, QStringLiteral("设定默认目录"));
    file->addSeparator();
    mnuSaveAs = item(file, QStringLiteral("另存为"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuBatch = file->addMenu(QStringLiteral("保存选择"));
    mnuSaveSel =
        item(mnuBatch, QStringLiteral("保存选择的图标"), QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuSaveAll = item(mnuBatch, QStringLiteral("保存所有图标"), QKeySequence(Qt::CTRL | Qt::Key_A));
    file->addSeparator();
    mnuExit = item(file, QStringLiteral("退出"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑"));
    mnuCopy = item(edit, QStringLiteral("复制"), QKeySequence(Qt::CTRL | Qt::Key_C));
    edit->addSeparator();
    mnuRem = item(edit, QStringLiteral("反选设置"), QKeySequence(Qt::SHIFT | Qt::Key_Insert));

    QMenu* view = menuBar()->addMenu(QStringLiteral("查看"));
    mnuLarge = item(view, QStringLiteral("普通模式"));
    mnuSmall = item(view, QStringLiteral("列表模式"));
    view->addSeparator();
    mnuDetails = item(view, QStringLiteral("详细模式"));
    view->addSeparator();
    mnuBitmap = item(view, QStringLiteral("增强模式"), QKeySequence(Qt::CTRL | Qt::Key_E));

    QMenu* options = menuBar()->addMenu(QStringLiteral("选项"));
    mnuShowLabel = item(options, QStringLiteral("显示标签"), QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuShowLabel->setCheckable(true);
    mnuShowLabel->setChecked(true);
    options->addSeparator();
    mnuIcLabel = options->addMenu(QStringLiteral("图标标签"));
    mnuIL1 = item(mnuIcLabel, QStringLiteral("排列图标命名"));
    mnuIL2 = item(mnuIcLabel, QStringLiteral("默认图标命名"));
    // Both are made checkable but are not grouped here; mnuIL1 starts checked to match
    // numberedCaptions_ starting true.
    for (QAction* a : {mnuIL1, mnuIL2})
        a->setCheckable(true);
    mnuIL1->setChecked(true);

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助"));
    mnuAbout = item(help, QStringLiteral("关于"), QKeySequence(Qt::CTRL | Qt::Key_F1));
}

// Several controls share one handler: the start button and the start item; two buttons and two
// menu items open the folder chooser.
void frmMain::connectControls() {
    connect(cmdStart, &QPushButton::clicked, this, &frmMain::cmdStartClick);
    connect(mnuStart, &QAction::triggered, this, &frmMain::cmdStartClick);
    for (QPushButton* button : {cmdDir, Command1})
        connect(button, &QPushButton::clicked, this, &frmMain::ChooseFolder);
    for (QAction* action : {tbk, mnuSSfolder})
        connect(action, &QAction::triggered, this, &frmMain::ChooseFolder);
    connect(mnuSaveAs, &QAction::triggered, this, &frmMain::SaveAs);
    connect(mnuSaveSel, &QAction::triggered, this, &frmMain::SaveSelectedIcons);
    connect(mnuSaveAll, &QAction::triggered, this, &frmMain::SaveAllIcons);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuCopy, &QAction::triggered, this, &frmMain::CopyIcon);
    connect(mnuRem, &QAction::triggered, this, &frmMain::InvertSelection);
    connect(mnuLarge, &QAction::triggered, this, [this] { SetView(IconListView::LargeIcons); });
    connect(mnuSmall, &QAction::triggered, this, [this] { SetView(IconListView::List); });
    connect(mnuDetails, &QAction::triggered, this, [this] { SetView(IconListView::Report); });
    connect(mnuBitmap, &QAction::triggered, this, &frmMain::OpenViewer);
    connect(mnuShowLabel, &QAction::triggered, this, &frmMain::toggleShowLabel);
    for (QAction* action : {mnuIL1, mnuIL2})
        connect(action, &QAction::triggered, this, &frmMain::toggleIconLabel);
    connect(mnuAbout, &QAction::triggered, this,
            [this] { common::frmAbout::showModal(common::frmAbout::Variant::Companion, this); });
    connect(lvIcons, &IconListView::itemClicked, this, &frmMain::listItemClicked);
    // The clicked item's number is dropped; OpenViewer works from the list's own state.
    connect(lvIcons, &IconListView::itemDoubleClicked, this, [this](int) { OpenViewer(); });
    connect(txtFolder, &QLineEdit::textChanged, this, [this](const QString& text) {
        setFolderOfList(text); // tried on every change; a half-typed folder is no error yet
    });
    // setPattern keeps the last pattern that parsed, so a half-typed pattern leaves the search
    // pattern unchanged.
    connect(txtLook, &QLineEdit::textChanged, this,
            [this](const QString& text) { setPattern(text); });
    // The filter selects the text on focus-in and runs the field's input check on focus-out.
    for (QLineEdit* field : {txtFolder, txtLook, txtMax}) {
        field->installEventFilter(this);
        // Enter in a field presses the default button, as in a dialog.
        connect(field, &QLineEdit::returnPressed, cmdStart, &QPushButton::click);
    }
    // Re-running the layout decides again whether cmdDir fits beside the checkbox.
    connect(chkSub, &QCheckBox::toggled, this, &frmMain::layoutControls);
}

// The working folder is set first so the field is never empty; LoadPrefs may then overwrite the
// field, whose textChanged handler tries the new folder.
void frmMain::Form_Load() {
    state_.StopRequested = false;
    setFolderOfList(QDir::currentPath());
    txtFolder->setText(dirList_);
    // With no primary screen the window is shown where Qt places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - px(DesignWidth)) / 2,
             area.y() + (area.height() - px(DesignHeight)) / 2);
    }
    // Called before LoadPrefs so the controls are stretched to the window's size before the
    // preferences fill them.
    layoutControls();
    BitLoaded = false;
    LoadPrefs();
    // After the preferences are applied, the commands that need found icons are disabled while the
    // list is empty.
    EnableDisable();
    show();
}

void frmMain::LoadPrefs() {
    // Qualified with the namespace so the free function that reads the preferences is called, not
    // this member again.
    const Preferences p = seekra::LoadPrefs();
    SetView(p.View);
    txtLook->setText(p.Lookin);
    txtFolder->setText(p.Folder);
    txtMax->setText(p.Maximum);
    // Any nonzero Sub value checks the box; SavePrefs writes back only 1 or 0.
    chkSub->setChecked(p.Sub != 0);
}

void frmMain::SavePrefs() {
    Preferences p;
    p.View = lvIcons->view();
    p.Lookin = txtLook->text();
    p.Folder = txtFolder->text();
    p.Maximum = txtMax->text();
    p.Sub = chkSub->isChecked() ? 1 : 0;
    seekra::SavePrefs(p);
}

// The list takes the full width and whatever height is left below its top, never less than 0. The
// frames take the width left after both margins and the side panel, at least 120: a client of 528
// gives 528 - (2 * 8 + 116) = 396. The side panel then sits 100 twips right of the frames.
void frmMain::layoutControls() {
    // The design's rules in twips, applied in pixels.
    const int client = centralWidget()->width();
    lvIcons->setGeometry(0, lvIcons->y(), client,
                         std::max(0, centralWidget()->height() - lvIcons->y()));
    const int frWidth = std::max(120, client - (2 * fr->x() + picSide->width()));
    fr->resize(frWidth, fr->height());
    frIn->resize(frWidth, frIn->height());
    picSide->move(frWidth + fr->x() + px(100), picSide->y());
    // The fields end 100 twips short of the frame's right edge, at least 20 pixels wide, and
    // cmdDir is right-aligned with them.
    const int lookWidth = std::max(20, frWidth - txtLook->x() - px(100));
    txtLook->resize(lookWidth, txtLook->height());
    txtFolder->resize(lookWidth, txtFolder->height());
    cmdDir->move(txtLook->x() + lookWidth - cmdDir->width(), cmdDir->y());
    // Hidden whenever its left edge would reach the checkbox's text.
    cmdDir->setVisible(chkSub->geometry().right() < cmdDir->x());
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutControls();
}

// Closing is always accepted; the viewer is closed before the preferences are written.
void frmMain::closeEvent(QCloseEvent* event) {
    // A search still running unwinds as soon as the events it let run are done.
    state_.StopRequested = true;
    state_.Collecting = false;
    // viewer_ is null when the viewer was never opened.
    if (viewer_) viewer_->close();
    SavePrefs();
    event->accept();
}

// The six commands act on found icons, so they are enabled only while the list has at least one
// item.
void frmMain::EnableDisable() {
    const bool any = lvIcons->count() > 0;
    for (QAction* action : {mnuSaveAll, mnuSaveSel, mnuSaveAs, mnuCopy, mnuRem, mnuBitmap})
        action->setEnabled(any);
}

QString frmMain::statusText() const {
    return SbMain->text();
}

void frmMain::setStatusText(const QString& text) {
    SbMain->setText(text);
}

} // namespace seekra
