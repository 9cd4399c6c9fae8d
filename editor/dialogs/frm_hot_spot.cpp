/*
 * Builds the hot-spot dialog: a copy of the canvas as shown, two boxed read-outs of the chosen
 * cell, a cross-hair with a live position read-out, and OK and Cancel buttons. The dialog draws
 * its own captions and sunken frames into client_, which paintEvent copies to the window, and
 * Form_Paint rebuilds that surface after each pointer move. A left click records ChosenX and
 * ChosenY, OK writes them to the document, and DialogCancelled stays true on every other way out.
 */
#include "frm_hot_spot.h"

#include "common/twips.h"
#include "dialog_placement.h"
#include "platform/fonts.h"
#include "platform/numbers.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace lumisk {

namespace {

constexpr int OuterWidthTwips = 6195;
constexpr int OuterHeightTwips = 7410;
constexpr platform::Colour BackColour = 0x00FF8080;

// Client pixels. The canvas copy sits below the caption line with the same 3-pixel sunken
// frame as the canvas of the main window.
constexpr QPoint PicCursorPosition{11, 36};
constexpr QPoint ImgXYPosition{302, 9};
// A QRect made from two corners includes both, so the box is 80 by 17 pixels.
constexpr QRect ReadoutBox{QPoint(318, 9), QPoint(397, 25)}; // both corners filled
constexpr QPoint ReadoutText{335, 12};

// Takes right and bottom as one past the last pixel; gdiRect(10, 20, 30, 25) is 20 wide and 5
// high.
QRect gdiRect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

// A small cross-hair that marks the live position, drawn rather than shipped as a picture.
QPixmap crossHair() {
    // A 14 x 14 square on the button face colour: a black cross along row and column 6 from 1 to
    // 12, and a dark blue square outline on rows and columns 3 and 9.
    QImage picture(14, 14, QImage::Format_RGB32);
    picture.fill(platform::toQRgb(ButtonFace));
    for (int i = 1; i < 13; ++i) {
        picture.setPixel(i, 6, qRgb(0, 0, 0));
        picture.setPixel(6, i, qRgb(0, 0, 0));
    }
    for (int i = 3; i < 10; ++i) {
        picture.setPixel(i, 3, qRgb(0, 0, 0x80));
        picture.setPixel(i, 9, qRgb(0, 0, 0x80));
        picture.setPixel(3, i, qRgb(0, 0, 0x80));
        picture.setPixel(9, i, qRgb(0, 0, 0x80));
    }
    return QPixmap::fromImage(picture);
}

const QString HotXCaption = QStringLiteral("横坐标 X:");
const QString HotYCaption = QStringLiteral("纵坐标 Y:");
constexpr int CaptionLeft = 8;
constexpr int ReadoutWidth = 20;
// Room between a caption and its read-out, and between the first read-out and the next caption.
constexpr int CaptionGap = 5;
constexpr int PairGap = 12;

// Where the two captions and read-outs go: each read-out clear of its caption's text as the
// window's font draws it.
struct ReadoutRow {
    int hotXCaption, hotX, hotYCaption, hotY;
};

// Only TextWidth is used, so a 1 x 1 surface is enough; the font matches the one Form_Paint draws
// with. Example: a caption measuring 50 pixels gives hotX 8 + 50 + 5 = 63 and hotYCaption 63 + 20
// + 12 = 95.
ReadoutRow readoutRow() {
    platform::Surface measure(1, 1, platform::White);
    measure.font = platform::surfaceFont(QStringLiteral("MS Sans Serif"), 8);
    ReadoutRow row{};
    row.hotXCaption = CaptionLeft;
    row.hotX = row.hotXCaption + measure.TextWidth(HotXCaption) + CaptionGap;
    row.hotYCaption = row.hotX + ReadoutWidth + PairGap;
    row.hotY = row.hotYCaption + measure.TextWidth(HotYCaption) + CaptionGap;
    return row;
}

// Each label starts as "00" at y 8 and is 18 high, which puts it around the captions drawn at y
// 11.
QLabel* hotLabel(QWidget* parent, const char* name, int left) {
    auto* label = new QLabel(QStringLiteral("00"), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(left, 8, ReadoutWidth, 18);
    label->setFont(platform::surfaceFont(QStringLiteral("MS Sans Serif"), 8));
    return label;
}

} // namespace

// Sized exactly to the picture, so event positions are picture pixels. Mouse tracking delivers
// moves even while no button is held.
HotSpotPicture::HotSpotPicture(const platform::Surface& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setObjectName(QStringLiteral("PicCursor"));
    setMouseTracking(true);
    // paintEvent covers the whole widget with the picture, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(picture_.width(), picture_.height());
}

void HotSpotPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_.image());
}

void HotSpotPicture::mouseMoveEvent(QMouseEvent* event) {
    // The positions are passed unrounded; the dialog rounds them.
    emit MouseMove(event->position().x(), event->position().y());
}

void HotSpotPicture::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(event->button(), event->position().x(), event->position().y());
}

