// Start-up, the remembered slots, the colour dialog, the screen pick and the information box.

#include "colorpicker/colour_tables.h"
#include "frm_color_picker.h"
#include "frm_screen.h"
#include "platform/prompter.h"
#include "platform/settings.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>

namespace chromik {

namespace {

const QString Application = QStringLiteral("Tintora");
const QString Section = QStringLiteral("Slots");

// Slot i lives under the key "<i>Color" in the Slots section, so slot 3 reads and saves as
// "3Color"; GetSlots and SaveSlots must share this key.
QString slotKey(int i) {
    return QStringLiteral("%1Color").arg(i);
}

// A stored slot is the decimal text of a colour; anything else (a hand-edited file, a value
// from elsewhere) reads as white.
platform::Colour slotValue(const QString& text) {
    // Accepts one to eight decimal digits, with blanks allowed around them. "16711680" gives
    // 0xFF0000, while "#FF0000", "-5" or "abc" read as white.
    static const QRegularExpression digits(QStringLiteral("^\\s*(\\d{1,8})\\s*$"));
    const auto match = digits.match(text);
    if (!match.hasMatch()) return platform::White;
    const int value = match.captured(1).toInt();
    // Eight digits can exceed 24 bits, so a value above 0xFFFFFF (16777215), such as "99999999",
    // is also read as white; "0" stays black.
    return value <= 0xFFFFFF ? value : platform::White;
}

} // namespace

// Sets white as the starting colour and lays out the small arrangement before centring. Centring
// uses the design size converted from twips to pixels; without a primary screen the window keeps
// its default position.
void frmColorPicker::Form_Load() {
    current_ = platform::White;
    ArrangeSmall();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - DesignWidth / TwipsPerPixel) / 2,
             area.y() + (area.height() - DesignHeight / TwipsPerPixel) / 2);
    }

    // The slots get their stored colours before the window is first shown.
    GetSlots();

    cbWeb->clear();
    for (const NamedColor& entry : NamedColors())
        cbWeb->addItem(QString::fromLatin1(entry.name), entry.value);
    state_.ColorStep = StepTrueColour;
    opModify[0]->setChecked(true);

    // Option 1 is checked and its handler is run directly, so the palette area matches the checked
    // option before show().
    opPal[1]->setChecked(true);
    opPalClick(1);
    setWidthTwips(ClosedWidth);
    btPalette->setText(QStringLiteral("色谱区"));
    show();
    // Runs after show(), and displays the white set at the top in every control.
    ShowColors(current_);
}

// A missing key defaults to the decimal text of white, and a malformed value also reads as white
// through slotValue, so every one of the 11 slots always gets a colour.
void frmColorPicker::GetSlots() {
    for (int i = 0; i < 11; ++i) {
        lbSlot[i]->setText({});
        lbSlot[i]->setToolTip(QStringLiteral("Right-click to remember, left-click to retrieve"));
        lbSlot[i]->setBackColor(slotValue(platform::AppSettings::get(
            Application, Section, slotKey(i), QString::number(platform::White))));
    }
}

// Writes each slot's background under the same key GetSlots reads, in the text form FormatLong
// produces.
void frmColorPicker::SaveSlots() {
    for (int i = 0; i < 11; ++i)
        platform::AppSettings::save(Application, Section, slotKey(i),
                                    FormatLong(lbSlot[i]->backColor()));
}

void frmColorPicker::btPickClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A second click while the pick window is visible closes it instead of starting another pick.
    // The override cursor is restored on this path as well.
    if (screen_->isVisible()) {
        screen_->close();
        QApplication::restoreOverrideCursor();
        return;
    }
    btPick->setEnabled(false);
    // The desktop is read before the pick window exists on the screen.
    const QImage desktop = captureDesktop ? captureDesktop() : QImage();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the capture's own size at the origin serves as the screen area. An
    // unset captureDesktop gives an empty image.
    const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), desktop.size());
    screen_->showDesktop(desktop, area);
    QApplication::restoreOverrideCursor();
}

void frmColorPicker::btDialogClick() {
    platform::ColourRequest request;
    request.initial = lbColor->surface.backColor;
    const platform::ColourAnswer answer = platform::prompter().colour(this, request);
    // Starts from lbColor's background; a cancelled dialog leaves the current colour untouched.
    if (answer.accepted) ShowColors(answer.colour);
}

void frmColorPicker::showInformation() {
    platform::MessageRequest request;
    // The box uses the picker's own window title as its caption.
    request.title = windowTitle();
    request.icon = platform::MessageIcon::Information;
    request.text = QStringLiteral(
        "Vantorel图标工作室－－色谱查看器 V1.0 Build 1010\n\n"
        "Type a colour as a number, as #RRGGBB or as r,g,b and press Enter.\n"
        "Right-click a slot to remember the current colour, left-click to retrieve it.\n"
        "Shift + click a colour to make a gradient from the current colour.");
    platform::prompter().message(this, request);
}

} // namespace chromik
