// Start-up, the image size and its scroll bars, the two states, saving and copying.

#include "frm_logo_editor.h"
#include "platform/clipboard.h"
#include "platform/numbers.h"
#include "platform/pictures.h"
#include "platform/prompter.h"
#include "text3d/texture_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

namespace glyphor {

namespace {

const QString BitmapFilter = QStringLiteral("位图文件|*.bmp");
const QString BitmapFilterMenu = QStringLiteral("Windows位图文件|*.bmp");

constexpr int MinSide = 20;
constexpr int MaxSide = 2000;

} // namespace

// The steps run in order. Sizes first, while PicFolder is still empty, so sizeTextChanged,
// fontNameChosen and styleChosen return early. Then fonts, then the texture folder, then show and
// render.
void FrmLogoEditor::Form_Load() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // 1. The sizes; each spinner runs ResizeImage, and so a first picture.
    TxtSizeX->setText(QString::number(picture.width()));
    TxtSizeY->setText(QString::number(picture.height()));
    // Each spinner holds the negative of its size, e.g. width 300 gives value -300, and
    // sizeSpinnerChanged shows the absolute value. Setting a value here runs ResizeImage through
    // valueChanged.
    VscrX->setValue(-picture.width());
    VscrY->setValue(-picture.height());

    // 2. The font names and sizes.
    QStringList names = platform::prompter().fontFamilies();
    names.sort(Qt::CaseInsensitive);
    CboName->addItems(names);
    for (int size = 12; size <= 72; size += 4)
        CboSize->addItem(QString::number(size));

    // 3. The first name is selected but not applied; the size is.
    CboName->setCurrentIndex(names.isEmpty() ? -1 : 0);
    CboSize->setEditText(QStringLiteral("36"));
    CboStyle->setCurrentIndex(0);
    CboGrStyle[0]->setCurrentIndex(0);
    CboGrStyle[1]->setCurrentIndex(0);

    // 4. The texture folder; its first picture is both layers' texture, used as it is.
    const QString folder = picFolderPath();
    preparePicFolder(folder, seedFolder_);
    // PicFolder is assigned only after preparePicFolder. Handlers that test PicFolder.isEmpty()
    // stay inert until this line.
    PicFolder = folder;
    fillTextureLists();
    // Both layers load the first file without PrepareTexture (prepare false); the final render
    // draws them.
    if (File[0]->count() > 0) {
        const QString first = PicFolder + File[0]->item(0)->text();
        for (int k = 0; k < 2; ++k)
            loadTextureFile(k, first, false);
    }

    // 5. Shown and drawn.
    show();
    render();
}

// The design state is read from Pic1's cursor alone. enterDesignState sets the cross and
// returnToTextState sets the arrow, so any other cursor change on Pic1 alters this test.
bool FrmLogoEditor::inDesignState() const {
    return Pic1->cursor().shape() == Qt::CrossCursor;
}

void FrmLogoEditor::sizeSpinnerChanged(int axis) {
    QLineEdit* box = axis == 0 ? TxtSizeX : TxtSizeY;
    const QString text = QString::number(std::abs((axis == 0 ? VscrX : VscrY)->value()));
    // The box is written only when its text differs, which keeps the textChanged → sizeTextChanged
    // → setValue round trip from repeating.
    if (box->text() != text) box->setText(text);
    ResizeImage();
}

void FrmLogoEditor::sizeTextChanged(int axis) {
    if (PicFolder.isEmpty()) return;
    QLineEdit* box = axis == 0 ? TxtSizeX : TxtSizeY;
    QScrollBar* spinner = axis == 0 ? VscrX : VscrY;
    const double number = platform::Val(box->text());
    // The negated comparison also turns away any value that compares false both ways.
    if (!(number >= MinSide)) return; // 19 and less, and letters, change nothing
    if (number > MaxSide) {
        // The spinner stops at 2000, and the box says so.
        spinner->setValue(-MaxSide);
        box->setText(QString::number(MaxSide));
        return;
    }
    // Rounding is half to even: "250.5" sets -250. sizeSpinnerChanged then rewrites the box to
    // "250", and setting the same value again emits no signal, so the loop stops.
    spinner->setValue(-platform::RoundHalfEven(number));
}

