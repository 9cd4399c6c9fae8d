/*
 * Shows the builder's twelve slots as icon boxes: four columns by colour depth and three rows by
 * size. The user can open single-image icons into them, delete them from a right-click menu and
 * save the set as one multi-image file. Form_Paint draws the static frames, captions and sunken
 * box edges into client_ once, and paintEvent copies that image while the IconBox children paint
 * previews on top. All file handling lives in IconBuilder. The form mirrors the builder's slots
 * into the boxes after each load or delete and keeps the build item's enabled state in step with
 * canBuild.
 */
#include "editor/builder_ui/frm_mir.h"

#include "common/twips.h"
#include "editor/dialogs/dialog_placement.h"
#include "editor/document/pixmoor.h"
#include "editor/files/common_file_dialog.h"
#include "platform/fonts.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

namespace lumisk {

namespace {

// The window is 329 x 206 pixels outside.
constexpr int OuterWidth = 329;
constexpr int OuterHeight = 206;
constexpr platform::Colour BackColour = 0x0080C0FF;
// A slot's column is slot / 3 and its row is slot % 3. Slot 7, for example, sits at (177, 54) as a
// 32-pixel box, and the rows leave room for boxes of 16, 32 and 48 pixels.
constexpr int ColumnX[] = {19, 98, 177, 256};
constexpr int RowY[] = {29, 54, 95};
constexpr int FrameLeft[] = {8, 87, 166, 245};
constexpr int FrameRight[] = {78, 157, 236, 315};
// These two-pixel strips at y 15 and 16, from inclusive corner points, paint over each frame's
// etched top line where its caption is drawn.
constexpr QRect CaptionStrips[] = {
    QRect(QPoint(15, 15), QPoint(45, 16)), QRect(QPoint(94, 15), QPoint(136, 16)),
    QRect(QPoint(173, 15), QPoint(221, 16)), QRect(QPoint(252, 15), QPoint(304, 16))};
constexpr QPoint CaptionAt[] = {{17, 9}, {96, 9}, {175, 9}, {254, 9}};
const char* const ColumnCaptions[] = {"灰色", "16 色", "256 色", "真彩"};

// Right and bottom are exclusive, so gdiRect(8, 15, 78, 154) is 70 x 139.
QRect gdiRect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

QPoint boxPosition(int slot) {
    return QPoint(ColumnX[slot / 3], RowY[slot % 3]);
}

} // namespace

// The box is square at the slot's icon size, so each preview fits exactly, and it starts as an
// empty ButtonFace square.
IconBox::IconBox(int slot, int side, QWidget* parent) : QWidget(parent), slot_(slot) {
    setObjectName(QStringLiteral("PicIco_%1").arg(slot));
    setFixedSize(side, side);
    setAttribute(Qt::WA_OpaquePaintEvent);
    clear();
}

void IconBox::setPicture(const QImage& picture) {
    picture_ = picture;
    used_ = true;
    update();
}

void IconBox::clear() {
    // Rebuilds the picture at the box's size rather than clearing the old one, since a preview may
    // have replaced it.
    picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(platform::toQRgb(ButtonFace));
    used_ = false;
    update();
}

void IconBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With WA_OpaquePaintEvent set, this fill covers any part the picture leaves bare.
    painter.fillRect(rect(), QColor::fromRgb(platform::toQRgb(ButtonFace)));
    painter.drawImage(0, 0, picture_);
}

void IconBox::mouseReleaseEvent(QMouseEvent* event) {
    // Every button is reported on release; PicIco_MouseUp filters for the right button. The global
    // position is what the popup menu needs.
    emit MouseUp(slot_, event->button(), event->globalPosition().toPoint());
}

