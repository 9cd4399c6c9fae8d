/*
 * Edits a copy of the picture style: colours and pattern live in back_, text_ and pattern_, shown
 * on the buttons, and only accept copies them into the caller's StereoStyle, so Cancel leaves it
 * untouched. The third option's mouse events never reach the button; an event filter turns its
 * press into the pattern prompt, which checks the option only for a picture of pattern size and
 * unchecks it on a missing file or wrong size.
 */
#include "frm_style.h"

#include "charpicture/mdl_file.h"
#include "file_common_dialog.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/prompter.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace charvo {

FrmStyle::FrmStyle(StereoStyle& style, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), style_(style),
      back_(EffectiveBackColour(style)), text_(EffectiveTextColour(style)),
      pattern_(style.PatternPicture) {
    setWindowTitle(QStringLiteral("图形选项"));
    setFont(QFont(platform::mapFaceName(QStringLiteral("Tahoma")), 8));
    setFixedSize(300, 226);

    FraBack = new QGroupBox(QStringLiteral("背景颜色"), this);
    FraBack->setGeometry(8, 8, 284, 52);
    LblBack = new QLabel(QStringLiteral("当前背景颜色"), FraBack);
    LblBack->setGeometry(12, 22, 120, 18);
    BckColor = new QPushButton(FraBack);
    BckColor->setGeometry(180, 18, 90, 24);

    FraFont = new QGroupBox(QStringLiteral("字体颜色"), this);
    FraFont->setGeometry(8, 66, 284, 112);
    const char* captions[] = {"前景色", "随机色彩", "选择BMP图形: (16x30 px)"};
    group_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        OptFont[size_t(i)] = new QRadioButton(QString::fromUtf8(captions[i]), FraFont);
        OptFont[size_t(i)]->setGeometry(12, 20 + 30 * i, 170, 22);
        group_->addButton(OptFont[size_t(i)], i);
    }
    FntColor = new QPushButton(FraFont);
    FntColor->setGeometry(180, 18, 90, 24);

    CmdOk = new QPushButton(QStringLiteral("确定"), this);
    CmdOk->setGeometry(116, 190, 84, 26);
    CmdOk->setDefault(true);
    CmdCancel = new QPushButton(QStringLiteral("取消"), this);
    CmdCancel->setGeometry(208, 190, 84, 26);

    showColour(BckColor, back_);
    showColour(FntColor, text_);
    // A stored mode outside 0..2 selects the first option.
    const int mode = style.ColourMode >= 0 && style.ColourMode <= 2 ? style.ColourMode : 0;
    OptFont[size_t(mode)]->setChecked(true);

    // The pattern is asked for on the mouse-down itself; the option is selected only when a
    // fitting picture was chosen.
    OptFont[2]->installEventFilter(this);
    connect(BckColor, &QPushButton::clicked, this, [this] { pickColour(BckColor, back_); });
    connect(FntColor, &QPushButton::clicked, this, [this] { pickColour(FntColor, text_); });
    connect(CmdOk, &QPushButton::clicked, this, &FrmStyle::accept);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmStyle::reject);
}

int FrmStyle::selectedMode() const {
    for (int i = 0; i < 3; ++i)
        if (OptFont[size_t(i)]->isChecked()) return i;
    return 0;
}

bool FrmStyle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == OptFont[2]) {
        if (event->type() == QEvent::MouseButtonPress) {
            ChoosePattern();
            // Press, release and double-click are all swallowed so a mouse click cannot check the
            // button; only ChoosePattern does.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease ||
            event->type() == QEvent::MouseButtonDblClick)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmStyle::ChoosePattern() {
    FileCommonDialog dialog;
    dialog.WindowTitle = QStringLiteral("请选择位图作为背景");
    dialog.setFilter(QStringLiteral("位图格式(*.bmp)|*.bmp"));
    dialog.DefaultExtension = QStringLiteral("*.*");
    const QString path = AskFileName(dialog, this, false);
    // Cancelling leaves option and pattern as they were; a missing file or wrong size unchecks the
    // option even if it was checked, and with none checked OK stores mode 0.
    if (path.isEmpty()) return;
    if (!FileExists(path)) {
        clearPatternOption();
        return;
    }
    const QImage picture = platform::pictures::load(path);
    if (!IsPatternSize(picture)) {
        platform::MessageRequest request;
        request.text = QStringLiteral("图片大小必须是16px宽 30px高");
        request.title = QStringLiteral("请更正！");
        request.icon = platform::MessageIcon::Warning;
        platform::prompter().message(this, request);
        clearPatternOption();
        return;
    }
    // Only a picture of pattern size replaces pattern_.
    pattern_ = picture;
    OptFont[2]->setChecked(true);
}

void FrmStyle::clearPatternOption() {
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // around the uncheck.
    group_->setExclusive(false);
    OptFont[2]->setChecked(false);
    group_->setExclusive(true);
}

void FrmStyle::pickColour(QPushButton* button, Colour& colour) {
    platform::ColourRequest request;
    // The colour prompt starts at black each time, not at the button's current colour.
    request.initial = platform::Black;
    const platform::ColourAnswer answer = platform::prompter().colour(this, request);
    if (!answer.accepted) return;
    // A cancelled prompt keeps the old colour; an accepted one changes only the local copy until
    // OK.
    colour = answer.colour;
    showColour(button, colour);
}

void FrmStyle::showColour(QPushButton* button, Colour colour) {
    button->setStyleSheet(QStringLiteral("background-color: #%1;")
                              .arg(platform::toQRgb(colour) & 0xFFFFFF, 6, 16, QChar(u'0')));
    button->setProperty("colour", colour);
}

void FrmStyle::accept() {
    // All four fields are written together; ColourMode is the checked option, 0 when none is.
    style_.BackColour = back_;
    style_.TextColour = text_;
    style_.ColourMode = selectedMode();
    style_.PatternPicture = pattern_;
    QDialog::accept();
}

} // namespace charvo
