/*
 * Paints every picture at run time with QPainter on transparent pixmaps, so the tool icons, the
 * read-out markers and the window icon need no image files. Tooltips are handed out by tool index.
 * ToolButtonHook records each tool button's focus policy before setting them all to NoFocus, and
 * it puts them back on unhook. Hook and unhook alternate: a repeated call of either does nothing.
 */
#include "editor/shell/tool_buttons.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>

namespace lumisk {

namespace {

// Entries follow the order of the Tool index constants that drawTool switches on, so a button's
// tooltip and picture agree.
const char* const Tooltips[ToolCount] = {
    "选中",   "画笔",   "橡皮擦", "选取",   "填充",     "线条",
    "空矩形", "空圆形", "实矩形", "实圆形", "填充矩形", "填充圆形",
};

const QColor Ink(0x10, 0x10, 0x40);
const QColor Tint(0x80, 0x80, 0xFF);

QPixmap blank(QSize size) {
    // A new QPixmap's contents are undefined, so it is cleared to transparent before any drawing.
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    return picture;
}

void drawTool(QPainter& p, int index) {
    // Every tool is drawn in a 24 x 20 picture. The shape tools share this 18 x 12 box at (3, 4)
    // and differ only in outline, ellipse and brush.
    const QRect box(3, 4, 18, 12);
    p.setPen(QPen(Ink, 1));
    switch (index) {
    case ToolSelect: // selection: a dashed box
        p.setPen(QPen(Ink, 1, Qt::DashLine));
        p.drawRect(box);
        break;
    case ToolPencil:
        p.setPen(QPen(Ink, 2));
        p.drawLine(5, 17, 18, 4);
        p.setPen(QPen(QColor(0xFF, 0xD0, 0x40), 2));
        p.drawLine(7, 15, 16, 6);
        break;
    case ToolEraser:
        p.setBrush(Qt::white);
        p.drawRect(5, 7, 14, 8);
        p.setBrush(Tint);
        p.drawRect(5, 7, 5, 8);
        break;
    case ToolPicker: // colour picker: a dropper
        p.setPen(QPen(Ink, 2));
        p.drawLine(6, 17, 14, 9);
        p.setBrush(Ink);
        p.drawEllipse(QPoint(17, 6), 3, 3);
        break;
    case ToolFill: { // fill: a tilted bucket with a drop
        QPainterPath bucket;
        bucket.moveTo(5, 9);
        bucket.lineTo(12, 3);
        bucket.lineTo(18, 10);
        bucket.lineTo(11, 16);
        bucket.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(bucket);
        p.setBrush(Tint);
        p.drawEllipse(QPoint(19, 15), 2, 2);
        break;
    }
    case ToolLine:
        p.setPen(QPen(Ink, 2));
        p.drawLine(4, 16, 20, 4);
        break;
    case ToolRectangle:
        p.drawRect(box);
        break;
    case ToolEllipse:
        p.drawEllipse(box);
        break;
    case ToolSolidRectangle:
        p.setBrush(Ink);
        p.drawRect(box);
        break;
    case ToolSolidEllipse:
        p.setBrush(Ink);
        p.drawEllipse(box);
        break;
    case ToolFilledRectangle:
        p.setBrush(Tint);
        p.drawRect(box);
        break;
    case ToolFilledEllipse:
        p.setBrush(Tint);
        p.drawEllipse(box);
        break;
    // An unknown index draws nothing, which leaves a blank icon.
    default:
        break;
    }
}

} // namespace

QString ToolTooltip(int index) {
    // An index out of range gives an empty tooltip instead of reading outside the table.
    if (index < 0 || index >= ToolCount) return {};
    return QString::fromUtf8(Tooltips[index]);
}

QIcon ToolButtonIcon(int index) {
    QPixmap picture = blank(QSize(24, 20));
    QPainter p(&picture);
    drawTool(p, index);
    return QIcon(picture);
}

QPixmap PositionMarkerPicture() {
    QPixmap picture = blank(QSize(13, 13));
    QPainter p(&picture);
    p.setPen(Ink);
    p.drawLine(6, 0, 6, 12);
    p.drawLine(0, 6, 12, 6);
    // With a 1-pixel pen the square covers 3..9, so it is centred on the cross at 6 like the two
    // lines.
    p.drawRect(3, 3, 6, 6);
    return picture;
}

QPixmap SizeMarkerPicture() {
    QPixmap picture = blank(QSize(13, 13));
    QPainter p(&picture);
    p.setPen(Ink);
    // A diagonal runs from lower left to upper right, with two short strokes at each end forming
    // arrowheads.
    p.drawLine(1, 11, 11, 1);
    p.drawLine(1, 11, 1, 7);
    p.drawLine(1, 11, 5, 11);
    p.drawLine(11, 1, 7, 1);
    p.drawLine(11, 1, 11, 5);
    return picture;
}

QIcon EditorIcon() {
    // A 32-pixel icon on its enlarged grid: the blue frame of the window around a bright cell.
    QPixmap picture = blank(QSize(32, 32));
    QPainter p(&picture);
    p.fillRect(2, 2, 28, 28, Tint);
    p.fillRect(8, 8, 16, 16, Qt::white);
    p.fillRect(12, 12, 8, 8, QColor(0xFF, 0xD0, 0x40));
    p.setPen(Ink);
    p.drawRect(2, 2, 27, 27);
    return QIcon(picture);
}

void ToolButtonHook::HookToolButtons(const std::array<QAbstractButton*, ToolCount>& buttons) {
    // A second hook would overwrite the saved policies with NoFocus, so it is ignored.
    if (hooked_) return;
    buttons_ = buttons;
    for (int i = 0; i < ToolCount; ++i) {
        // Missing buttons are skipped here and again on unhook.
        if (!buttons_[i]) continue;
        previous_[i] = int(buttons_[i]->focusPolicy());
        buttons_[i]->setFocusPolicy(Qt::NoFocus);
    }
    hooked_ = true;
}

void ToolButtonHook::UnhookToolButtons() {
    // The stored pointers are used as they are, so the buttons must still exist when this runs.
    if (!hooked_) return;
    for (int i = 0; i < ToolCount; ++i)
        if (buttons_[i]) buttons_[i]->setFocusPolicy(Qt::FocusPolicy(previous_[i]));
    hooked_ = false;
}

} // namespace lumisk
