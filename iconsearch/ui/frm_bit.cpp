/*
 * Shows one of the owner's collected images at a time, stretched to the img label, with the owner
 * list's text in the status bar. Positions are 1-based and wrap at both ends; the menus, Space and
 * Backspace move between them. Copy and Save act on the shown image. The window's size is saved in
 * twips on close and restored on load. The "always on top" state is applied by re-setting the
 * window flag and showing again.
 */
#include "frm_bit.h"

#include "common/twips.h"
#include "frm_main.h"
#include "iconsearch/preferences.h"
#include "platform/clipboard.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <algorithm>

namespace seekra {

namespace {

QAction* item(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

// The smallest window the desktop lets a user make of it: the menus and a strip of picture.
constexpr QSize SmallestSize(120, 60);

} // namespace

frmBit::frmBit(frmMain& owner) : QMainWindow(&owner, Qt::Window), owner_(owner) {
    setObjectName(QStringLiteral("frmBit"));
    setWindowTitle(QStringLiteral("高级查看模式"));
    // The viewer appears without taking focus from the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumSize(SmallestSize);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    img = new QLabel(client);
    // Scaled contents stretch the 32 x 32 picture to whatever size the label has.
    img->setScaledContents(true);
    img->setGeometry(2, 9, 324, 206);
    picMain = new QLabel(client);
    picMain->hide();
    sbMain = new QLabel(this);
    statusBar()->addWidget(sbMain, 1);

    QMenu* file = menuBar()->addMenu(QStringLiteral("文件"));
    mnuSave = item(file, QStringLiteral("保存图标"), QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    mnuExit = item(file, QStringLiteral("退出"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑"));
    mnuCopy = item(edit, QStringLiteral("复制"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QMenu* view = menuBar()->addMenu(QStringLiteral("查看"));
    mnuNext = item(view, QStringLiteral("下一个图标（按空格继续）"));
    mnuPrevious = item(view, QStringLiteral("上一个图标"));
    view->addSeparator();
    mnuFirst = item(view, QStringLiteral("第一个图标"));
    mnuLast = item(view, QStringLiteral("最后一个图标"));
    QMenu* options = menuBar()->addMenu(QStringLiteral("选项"));
    mnuOnTop = item(options, QStringLiteral("总在最上面"), QKeySequence(Qt::CTRL | Qt::Key_K));
    mnuOnTop->setCheckable(true);
    // The item starts checked, so the first Form_Load puts the window on top.
    mnuOnTop->setChecked(true);

    connect(mnuSave, &QAction::triggered, this, &frmBit::save);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuCopy, &QAction::triggered, this, &frmBit::copy);
    connect(mnuNext, &QAction::triggered, this, &frmBit::next);
    connect(mnuPrevious, &QAction::triggered, this, &frmBit::previous);
    connect(mnuFirst, &QAction::triggered, this, &frmBit::first);
    connect(mnuLast, &QAction::triggered, this, &frmBit::last);
    connect(mnuOnTop, &QAction::triggered, this, &frmBit::toggleOnTop);
}

void frmBit::Form_Load() {
    owner_.BitLoaded = true;
    // The stored size is applied only before the first showing, so reloading a visible viewer
    // keeps its current size. It is divided by TwipsPerPixel and never goes below SmallestSize.
    if (!isVisible()) {
        const ViewerSize size = LoadViewerSize();
        resize(std::max(SmallestSize.width(), size.Width / common::TwipsPerPixel),
               std::max(SmallestSize.height(), size.Height / common::TwipsPerPixel));
    }
    applyOnTop();
}

int frmBit::imageCount() const {
    return owner_.images().count();
}

void frmBit::showImage(int i) {
    // Positions outside 1..count are ignored. With an empty list, next() asks for 1 and nothing
    // changes.
    if (i < 1 || i > imageCount()) return;
    position_ = i;
    const ImageEntry& image = owner_.images().image(i);
    img->setPixmap(QPixmap::fromImage(image.picture));
    // The owner list's text is used only when it has that many items; otherwise it is empty.
    const QString itemText = i <= owner_.lvIcons->count() ? owner_.lvIcons->text(i) : QString();
    sbMain->setText(ViewerStatus(itemText, image.key));
}

void frmBit::next() {
    // The position wraps: with 5 images, 5 goes to 1 here, and previous() takes 1 to 5.
    showImage(position_ >= imageCount() ? 1 : position_ + 1);
}

void frmBit::previous() {
    showImage(position_ <= 1 ? imageCount() : position_ - 1);
}

void frmBit::first() {
    showImage(1);
}

void frmBit::last() {
    showImage(imageCount());
}

void frmBit::copy() {
    // Nothing happens when no valid image is shown, for example after the list shrank.
    if (position_ < 1 || position_ > imageCount()) return;
    platform::clipboard::clear();
    platform::clipboard::setBitmap(owner_.images().image(position_).picture);
}

void frmBit::save() {
    if (position_ < 1 || position_ > imageCount()) return;
    SaveIconAs(this, owner_.images().image(position_).picture);
}

QString frmBit::statusText() const {
    return sbMain->text();
}

void frmBit::toggleOnTop() {
    // triggered arrives after the check has already flipped, so applyOnTop reads the new state.
    applyOnTop(); // the menu item has already inverted its check
}

void frmBit::applyOnTop() {
    const bool onTop = mnuOnTop->isChecked();
    // The flag is set only when it differs, and show() follows because setting it hides the
    // window. show() also gives the window its first showing.
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) != onTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop); // this hides the window
    show();
}

void frmBit::keyPressEvent(QKeyEvent* event) {
    // Space and Backspace step through the images; every other key goes to the base handler.
    if (event->key() == Qt::Key_Space)
        next();
    else if (event->key() == Qt::Key_Backspace)
        previous();
    else
        QMainWindow::keyPressEvent(event);
}

void frmBit::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The title reports the label's current size in pixels, which is the size at which the icon is
    // drawn.
    setWindowTitle(QStringLiteral("高级查看模式 - [图标高=") + QString::number(img->height()) +
                   QStringLiteral(", 图标宽=") + QString::number(img->width()) +
                   QStringLiteral("]"));
}

void frmBit::closeEvent(QCloseEvent* event) {
    // The size is stored in twips, the unit LoadViewerSize divides back into pixels. The order is
    // Height, then Width, as in ViewerSize.
    SaveViewerSize({height() * common::TwipsPerPixel, width() * common::TwipsPerPixel});
    // The owner is told the viewer closed before the close is accepted.
    owner_.viewerClosed();
    event->accept();
}

} // namespace seekra