FrmMir::FrmMir(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FrmMir"));
    setWindowTitle(QStringLiteral("查看图标资源"));
    // Transparent pixels in previews then match the face of the empty boxes.
    builder_.previewBackground = platform::toQRgb(ButtonFace);

    menuBar = new QMenuBar(this);
    // A non-native bar sits inside the dialog, so its height can be measured and the box area
    // placed below it.
    menuBar->setNativeMenuBar(false);
    mnuFile = menuBar->addMenu(QStringLiteral("文件"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOpen = mnuFile->addAction(QStringLiteral("打开"));
    mnuOpen->setObjectName(QStringLiteral("mnuOpen"));
    mnuOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuBuild = mnuFile->addAction(QStringLiteral("建立"));
    mnuBuild->setObjectName(QStringLiteral("mnuBuild"));
    mnuBuild->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuBuild->setEnabled(false);
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("退出"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    // Shortcuts work while the menu is closed.
    addActions({mnuOpen, mnuBuild, mnuExit});
    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuDelete = mnuPopup->addAction(QStringLiteral("删除"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));

    // 329 and 206 pixels round-trip through twips unchanged. The client area becomes 323 x 181
    // after two 3-pixel borders and the 19-pixel caption.
    const QSize outer(common::twips(OuterWidth * common::TwipsPerPixel),
                      common::twips(OuterHeight * common::TwipsPerPixel));
    const QSize client = common::clientOfFixedDialog(OuterWidth * common::TwipsPerPixel,
                                                     OuterHeight * common::TwipsPerPixel);
    const int bar = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, client.width(), bar);
    MakeFixedDialog(this, owner, QSize(client.width(), client.height()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The boxes sit in the area below the menu bar, in its coordinates.
    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("area"));
    // area_ starts under the menu bar and fills the rest of the client. Box positions and client_
    // pixels both use its coordinates.
    area_->setGeometry(0, bar, client.width(), client.height() - bar);
    area_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // client_ is exactly area_'s size, so paintEvent can copy it to area_->pos() one to one.
    client_ = platform::Surface(client.width(), client.height() - bar, BackColour);
    for (int s = 0; s < BuilderSlots; ++s) {
        PicIco[s] = new IconBox(s, BuilderSlotSize(s), area_);
        PicIco[s]->move(boxPosition(s));
        connect(PicIco[s], &IconBox::MouseUp, this, &FrmMir::PicIco_MouseUp);
    }

    connect(mnuFile, &QMenu::aboutToShow, this, &FrmMir::mnuFile_Opening);
    connect(mnuOpen, &QAction::triggered, this, &FrmMir::mnuOpen_Click);
    connect(mnuBuild, &QAction::triggered, this, &FrmMir::mnuBuild_Click);
    connect(mnuExit, &QAction::triggered, this, &FrmMir::mnuExit_Click);
    connect(mnuDelete, &QAction::triggered, this, &FrmMir::mnuDelete_Click);

    PlaceDialog(this, outer);
    // client_ is drawn once here; paintEvent only copies it.
    Form_Paint();
}

FrmMir::~FrmMir() = default;

void FrmMir::ShowModal(QWidget* owner) {
    // The window and its builder are built afresh on each call, so every session starts with empty
    // slots.
    FrmMir window(owner);
    window.exec();
}

void FrmMir::Form_Paint() {
    client_.Cls();
    // A sunken line under the menu bar; its rectangle reaches one pixel past the surface's right
    // edge.
    client_.DrawEdge(gdiRect(0, 0, client_.width() + 1, 2), platform::BDR_SUNKENOUTER,
                     platform::BF_RECT);
    client_.font = platform::surfaceFont(QStringLiteral("MS Sans Serif"), 8);
    client_.foreColor = platform::Black;
    for (int c = 0; c < 4; ++c) {
        client_.DrawEdge(gdiRect(FrameLeft[c], 15, FrameRight[c], 154), platform::EDGE_ETCHED,
                         platform::BF_RECT);
        client_.FillRect(CaptionStrips[c], ButtonFace);
        client_.TextOut(CaptionAt[c].x(), CaptionAt[c].y(), QString::fromUtf8(ColumnCaptions[c]));
    }
    for (int s = 0; s < BuilderSlots; ++s) {
        const QPoint at = boxPosition(s);
        const int side = BuilderSlotSize(s);
        // Each box gets a sunken edge one pixel outside it. Slot 0 at (19, 29) with side 16 gets
        // the edge from 18,28 to 36,46.
        client_.DrawEdge(gdiRect(at.x() - 1, at.y() - 1, at.x() + side + 1, at.y() + side + 1),
                         platform::BDR_SUNKENOUTER, platform::BF_RECT);
    }
    update();
}

void FrmMir::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The menu bar strip, which client_ does not cover, gets the same back colour.
    painter.fillRect(rect(), QColor::fromRgb(platform::toQRgb(BackColour)));
    painter.drawImage(area_->pos(), client_.image());
}

void FrmMir::showMessage(const QString& text, bool information) {
    platform::MessageRequest request;
    request.text = text;
    request.title = BuilderTitle;
    request.icon =
        information ? platform::MessageIcon::Information : platform::MessageIcon::Warning;
    request.buttons = platform::Buttons::Ok;
    platform::prompter().message(this, request);
}

void FrmMir::updateBuildItem() {
    mnuBuild->setEnabled(builder_.canBuild());
}

void FrmMir::mnuFile_Opening() {
    updateBuildItem();
}

void FrmMir::mnuOpen_Click() {
    // Checked before the file dialog, so the user isn't asked for a file that can't be taken.
    // LoadFile would refuse it anyway.
    if (builder_.full()) {
        showMessage(BuilderFullMessage, true);
        return;
    }
    // A fresh filter index of 1 is used on each open.
    std::int16_t filterIndex = 1;
    const FileDialogResult chosen =
        ShowFileDialog(platform::prompter(), this, FileDialogKind::OpenIcon, filterIndex,
                       [] { QCoreApplication::processEvents(); });
    if (!chosen.chosen()) return;
    const BuilderLoad load = builder_.LoadFile(chosen.FullPath, chosen.FileTitle);
    if (!load.loaded()) {
        // A full builder is told as information, matching the check above; every other refusal is
        // a warning.
        showMessage(load.message, load.outcome == BuilderLoad::Outcome::Full);
        return;
    }
    // Only the filled slot's box changes; an already used slot's picture is replaced.
    PicIco[load.slot]->setPicture(builder_.slot(load.slot).preview);
    // Shortcuts follow the list too, not only the opened menu.
    updateBuildItem();
}

void FrmMir::mnuBuild_Click() {
    if (!builder_.canBuild()) return;
    std::int16_t filterIndex = 1;
    const FileDialogResult chosen =
        ShowFileDialog(platform::prompter(), this, FileDialogKind::SaveIcon, filterIndex,
                       [] { QCoreApplication::processEvents(); });
    if (!chosen.chosen()) return;
    // A successful save is silent; only a failed write is reported, naming the path.
    if (!builder_.WriteTo(chosen.FullPath))
        showMessage(BuilderWriteFailedMessage(chosen.FullPath), false);
}

void FrmMir::mnuExit_Click() {
    close();
}

void FrmMir::PicIco_MouseUp(int slot, Qt::MouseButton button, QPoint globalPos) {
    // Only a right-click on a used box offers deletion. The slot is remembered because popup()
    // returns at once and the delete action runs later.
    if (button != Qt::RightButton || !builder_.slot(slot).used) return;
    DeleteSlot = slot;
    mnuPopup->popup(globalPos);
}

void FrmMir::mnuDelete_Click() {
    // Guards against the action firing before any box was right-clicked.
    if (DeleteSlot < 0) return;
    builder_.Delete(DeleteSlot);
    // The box is cleared along with the slot so the display stays in step with the builder, and
    // the build item follows the new count.
    PicIco[DeleteSlot]->clear();
    updateBuildItem();
}

} // namespace lumisk
