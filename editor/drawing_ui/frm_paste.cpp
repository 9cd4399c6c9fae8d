/*
 * Builds the fixed-size paste dialog in code and records its answer in ModPaste::PasteChoice. The
 * constructor sets the choice to cancelled. Only CmdOk_Click, reached by the OK button or Esc,
 * writes a shrink choice from the checked radio button. Cancel and the close box leave the choice
 * cancelled. Choose runs the dialog modally on the stack, so the caller reads PasteChoice once it
 * returns.
 */
#include "frm_paste.h"

#include "common/twips.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace lumisk {

namespace {

// The window's outer size in pixels; Qt sizes the client area inside the frame and caption.
constexpr QSize OuterSize{207, 154};
// The client area is the outer size less a border on each side and, in height, less the caption as
// well.
constexpr QSize ClientSize{OuterSize.width() - 2 * common::DialogBorder,
                           OuterSize.height() - 2 * common::DialogBorder - common::CaptionHeight};

// Centred across the screen with a third of the free height above.
void place(QWidget* dialog) {
    // Without a screen of its own the dialog takes the primary one; with no screen at all it keeps
    // Qt's placement.
    QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // Example on a 1920 x 1080 screen at the origin: x = (1920 - 207) / 2 = 856, y = (1080 - 154)
    // / 3 = 308.
    dialog->move(area.x() + (area.width() - OuterSize.width()) / 2,
                 area.y() + (area.height() - OuterSize.height()) / 3);
}

} // namespace

FrmPaste::FrmPaste(ModPaste& paste, QWidget* owner) : QDialog(owner), paste_(paste) {
    setObjectName(QStringLiteral("FrmPaste"));
    setWindowTitle(QStringLiteral("粘贴方式"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    if (owner) setWindowIcon(owner->window()->windowIcon());

    LblMessage = new QLabel(QStringLiteral("剪贴板的图片文件太大."), this);
    LblMessage->setObjectName(QStringLiteral("LblMessage"));
    LblMessage->setGeometry(8, 6, ClientSize.width() - 16, 16);

    FraChoice = new QGroupBox(QStringLiteral("请选择一个方式"), this);
    FraChoice->setObjectName(QStringLiteral("FraChoice"));
    FraChoice->setGeometry(8, 24, ClientSize.width() - 16, 64);
    OptPaste[0] = new QRadioButton(QStringLiteral("缩小覆盖"), FraChoice);
    OptPaste[1] = new QRadioButton(QStringLiteral("缩小覆盖（保持外形）"), FraChoice);
    for (int i = 0; i < 2; ++i) {
        OptPaste[i]->setObjectName(QStringLiteral("OptPaste_%1").arg(i));
        OptPaste[i]->setGeometry(10, 20 + 20 * i, FraChoice->width() - 16, 18);
    }
    // The first option is checked, so confirming without a change gives PasteShrink.
    OptPaste[0]->setChecked(true);

    CmdCancel = new QPushButton(QStringLiteral("取消"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setGeometry(8, 96, 88, 25);
    CmdOk = new QPushButton(QStringLiteral("确定"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setGeometry(ClientSize.width() - 8 - 88, 96, 88, 25);
    CmdOk->setDefault(true);

    connect(CmdOk, &QPushButton::clicked, this, &FrmPaste::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmPaste::CmdCancel_Click);

    // Opening the dialog is already an answer: cancelled, until the user confirms.
    paste_.PasteChoice = PasteCancelled;
    place(this);
}

void FrmPaste::Choose(ModPaste& paste, QWidget* owner) {
    FrmPaste dialog(paste, owner);
    dialog.exec();
}

void FrmPaste::CmdOk_Click() {
    paste_.PasteChoice = std::int16_t(OptPaste[0]->isChecked() ? PasteShrink : PasteKeepShape);
    accept();
}

void FrmPaste::CmdCancel_Click() {
    reject();
}

void FrmPaste::keyPressEvent(QKeyEvent* event) {
    // Only a plain Esc confirms. Other keys, and Esc with modifiers, go to QDialog's own handling,
    // where Esc would reject instead.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CmdOk_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace lumisk
