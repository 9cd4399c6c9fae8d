/*
 * Builds the about dialog from fixed twips coordinates in two variants. The editor variant adds
 * version labels, a large tinted year label and an update button; the companion variant shows only
 * its product line. The white background comes from the palette, and setBackground replaces it
 * while keeping the divider white. showModal runs a stack-owned dialog until it closes.
 * showModeless returns a heap dialog that deletes itself on close, so the returned pointer is
 * valid only while the window is open.
 */
#include "common/about_box.h"

#include "common/twips.h"
#include "platform/fonts.h"
#include "platform/shell.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// Resources compiled into a static library must be registered by hand.
static void registerCommonResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this file-scope wrapper. Without
    // registration the banner path would load a null pixmap.
    Q_INIT_RESOURCE(common);
}

namespace common {

namespace {

const char* const EditorCaption = "关于Vantorel图标工作室";
const char* const CompanionCaption = "关于Vantorel图标工作室专业版";
const char* const EditorProductLine = "Vantorel图标工作室专业版 图标编辑器";
const char* const CompanionProductLine = "Vantorel图标工作室专业版 插件/组件";

// The geometry is in plain pixels relative to the parent group box, unlike the twipsRect positions
// used for the dialog's own children.
QLabel* labelIn(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

} // namespace

frmAbout::frmAbout(Variant variant, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      variant_(variant) {
    // Runs before the banner pixmap is loaded below, which depends on the resource being
    // registered.
    registerCommonResources();
    const bool editor = variant == Variant::Editor;
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf8(editor ? EditorCaption : CompanionCaption));
    // 5730 x 4920 twips is the outer size, 382 x 328 pixels. Removing two 3-pixel borders and the
    // 19-pixel caption gives a client area of 376 x 303.
    setFixedSize(clientOfFixedDialog(5730, 4920));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Picture1 = new QLabel(this);
    QPixmap banner(QStringLiteral(":/common/banner.png"));
    Picture1->setPixmap(banner);
    // The label is sized to the banner, so a banner that fails to load leaves a 0 x 0 label.
    Picture1->setGeometry(0, 0, banner.width(), banner.height());

    Frame1 = new QGroupBox(QStringLiteral("关于软件"), this);
    // For example, 120, 1200, 5415, 1455 twips become the pixel rectangle 8, 80, 361 x 97.
    Frame1->setGeometry(twipsRect(120, 1200, 5415, 1455));
    Label1 = labelIn(Frame1, QString::fromUtf8(editor ? EditorProductLine : CompanionProductLine),
                     QRect(12, 20, 300, 18));
    if (editor) {
        Label2 = labelIn(Frame1, QStringLiteral("软件版本 Version 2004  Build 0910"),
                         QRect(12, 44, 220, 18));
        Label10 = labelIn(Frame1, QStringLiteral("2004"), QRect(228, 30, 126, 60));
        QFont big(platform::mapFaceName(QStringLiteral("Tahoma")));
        big.setPointSize(36);
        Label10->setFont(big);
        QPalette tint = Label10->palette();
        tint.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0xFF)); // 0x00FF8080
        Label10->setPalette(tint);
    }

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1_0"));
    // twips(105) = 7 and twips(5654) = 377, since remainder 14 rounds up. This gives a 2-pixel
    // strip 370 wide at y 183, one pixel above the rounded 2760 twips, filled white through
    // autofill.
    Line1->setGeometry(twips(105), twips(2760) - 1, twips(5654) - twips(105), 2);
    Line1->setAutoFillBackground(true);
    Line1->setPalette(white);

    // The team frame is ours to fill; it stays empty rather than name anyone.
    Frame2 = new QGroupBox(QStringLiteral("开发团队"), this);
    Frame2->setGeometry(twipsRect(120, 2880, 3855, 1575));

    cmdOK = new QPushButton(QStringLiteral("确定"), this);
    cmdOK->setGeometry(twipsRect(4125, 4080, 1500, 345));
    // As the default button, OK is the one Enter triggers.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    if (editor) {
        Command1 = new QPushButton(QStringLiteral("在线更新"), this);
        Command1->setGeometry(twipsRect(4125, 3120, 1500, 375));
        // Without this, the update button would become the default when focused, and Enter would
        // start an update instead of closing.
        Command1->setAutoDefault(false);
        connect(Command1, &QPushButton::clicked, this, &frmAbout::runUpdate);
    }
    // Focus is set last, after every button exists.
    cmdOK->setFocus();
}

void frmAbout::setBackground(const QBrush& brush) {
    QPalette painted = palette();
    painted.setBrush(QPalette::Window, brush);
    setPalette(painted);
    // The line stays white on any background.
    QPalette white = Line1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Line1->setPalette(white);
}

void frmAbout::runUpdate() {
    platform::shellExecute(QStringLiteral("/update.exe"));
}

void frmAbout::showModal(Variant variant, QWidget* owner) {
    // The dialog lives on the stack. exec() blocks until it closes, and the dialog is destroyed on
    // return.
    frmAbout box(variant, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

frmAbout* frmAbout::showModeless(Variant variant, QWidget* owner) {
    auto* box = new frmAbout(variant, owner);
    // With WA_DeleteOnClose, Qt frees the dialog once it is closed, so the caller must not delete
    // it or keep the pointer afterwards.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    return box;
}

} // namespace common
