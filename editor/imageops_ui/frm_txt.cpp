/*
 * Builds the add-text dialog by hand: a line edit, three fixed lists for font family, size and
 * style, and colour, cancel and OK buttons. Every list or colour change goes through applyChoice,
 * which hands choice_ to surfaces, restyles the edit box and renders again through Txt_Change;
 * Txt_Change renders the typed text into surfaces and writes back the fitted text it is given.
 * DialogCancelled is set true in the constructor and cleared only when OK turns the text into a
 * selection, so any other way out reports a cancel.
 */
#include "frm_txt.h"

#include "common/twips.h"
#include "editor/dialogs/dialog_placement.h"
#include "platform/prompter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace lumisk {

namespace {

constexpr QSize OuterSize{265, 120};
// The area left inside OuterSize once two borders and the caption are taken off; every control
// below is placed within it.
constexpr QSize ClientSize{OuterSize.width() - 2 * common::DialogBorder,
                           OuterSize.height() - 2 * common::DialogBorder - common::CaptionHeight};

constexpr int MaxTextLength = 256;

// A read-only combo box; with items given, Qt makes the first one current, and the change signal
// this emits comes before the constructor connects any handler.
QComboBox* list(QWidget* parent, const char* name, const QStringList& items, const QRect& at) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(false);
    box->addItems(items);
    box->setGeometry(at);
    return box;
}

QPushButton* button(QWidget* parent, const QString& caption, const char* name, const QRect& at) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    return b;
}

// The families the display offers, sorted, one entry each; names cut at a NUL.
QStringList fontFamilies() {
    QStringList families;
    // Each name is taken by value so it can be truncated without touching the prompter's list; a
    // name that is empty after the cut is dropped.
    for (QString family : platform::prompter().fontFamilies()) {
        const qsizetype nul = family.indexOf(QChar(0));
        if (nul >= 0) family.truncate(nul);
        if (!family.isEmpty()) families << family;
    }
    // Duplicates are removed case-sensitively before the case-insensitive sort, so names differing
    // only in case both stay.
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    return families;
}

} // namespace

FrmTxt::FrmTxt(EditorDocument& doc, QWidget* owner) : QDialog(owner), doc_(doc) {
    setObjectName(QStringLiteral("FrmTxt"));
    setWindowTitle(QStringLiteral("加入文字"));
    MakeFixedDialog(this, owner, ClientSize);

    // Set before anything can fail, so closing the window, Cancel or a failed OK all leave the
    // document seeing a cancel.
    doc_.DialogCancelled = true;
    // The surfaces are sized for the document's icon before applyChoice below renders into them
    // for the first time.
    surfaces.Prepare(doc.IconSize);
    // The sixteen custom colour slots start white and are kept between colour prompts of this
    // dialog.
    custom_.fill(platform::White);

    Txt = new QLineEdit(this);
    Txt->setObjectName(QStringLiteral("Txt"));
    Txt->setGeometry(8, 8, ClientSize.width() - 16, 24);
    // Far more than any icon's width holds; a long paste is cut here instead of being measured
    // once per character it loses.
    Txt->setMaxLength(MaxTextLength);
    CboFonts = list(this, "CboFonts", fontFamilies(), QRect(8, 38, 118, 22));
    CboSize = list(this, "CboSize",
                   {QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                    QStringLiteral("14"), QStringLiteral("16")},
                   QRect(130, 38, 48, 22));
    CboStyle = list(this, "CboStyle",
                    {QStringLiteral("Regular"), QStringLiteral("Bold"), QStringLiteral("Italic"),
                     QStringLiteral("Bold Italic")},
                    QRect(182, 38, ClientSize.width() - 190, 22));
    CmdColor = button(this, QStringLiteral("文字颜色"), "CmdColor", QRect(8, 66, 80, 25));
    CmdCancel = button(this, QStringLiteral("取消"), "CmdCancel", QRect(96, 66, 72, 25));
    CmdOk =
        button(this, QStringLiteral("确定"), "CmdOk", QRect(176, 66, ClientSize.width() - 184, 25));
    CmdOk->setDefault(true);

    // The first family matches the list's current entry; with no families at all the family is an
    // empty string. applyChoice then styles the still-empty box and renders once.
    choice_.family = CboFonts->count() > 0 ? CboFonts->itemText(0) : QString();
    applyChoice();

    connect(Txt, &QLineEdit::textChanged, this, &FrmTxt::Txt_Change);
    // Index -1, an emptied list, gives an empty family here, while the size and style handlers
    // clamp it to 0.
    connect(CboFonts, &QComboBox::currentIndexChanged, this, [this](int index) {
        choice_.family = index >= 0 ? CboFonts->itemText(index) : QString();
        applyChoice();
    });
    connect(CboSize, &QComboBox::currentIndexChanged, this, [this](int index) {
        choice_.sizeIndex = std::max(index, 0);
        applyChoice();
    });
    connect(CboStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
        choice_.styleIndex = std::max(index, 0);
        applyChoice();
    });
    connect(CmdColor, &QPushButton::clicked, this, &FrmTxt::CmdColor_Click);
    connect(CmdOk, &QPushButton::clicked, this, &FrmTxt::CmdOk_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmTxt::CmdCancel_Click);
    PlaceDialog(this, OuterSize);
}

void FrmTxt::Choose(EditorDocument& doc, QWidget* owner) {
    FrmTxt dialog(doc, owner);
    dialog.exec();
}

void FrmTxt::applyChoice() {
    surfaces.SetChoice(choice_);
    QFont shown = TextFontOf(choice_);
    Txt->setFont(shown);
    QPalette palette = Txt->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(platform::toQRgb(choice_.colour)));
    Txt->setPalette(palette);
    Txt_Change();
}

void FrmTxt::Txt_Change() {
    // Putting the shortened text back changes it again; that change has nothing left to do.
    if (rendering_) return;
    rendering_ = true;
    const QString typed = Txt->text();
    // Render hands back the text as it fits the icon; the callback lets paint and timer events run
    // during rendering but holds back keyboard and mouse input.
    const QString fitted = surfaces.Render(
        typed, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    // Only a shortened text is written back, and that write raises textChanged again, which the
    // guard above ignores.
    if (fitted != typed) Txt->setText(fitted);
    // The caret goes after the last character after every edit, as the box is rewritten.
    Txt->setCursorPosition(int(fitted.size()));
    rendering_ = false;
}

void FrmTxt::CmdColor_Click() {
    platform::ColourRequest request;
    // The prompt always opens on black, not on the current text colour; custom_ and the colour
    // change only when the user accepts.
    request.initial = platform::Black;
    request.custom = custom_;
    request.fullOpen = true;
    const platform::ColourAnswer answer = platform::prompter().colour(this, request);
    if (!answer.accepted) return;
    custom_ = answer.custom;
    choice_.colour = answer.colour;
    applyChoice();
}

void FrmTxt::CmdOk_Click() {
    // When no selection can be made from the text, the dialog closes as a cancel, with
    // DialogCancelled still true.
    if (!TakeTextAsSelection(doc_, surfaces, Txt->text())) {
        reject();
        return;
    }
    doc_.DialogCancelled = false;
    accept();
}

void FrmTxt::CmdCancel_Click() {
    reject();
}

} // namespace lumisk
