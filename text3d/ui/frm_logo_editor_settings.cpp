// The text panel's settings: font, text, outline, fill modes, colours, textures and the
// background. Every change ends with a new picture.

#include "frm_logo_editor.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "text3d/fills.h"
#include "text3d/picture_files.h"
#include "text3d/render_text.h"
#include "text3d/texture_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace glyphor {

namespace {

const QString PictureFilter = QStringLiteral("图像文件|*.bmp;*.jpg;*.gif;*.wmf;.emf");
const QString PictureFilterMenu = QStringLiteral("Windows图像文件|*.bmp;*.jpg;*.gif;*.wmf;.emf");

// Font sizes beyond this draw nothing useful and cost much.
constexpr int MaxFontSize = 2160;

} // namespace

// Each layer k (0 or 1) has its own set of controls, wired by index. The size boxes and spinners
// feed each other in both directions. The event filters installed here are handled in eventFilter.
void FrmLogoEditor::connectSettings() {
    connect(CboName, &QComboBox::activated, this, [this] { fontNameChosen(); });
    connect(CboSize, &QComboBox::currentTextChanged, this, [this] { fontSizeChanged(); });
    connect(CboStyle, &QComboBox::activated, this, [this] { styleChosen(); });
    connect(ChkBorder, &QCheckBox::toggled, this, [this] { borderClicked(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { borderSpinnerChanged(); });
    connect(VscrX, &QScrollBar::valueChanged, this, [this] { sizeSpinnerChanged(0); });
    connect(VscrY, &QScrollBar::valueChanged, this, [this] { sizeSpinnerChanged(1); });
    connect(TxtSizeX, &QLineEdit::textChanged, this, [this] { sizeTextChanged(0); });
    connect(TxtSizeY, &QLineEdit::textChanged, this, [this] { sizeTextChanged(1); });
    Text1->installEventFilter(this);
    TxtBordersize->installEventFilter(this);
    CboSize->installEventFilter(this);
    // Only an editable combo box has a line edit, so the check skips the call when CboSize has
    // none.
    if (CboSize->lineEdit()) CboSize->lineEdit()->installEventFilter(this);
    for (int k = 0; k < 2; ++k) {
        connect(ChkCol[k], &QCheckBox::toggled, this, [this, k] { chkColClicked(k); });
        connect(ChkGrad[k], &QCheckBox::toggled, this, [this, k] { chkGradClicked(k); });
        connect(CmdSolCol[k], &QPushButton::clicked, this, [this, k] { solidColour(k); });
        connect(CmdGrCol1[k], &QPushButton::clicked, this, [this, k] { gradientColour(k, 1); });
        connect(CmdGrCol2[k], &QPushButton::clicked, this, [this, k] { gradientColour(k, 2); });
        connect(CmdSwapColors[k], &QPushButton::clicked, this, [this, k] { swapColours(k); });
        connect(CboGrStyle[k], &QComboBox::activated, this, [this, k] { gradientStyleChosen(k); });
        connect(File[k], &QListWidget::itemClicked, this,
                [this, k](QListWidgetItem* item) { textureEntryClicked(k, item->text()); });
        connect(CmdLoad[k], &QPushButton::clicked, this, [this, k] { loadTexture(k, false); });
        connect(CmdToTex[k], &QPushButton::clicked, this, [this, k] { saveTextureToFolder(k); });
    }
    connect(CmdBackcolor, &QPushButton::clicked, this, &FrmLogoEditor::chooseBackColour);
    connect(CmdBackground, &QPushButton::clicked, this, [this] { loadBackground(false); });
    connect(CmdClearBack, &QPushButton::clicked, this, &FrmLogoEditor::clearBackground);
    connect(ChkTile, &QCheckBox::toggled, this, [this] { tileClicked(); });
    connect(ChkStretch, &QCheckBox::toggled, this, [this] {
        picture.ChkStretch = ChkStretch->isChecked();
        render();
    });
    connect(ChkShrink, &QCheckBox::toggled, this, [this] {
        picture.ChkShrink = ChkShrink->isChecked();
        render();
    });
}

// Text and border size are read from the widgets on every call. The border is clamped to 1..8, so
// "12" draws 8 and "0" draws 1.
void FrmLogoEditor::render() {
    picture.text = Text1->text();
    picture.borderSize = std::clamp(int(platform::Val(TxtBordersize->text())), 1, 8);
    RenderText(picture);
    Pic1->update();
}

bool FrmLogoEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        // A render runs on each key release, so the picture follows typing key by key.
        if (event->type() == QEvent::KeyRelease) render();
        // The text box never stays empty once focus leaves it.
        if (event->type() == QEvent::FocusOut && Text1->text().isEmpty())
            Text1->setText(QStringLiteral("No Text"));
    } else if (watched == TxtBordersize && event->type() == QEvent::FocusIn) {
        VScroll1->setFocus(); // the number is changed with the spinner only
    } else if ((watched == CboSize || watched == CboSize->lineEdit()) &&
               event->type() == QEvent::FocusOut) {
        // Sizes below 1 become "12" when focus leaves. fontSizeChanged ignores them, so otherwise
        // the box would show a size that was never applied.
        if (platform::Val(CboSize->currentText()) < 1) CboSize->setEditText(QStringLiteral("12"));
    }
    // Events are only observed and passed on, never consumed here.
    return QMainWindow::eventFilter(watched, event);
}