void FrmLogoEditor::ResizeImage() {
    // The int cast truncates and clamp keeps 20 to 2000, e.g. "3000" gives 2000.
    const int w = std::clamp(int(platform::Val(TxtSizeX->text())), MinSide, MaxSide);
    const int h = std::clamp(int(platform::Val(TxtSizeY->text())), MinSide, MaxSide);
    picture.setImageSize(w, h);
    Pic1->fitSurface();

    const int clientW = Client->width(), clientH = Client->height();
    QPoint pos = Pic1->pos();
    // The picture sits right of the vertical bar and below the horizontal bar when each is shown,
    // so each show or hide shifts pos by that bar. Showing the horizontal bar can add height that
    // needs the vertical bar, which a later pass then checks. The loop stops once the width fits
    // or the horizontal bar was already shown.
    for (int pass = 0; pass < 4; ++pass) { // settles in at most two
        const bool hShown = !HScrPic->isHidden(), vShown = !VScrPic->isHidden();
        const int bottom = hShown ? HScrPic->y() + HScrPic->height() + h : pos.y() + h;
        const int right = vShown ? VScrPic->x() + VScrPic->width() + w : pos.x() + w;
        if (clientH >= bottom) {
            if (vShown) {
                VScrPic->hide();
                pos.setX(VScrPic->x());
            }
        } else {
            VScrPic->setMaximum(bottom - clientH);
            if (!vShown) {
                VScrPic->show();
                pos.setX(VScrPic->x() + VScrPic->width());
            }
        }
        if (right <= clientW) {
            if (!HScrPic->isHidden()) {
                HScrPic->hide();
                pos.setY(HScrPic->y());
            }
            break;
        }
        HScrPic->setMaximum(right - clientW);
        if (!HScrPic->isHidden()) break;
        HScrPic->show();
        pos.setY(HScrPic->y() + HScrPic->height());
    }
    Pic1->move(pos);
    render();
}

void FrmLogoEditor::scrollH() {
    // x is minus the scroll value, plus the vertical bar's width when shown. E.g. value 50 with a
    // 17-pixel bar gives x = -33.
    Pic1->move(-HScrPic->value() + (VScrPic->isHidden() ? 0 : VScrPic->width()), Pic1->y());
}

void FrmLogoEditor::scrollV() {
    // The same rule vertically: the offset starts at the horizontal bar's top and adds its height
    // when it is shown.
    Pic1->move(Pic1->x(),
               HScrPic->y() - VScrPic->value() + (HScrPic->isHidden() ? 0 : HScrPic->height()));
}

void FrmLogoEditor::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isMinimized() || !Client) return;
    const int frameW = frameGeometry().width() - width();
    const int frameH = frameGeometry().height() - height();
    if (Client->width() < MinClientWidth || Client->height() < MinClientHeight) {
        // The outer size goes to 612 x 384, as the window's smallest.
        resize(Client->width() < MinClientWidth ? MinClientWidth - frameW : width(),
               Client->height() < MinClientHeight ? MinClientHeight - frameH : height());
    }
    // The panels never get narrower than 713 and 609 pixels. The scroll bars keep at least 1 pixel
    // so a tiny client leaves no zero or negative size.
    TextPanel->resize(std::max(713, Client->width()), TextPanel->height());
    DesignPanel->resize(std::max(609, Client->width()), DesignPanel->height());
    HScrPic->resize(std::max(1, Client->width() - HScrPic->x()), HScrPic->height());
    VScrPic->resize(VScrPic->width(), std::max(1, Client->height() - VScrPic->y()));
    // A resize before the form is shown and before the folder is set skips ResizeImage.
    if (!PicFolder.isEmpty() || isVisible()) ResizeImage();
}

void FrmLogoEditor::savePicture(bool menuForm) {
    const QString path = askFile(true, menuForm ? BitmapFilterMenu : BitmapFilter, true);
    if (path.isEmpty()) return;
    // The persistent picture: never a rubber band or preview on top of it.
    if (platform::pictures::saveBitmap(picture.Pic[1].image(), path)) return;
    // The old file, if any, is still whole; the user must not take the picture for saved.
    platform::MessageRequest failed;
    failed.title = QStringLiteral("Vantorel3D文字编辑器");
    failed.text = QStringLiteral("无法保存图像 ") + path;
    failed.icon = platform::MessageIcon::Warning;
    failed.buttons = platform::Buttons::Ok;
    platform::prompter().message(this, failed);
}

void FrmLogoEditor::copyPicture() {
    // The clipboard is emptied first, so only the bitmap is left on it.
    platform::clipboard::clear();
    platform::clipboard::setBitmap(picture.Pic[1].image());
}

void FrmLogoEditor::enterDesignState() {
    TextPanel->hide();
    Pic1->setCursor(Qt::CrossCursor);
    DesignPanel->show();
    // autoRedraw stays off for the whole design state; chooseBackColour tests this flag.
    picture.Pic[1].autoRedraw = false;
    // The magnifier starts blank each time the design state is entered.
    magnifierSurface.Cls();
    PicMagnify->setPixmap(QPixmap::fromImage(magnifierSurface.image()));
}

void FrmLogoEditor::returnToTextState() {
    platform::MessageRequest ask;
    ask.title = QStringLiteral("返回文字状态");
    ask.text = QStringLiteral("所有设置将被取消\n确认需要返回吗?");
    ask.buttons = platform::Buttons::OkCancel;
    ask.icon = platform::MessageIcon::Warning;
    ask.defaultButton = 1;
    if (platform::prompter().message(this, ask) != platform::Answer::Ok) return;
    TextPanel->show();
    DesignPanel->hide();
    picture.Pic[1].autoRedraw = true;
    Pic1->setCursor(Qt::ArrowCursor);
    // DesignMode goes back to 0, and render rebuilds the picture from the text panel's settings.
    design.DesignMode = 0;
    render();
}

} // namespace glyphor