FrmHotSpot::FrmHotSpot(EditorDocument& doc, QWidget* owner) : QDialog(owner), doc_(doc) {
    setObjectName(QStringLiteral("FrmHotSpot"));
    setWindowTitle(QStringLiteral("选择保存区域"));
    const QSize client = common::clientOfFixedDialog(OuterWidthTwips, OuterHeightTwips);
    MakeFixedDialog(this, owner, client);
    setAttribute(Qt::WA_OpaquePaintEvent);
    client_ = platform::Surface(client.width(), client.height(), BackColour);

    // The load: a copy of the canvas as it is now, hot spot (0, 0), not confirmed.
    platform::Surface canvas;
    // Because the grid is included, a cell sits at x / CellSize in this picture just as on the
    // canvas.
    canvas.setImage(doc_.PicMain.displayImage()); // what the canvas shows, grid included
    PicCursor = new HotSpotPicture(canvas, this);
    PicCursor->move(PicCursorPosition);
    const ReadoutRow row = readoutRow();
    LblHotX = hotLabel(this, "LblHotX", row.hotX);
    LblHotY = hotLabel(this, "LblHotY", row.hotY);
    ImgXY = new QLabel(this);
    ImgXY->setObjectName(QStringLiteral("ImgXY"));
    ImgXY->setPixmap(crossHair());
    ImgXY->setGeometry(QRect(ImgXYPosition, QSize(14, 14)));

    // The buttons sit 11 pixels below the picture, with OK 8 pixels left of Cancel and Cancel 10
    // pixels from the right edge.
    const int buttonTop = PicCursorPosition.y() + PicCursor->height() + 11;
    CmdOk = new QPushButton(QStringLiteral("确定"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setGeometry(client.width() - 10 - 2 * 80 - 8, buttonTop, 80, 25);
    CmdCancel = new QPushButton(QStringLiteral("取消"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setGeometry(client.width() - 10 - 80, buttonTop, 80, 25);

    connect(CmdOk, &QPushButton::clicked, this, &FrmHotSpot::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmHotSpot::CmdCancel_Click);
    connect(PicCursor, &HotSpotPicture::MouseMove, this, &FrmHotSpot::PicCursor_MouseMove);
    connect(PicCursor, &HotSpotPicture::MouseDown, this, &FrmHotSpot::PicCursor_MouseDown);

    // This is set before exec, so closing with Escape or the window's close button leaves it true;
    // only CmdOk_Click clears it.
    doc_.DialogCancelled = true;
    PlaceDialog(this, QSize(common::twips(OuterWidthTwips), common::twips(OuterHeightTwips)));
    // This fills client_ before the first paint.
    Form_Paint();
}

FrmHotSpot::~FrmHotSpot() = default;

void FrmHotSpot::Choose(EditorDocument& doc, QWidget* owner) {
    FrmHotSpot dialog(doc, owner);
    dialog.exec();
}

void FrmHotSpot::Form_Paint() {
    client_.Cls();
    client_.font = platform::surfaceFont(QStringLiteral("MS Sans Serif"), 8);
    client_.foreColor = platform::Black;
    const ReadoutRow row = readoutRow();
    client_.TextOut(row.hotXCaption, 11, HotXCaption);
    client_.TextOut(row.hotYCaption, 11, HotYCaption);
    const QPoint pic = PicCursorPosition;
    // The frame lies 3 pixels outside the picture on every side.
    client_.DrawEdge(gdiRect(pic.x() - 3, pic.y() - 3, pic.x() + PicCursor->width() + 3,
                             pic.y() + PicCursor->height() + 3),
                     platform::BDR_SUNKENOUTER, platform::BF_RECT);
    const QPoint img = ImgXYPosition;
    // The frame runs from (300, 7) to one pixel past the read-out box's far corner, enclosing both
    // the cross-hair and the box.
    client_.DrawEdge(gdiRect(img.x() - 2, img.y() - 2, img.x() + 96, img.y() + 17),
                     platform::BDR_SUNKENOUTER, platform::BF_RECT);
    // Until the first move the box is left unfilled.
    if (!Readout.isEmpty()) {
        client_.FillRect(ReadoutBox, ButtonFace);
        client_.TextOut(ReadoutText.x(), ReadoutText.y(), Readout);
    }
    // Schedules paintEvent to copy the new client_ to the window.
    update();
}

void FrmHotSpot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, client_.image());
}

void FrmHotSpot::PicCursor_MouseMove(double x, double y) {
    // Example: with CellSize 12, x 100.6 rounds to 101 and 101 / 12 gives column 8. The clamp
    // keeps the read-out within 0..PixelMax at the picture's far edge.
    const int column =
        std::clamp(platform::RoundHalfEven(x) / doc_.CellSize, 0, int(doc_.PixelMax));
    const int row = std::clamp(platform::RoundHalfEven(y) / doc_.CellSize, 0, int(doc_.PixelMax));
    Readout = platform::Format(column, QStringLiteral("00")) + QStringLiteral(", ") +
              platform::Format(row, QStringLiteral("00"));
    Form_Paint();
}

void FrmHotSpot::PicCursor_MouseDown(Qt::MouseButton button, double x, double y) {
    if (button != Qt::LeftButton) return;
    // Only the upper limit is applied here; presses arrive from inside the picture.
    ChosenX = std::min(platform::RoundHalfEven(x) / doc_.CellSize, int(doc_.PixelMax));
    ChosenY = std::min(platform::RoundHalfEven(y) / doc_.CellSize, int(doc_.PixelMax));
    LblHotX->setText(platform::Format(ChosenX, QStringLiteral("00")));
    LblHotY->setText(platform::Format(ChosenY, QStringLiteral("00")));
}

void FrmHotSpot::CmdOk_Click() {
    // Without any click these are still 0, so OK stores the hot spot (0, 0).
    doc_.HotSpotX = std::int16_t(ChosenX);
    doc_.HotSpotY = std::int16_t(ChosenY);
    doc_.DialogCancelled = false;
    accept();
}

void FrmHotSpot::CmdCancel_Click() {
    // DialogCancelled keeps the true value set in the constructor.
    reject();
}

} // namespace lumisk