void FrmLogoEditor::fontNameChosen() {
    if (PicFolder.isEmpty()) return;
    QFont font = picture.font();
    font.setFamily(CboName->currentText());
    picture.setFont(font);
    render();
}

void FrmLogoEditor::fontSizeChanged() {
    const double size = platform::Val(CboSize->currentText());
    // Zero, negative and non-number text keep the previous font.
    if (!(size > 0)) return;
    QFont font = picture.font();
    // Rounding is half to even and then capped: "36.5" gives 36 and "5000" gives 2160. "0.4"
    // rounds to 0 and is raised to 1 on the next line.
    font.setPointSize(std::min(platform::RoundHalfEven(size), MaxFontSize));
    if (font.pointSize() < 1) font.setPointSize(1);
    picture.setFont(font);
    render();
}

void FrmLogoEditor::styleChosen() {
    if (PicFolder.isEmpty()) return;
    QFont font = picture.font();
    const int entry = CboStyle->currentIndex();
    // Entry 0 is plain; entries 1, 2 and 3 each set exactly one of bold, italic or underline.
    font.setBold(entry == 1);
    font.setItalic(entry == 2);
    font.setUnderline(entry == 3);
    picture.setFont(font);
    render();
}

void FrmLogoEditor::borderClicked() {
    picture.ChkBorder = ChkBorder->isChecked();
    // The whole outline frame: its list, boxes, buttons, and the size spinner.
    FraLayer[1]->setEnabled(picture.ChkBorder);
    VScroll1->setEnabled(picture.ChkBorder);
    TxtBordersize->setEnabled(picture.ChkBorder);
    render();
}

void FrmLogoEditor::borderSpinnerChanged() {
    // The spinner holds the negative size, as the size spinners do. render reads this box back, so
    // the text is the value that is drawn.
    TxtBordersize->setText(QString::number(std::abs(VScroll1->value())));
    render();
}

void FrmLogoEditor::chkColClicked(int k) {
    picture.layer[k].ChkCol = ChkCol[k]->isChecked();
    // Solid colour and gradient exclude each other. Unchecking the other box fires its own
    // handler, which also renders. The preview shows only while neither is checked, which is
    // texture mode.
    if (ChkCol[k]->isChecked()) {
        ChkGrad[k]->setChecked(false);
        ImgPrev[k]->hide();
    } else if (!ChkGrad[k]->isChecked()) {
        ImgPrev[k]->show();
    }
    render();
}

void FrmLogoEditor::chkGradClicked(int k) {
    picture.layer[k].ChkGrad = ChkGrad[k]->isChecked();
    // The mirror of chkColClicked: checking the gradient unchecks solid colour. The preview
    // returns only when both are off.
    if (ChkGrad[k]->isChecked()) {
        ImgPrev[k]->hide();
        ChkCol[k]->setChecked(false);
    } else if (!ChkCol[k]->isChecked()) {
        ImgPrev[k]->show();
    }
    render();
}

bool FrmLogoEditor::askColour(Colour& colour) {
    platform::ColourRequest request;
    // The dialog opens on the last accepted colour, which every colour button shares. Cancel
    // leaves both that colour and the argument untouched and returns false.
    request.initial = dialogColour_;
    const platform::ColourAnswer answer = platform::prompter().colour(this, request);
    if (!answer.accepted) return false;
    dialogColour_ = answer.colour;
    colour = answer.colour;
    return true;
}

QString FrmLogoEditor::askFile(bool save, const QString& filter, bool clearName) {
    platform::FileRequest request;
    request.kind = save ? platform::FileRequest::Kind::Save : platform::FileRequest::Kind::Open;
    request.filter = filter;
    // clearName true opens with no name; false offers the last chosen path, as loadBackground
    // does.
    request.fileName = clearName ? QString() : dialogFileName_;
    if (save) {
        request.defaultExtension = QStringLiteral("bmp");
        request.overwritePrompt = true;
    } else {
        request.fileMustExist = true;
    }
    const platform::FileAnswer answer = platform::prompter().file(this, request);
    // An empty result stands for cancel to every caller.
    if (!answer.accepted || answer.path.isEmpty()) return {};
    dialogFileName_ = answer.path;
    return answer.path;
}

void FrmLogoEditor::solidColour(int k) {
    // The layer switches to solid colour before the dialog opens, so even a cancelled dialog
    // changes the fill mode and renders through chkColClicked.
    ChkCol[k]->setChecked(true);
    Colour colour;
    if (!askColour(colour)) return;
    picture.layer[k].CmdSolCol = colour;
    showColour(CmdSolCol[k], colour);
    render();
}

