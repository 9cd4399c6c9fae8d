/*
 * Builds the modal image chooser: a prompt, a list with one line per image and its bit count as
 * item data, and OK and Cancel buttons. OK or a double-click fills Chosen from the current line,
 * and Cancel resets it to zeros. Choose returns whatever Chosen holds after exec, so closing by
 * other means leaves it at its default.
 */
#include "frm_multi_icon_dialog.h"

#include "common/twips.h"
#include "dialog_placement.h"
#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/numbers.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lumisk {

namespace {

constexpr int OuterWidthTwips = 3165;
constexpr int OuterHeightTwips = 3195;
constexpr platform::Colour BackColour = 0x0080C0FF;

} // namespace

FrmMultiIconDialog::FrmMultiIconDialog(const QStringList& lines, const std::vector<int>& itemData,
                                       QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("FrmMultiIconDialog"));
    setWindowTitle(QStringLiteral("选择图标资源"));
    const QSize client = common::clientOfFixedDialog(OuterWidthTwips, OuterHeightTwips);
    MakeFixedDialog(this, owner, client);
    QPalette colours = palette();
    // The background is set through the palette, and autoFill makes Qt paint it.
    colours.setColor(QPalette::Window, QColor::fromRgb(platform::toQRgb(BackColour)));
    setPalette(colours);
    setAutoFillBackground(true);

    const int margin = 8;
    const int width = client.width() - 2 * margin;
    Lbl = new QLabel(QStringLiteral("这个图标可以选择各种像素显示。 请选择一个您想要的，并确定！"),
                     this);
    Lbl->setObjectName(QStringLiteral("Lbl"));
    Lbl->setWordWrap(true);
    Lbl->setGeometry(margin, 6, width, 34);

    LstIcons = new QListWidget(this);
    LstIcons->setObjectName(QStringLiteral("LstIcons"));
    LstIcons->setFont(platform::surfaceFont(QStringLiteral("Courier New"), 9));
    // The list leaves 44 pixels above for the prompt and 42 below for the buttons.
    LstIcons->setGeometry(margin, 44, width, client.height() - 44 - 42);
    for (int i = 0; i < lines.size(); ++i) {
        auto* item = new QListWidgetItem(lines[i], LstIcons);
        // Lines without a matching itemData entry get bit count 0.
        item->setData(Qt::UserRole, i < int(itemData.size()) ? itemData[size_t(i)] : 0);
    }
    // The first row is preselected, so OK without a click picks the first image.
    if (LstIcons->count() > 0) LstIcons->setCurrentRow(0);

    const int buttonTop = client.height() - 33;
    CmdOk = new QPushButton(QStringLiteral("确定"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setGeometry(margin + 8, buttonTop, 80, 25);
    // Enter in the dialog presses OK.
    CmdOk->setDefault(true);
    CmdCancel = new QPushButton(QStringLiteral("取消"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setGeometry(client.width() - margin - 8 - 80, buttonTop, 80, 25);

    connect(CmdOk, &QPushButton::clicked, this, &FrmMultiIconDialog::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmMultiIconDialog::CmdCancel_Click);
    connect(LstIcons, &QListWidget::itemDoubleClicked, this,
            &FrmMultiIconDialog::LstIcons_DblClick);

    PlaceDialog(this, QSize(common::twips(OuterWidthTwips), common::twips(OuterHeightTwips)));
}

MultiIconChoice FrmMultiIconDialog::Choose(const QStringList& lines,
                                           const std::vector<int>& itemData, QWidget* owner) {
    FrmMultiIconDialog dialog(lines, itemData, owner);
    dialog.exec();
    return dialog.Chosen;
}

void FrmMultiIconDialog::CmdOk_Click() {
    QListWidgetItem* item = LstIcons->currentItem();
    // With an empty list there is no current item, so Chosen stays unchanged and the dialog still
    // accepts.
    if (item) {
        // The size is read back from the line itself: its first number, and the number after
        // its first "x".
        const QString line = item->text();
        Chosen.index = LstIcons->row(item);
        Chosen.bitCount = item->data(Qt::UserRole).toInt();
        // For "32 x 32 ... 256 Color" the width comes from the start of the line and the height
        // from the text after the first lowercase x; a line without an x gives height 0.
        Chosen.width = platform::Val(line);
        const qsizetype x = line.indexOf(u'x');
        Chosen.height = x >= 0 ? platform::Val(line.mid(x + 1)) : 0;
    }
    accept();
}

void FrmMultiIconDialog::CmdCancel_Click() {
    // A width of 0 is how callers recognise a cancel.
    Chosen = MultiIconChoice{};
    reject();
}

void FrmMultiIconDialog::LstIcons_DblClick(QListWidgetItem* item) {
    // The clicked item is made current first, so CmdOk_Click reads that line.
    if (item) LstIcons->setCurrentItem(item);
    CmdOk_Click();
}

} // namespace lumisk