void FrmLogoEditor::gradientColour(int k, int which) {
    Colour colour;
    if (!askColour(colour)) return;
    (which == 1 ? picture.layer[k].CmdGrCol1 : picture.layer[k].CmdGrCol2) = colour;
    showColour(which == 1 ? CmdGrCol1[k] : CmdGrCol2[k], colour);
    // When the gradient is off, checking it renders through chkGradClicked, so exactly one render
    // happens either way.
    if (ChkGrad[k]->isChecked())
        render();
    else
        ChkGrad[k]->setChecked(true);
}

void FrmLogoEditor::swapColours(int k) {
    LayerFill& fill = picture.layer[k];
    std::swap(fill.CmdGrCol1, fill.CmdGrCol2);
    showColour(CmdGrCol1[k], fill.CmdGrCol1);
    showColour(CmdGrCol2[k], fill.CmdGrCol2);
    if (ChkGrad[k]->isChecked())
        render();
    else
        ChkGrad[k]->setChecked(true);
}

void FrmLogoEditor::gradientStyleChosen(int k) {
    if (PicFolder.isEmpty()) return;
    // max maps the index -1, no selection, to style 0.
    picture.layer[k].CboGrStyle = std::max(0, CboGrStyle[k]->currentIndex());
    if (ChkGrad[k]->isChecked())
        render();
    else
        ChkGrad[k]->setChecked(true);
}

bool FrmLogoEditor::loadTextureFile(int k, const QString& path, bool prepare) {
    const QImage image = loadPicture(path);
    // On a failed load, false is returned with the preview and texture left as they were.
    if (image.isNull()) return false;
    // The preview box is small: a huge picture need not be held twice at full size.
    ImgPrev[k]->setPixmap(QPixmap::fromImage(
        image.scaled(ImgPrev[k]->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    picture.PicTexture[k].setImage(image);
    if (prepare) PrepareTexture(picture, k);
    return true;
}

void FrmLogoEditor::textureEntryClicked(int k, const QString& name) {
    if (!loadTextureFile(k, PicFolder + name, true)) return;
    switchToTexture(k);
}

void FrmLogoEditor::switchToTexture(int k) {
    // Unchecking colour or gradient fires its handler, which shows the preview and renders. Only a
    // layer already in texture mode renders directly.
    if (ChkCol[k]->isChecked())
        ChkCol[k]->setChecked(false);
    else if (ChkGrad[k]->isChecked())
        ChkGrad[k]->setChecked(false);
    else
        render();
}

void FrmLogoEditor::loadTexture(int k, bool menuForm) {
    const QString path = askFile(false, menuForm ? PictureFilterMenu : PictureFilter, true);
    // The path is kept for CmdToTex only after a successful load from outside the folder.
    if (!path.isEmpty() && loadTextureFile(k, path, true)) {
        textureTag_[k] = path;
        CmdToTex[k]->setEnabled(true);
    }
    // Cancel or a failed load still switches the layer to texture mode, keeping its previous
    // texture.
    switchToTexture(k);
}

void FrmLogoEditor::saveTextureToFolder(int k) {
    // The button is disabled whether or not the copy succeeds; the lists are refilled only on
    // success.
    CmdToTex[k]->setEnabled(false);
    if (copyIntoFolder(textureTag_[k], PicFolder)) fillTextureLists();
}

void FrmLogoEditor::fillTextureLists() {
    const QStringList names = textureFiles(PicFolder);
    // Both layers' lists always get the same names.
    for (QListWidget* list : File) {
        list->clear();
        list->addItems(names);
    }
}

void FrmLogoEditor::chooseBackColour() {
    Colour colour;
    if (!askColour(colour)) return;
    platform::Surface& out = picture.Pic[1];
    out.backColor = colour;
    if (!out.autoRedraw) { // setting the colour clears the picture too
        out.autoRedraw = true;
        out.Cls();
        // autoRedraw goes back to false, so the design state keeps it off after the clear.
        out.autoRedraw = false;
    }
    render();
}

void FrmLogoEditor::loadBackground(bool menuForm) {
    const QString path = askFile(false, menuForm ? PictureFilterMenu : PictureFilter, false);
    if (!path.isEmpty()) {
        const QImage image = loadPicture(path);
        // A file that fails to load returns without a render, but a cancelled dialog still
        // renders.
        if (image.isNull()) return;
        picture.Pic[3].setImage(image);
        picture.BackgroundSet = true;
        // Stretch and shrink are enabled only while tiling is off, the same rule tileClicked
        // keeps.
        ChkStretch->setEnabled(!ChkTile->isChecked());
        ChkShrink->setEnabled(!ChkTile->isChecked());
        ChkTile->setEnabled(true);
        CmdClearBack->setEnabled(true);
    }
    render();
}

void FrmLogoEditor::clearBackground() {
    // Only the flag is cleared. The image in Pic[3] and the stretch, shrink and tile settings
    // remain until the next load.
    picture.BackgroundSet = false;
    for (QWidget* w : std::initializer_list<QWidget*>{ChkStretch, ChkShrink, ChkTile, CmdClearBack})
        w->setEnabled(false);
    render();
}

void FrmLogoEditor::tileClicked() {
    picture.ChkTile = ChkTile->isChecked();
    ChkStretch->setEnabled(!picture.ChkTile);
    ChkShrink->setEnabled(!picture.ChkTile);
    render();
}

} // namespace glyphor
