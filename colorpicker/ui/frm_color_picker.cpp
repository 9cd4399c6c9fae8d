// The window's controls: creation, placement (twips / 15 = pixels) and wiring.

#include "frm_color_picker.h"

#include "colorpicker/colour_tables.h"
#include "colorpicker/hue_strip.h"
#include "common/about_box.h"
#include "frm_screen.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "pointers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>

namespace chromik {

namespace {

// Integer division truncates toward zero: 4700 twips give 313 pixels, and 3900 give 260.
constexpr int px(int twips) {
    return twips / frmColorPicker::TwipsPerPixel;
}

// The client height of the window; the design height includes the caption bar.
constexpr int ClientHeight = px(frmColorPicker::DesignHeight) - 25;

const QString SlotTip = QStringLiteral("Right-click to remember, left-click to retrieve");
const QString GradientTip = QStringLiteral("Shift + click to make a gradient");

// Option buttons numbered by their index. Both sets sit on the window itself, so each needs a
// group of its own to be exclusive apart from the other.
QButtonGroup* optionGroup(QWidget* owner, std::array<QRadioButton*, 3>& buttons,
                          const std::array<QString, 3>& captions) {
    // The group is owned by owner and numbers the buttons 0, 1, 2, so checkedId reports the index
    // of the checked one, or -1 when none is.
    auto* group = new QButtonGroup(owner);
    for (int i = 0; i < 3; ++i) {
        buttons[size_t(i)] = new QRadioButton(captions[size_t(i)], owner);
        group->addButton(buttons[size_t(i)], i);
    }
    return group;
}

} // namespace

// A fixed-size tool window with only a title and a close button; state_ is a reference, so the
// model must outlive the window.
frmColorPicker::frmColorPicker(modColor& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state) {
    captureDesktop = [] { return platform::screen::grabDesktop(); };
    setWindowTitle(QStringLiteral("Vantorel图标工作室－－色谱查看器 V1.0 Build 1010"));
    setWindowIcon(PickerIcon());
    // The controls' Latin text and digits in the same sans face as the editor's controls; the
    // serif face the Chinese system font maps to would set them apart.
    setFont(platform::controlFont(9));
    // The three steps must run in this order: layout and wiring go through the control pointers,
    // which stay null until createControls fills them.
    createControls();
    layoutControls();
    connectControls();
    // Starts at the design width: 9045 twips give 603 pixels, less six for the frame, so the
    // client area is 597 by 304.
    setWidthTwips(DesignWidth);
}

frmColorPicker::~frmColorPicker() {
    delete screen_;
}

void frmColorPicker::createControls() {
    lbGetColor = new QLabel(QStringLiteral("当前颜色:"), this);
    lbColor = new PictureBox(this);
    lbColor->setCursor(PickPointer());
    const char* smallTips[] = {"Current color", "Invert color", "White", "Black"};
    for (int i = 0; i < 4; ++i) {
        // Children of the bar, so ArrangeSmall places them in the bar's coordinates.
        pcSmall[i] = new ColourLabel({}, lbColor);
        pcSmall[i]->setToolTip(QString::fromLatin1(smallTips[i]));
    }
    // Swatches 2 and 3 keep white and black; ShowColors sets swatch 0 to the current colour and
    // swatch 1 to its inverse.
    pcSmall[2]->setBackColor(platform::White);
    pcSmall[3]->setBackColor(platform::Black);

    Label1 = new QLabel(QStringLiteral("色块:"), this);
    for (int i = 0; i < 11; ++i) {
        lbSlot[i] = new ColourLabel({}, this);
        lbSlot[i]->setFrameShape(QFrame::Panel);
        lbSlot[i]->setFrameShadow(QFrame::Sunken);
        lbSlot[i]->setCursor(PickPointer());
    }

    const char* colCaptions[] = {"&Long:", "&Hex:", "&RGB:"};
    const char* copyCaptions[] = {"&1", "&2", "&3"};
    for (int i = 0; i < 3; ++i) {
        lbCol[i] = new ColourLabel(QString::fromLatin1(colCaptions[i]), this);
        txCol[i] = new QLineEdit(this);
        // The caption's mnemonic moves focus to the box, whose focus-in then selects all its text
        // through the event filter.
        lbCol[i]->setBuddy(txCol[i]);
        btCopy[i] = new QPushButton(QString::fromLatin1(copyCaptions[i]), this);
        btCopy[i]->setToolTip(QStringLiteral("Copy to clipboard"));
        // Tab focus only, so a click on a copy button leaves focus where it was.
        btCopy[i]->setFocusPolicy(Qt::TabFocus);
    }

    Label2 = new QLabel(QStringLiteral("&IE 4+"), this);
    cbWeb = new QComboBox(this);
    cbWeb->setToolTip(QStringLiteral("Lists the colors supported by Internet Explorer 4+"));
    cbWeb->setMaxVisibleItems(20);
    Label2->setBuddy(cbWeb);

    const char* channelNames[] = {"R", "G", "B"};
    for (int i = 0; i < 3; ++i) {
        lbRGB[i] = new ColourLabel(QString::fromLatin1(channelNames[i]), this);
        lbRGB[i]->setAlignment(Qt::AlignCenter);
        // Latin letters: a Latin face spares loading the bold CJK face just for them.
        lbRGB[i]->setFont(QFont(platform::mapFaceName(QStringLiteral("Tahoma")), 9, QFont::Bold));
        // White letters over each channel's colour, which ShowColors sets to that channel alone.
        QPalette palette = lbRGB[i]->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        lbRGB[i]->setPalette(palette);
        scColor[i] = new QScrollBar(Qt::Horizontal, this);
        scColor[i]->setRange(0, 255);
        scColor[i]->setSingleStep(1);
        scColor[i]->setPageStep(16);
    }

    modifyGroup_ = optionGroup(
        this, opModify,
        {QStringLiteral("24位真彩"), QStringLiteral("16位真彩"), QStringLiteral("网页安全色彩")});
    // The first depth option starts checked; no palette option is checked here, so paletteKind
    // reads 0 until one is.
    opModify[0]->setChecked(true);

    btPick = new QPushButton(QStringLiteral("屏幕取色"), this);
    btDialog = new QPushButton(QStringLiteral("色谱表"), this);
    btPalette = new QPushButton(QStringLiteral("色谱区"), this);
    Command1 = new QPushButton(QStringLiteral("关于"), this);
    btExit = new QPushButton(QStringLiteral("退出"), this);

    pcMain = new PictureBox(this);
    pcMain->setToolTip(GradientTip);
    pcMain->setCursor(PickPointer());
    pcVertical = new PictureBox(this);
    pcVertical->setToolTip(GradientTip);
    pcVertical->setCursor(PickPointer());

    palGroup_ = optionGroup(
        this, opPal,
        {QStringLiteral("灰度标准"), QStringLiteral("系统标准"), QStringLiteral("IE4标准")});

    screen_ = new frmScreen();
    // preview only shows the colour; pick also re-enables the pick button, as closing the pick
    // window does.
    screen_->preview = [this](platform::Colour c) { ShowColors(c); };
    screen_->pick = [this](platform::Colour c) {
        ShowColors(c);
        btPick->setEnabled(true);
    };
    screen_->activated = [this] {
        // The picker stays in sight above the frozen screen.
        raise();
    };
    // However the pick window goes, the pick is over.
    screen_->closed = [this] { btPick->setEnabled(true); };
}

void frmColorPicker::layoutControls() {
    constexpr int left = 8;
    lbGetColor->setGeometry(left, 3, 120, 15);
    lbColor->move(left, 19);
    lbColor->surface.backColor = current_;
    // 3900 by 645 twips make a 260 by 43 pixel bar.
    lbColor->setBoxSize(px(3900), px(645));

    Label1->setGeometry(left, 68, 32, 19);
    // Each slot is 300 by 285 twips, 20 by 19 pixels, side by side from x 40, so the eleventh
    // spans 240 to 260.
    for (int i = 0; i < 11; ++i)
        lbSlot[i]->setGeometry(40 + i * px(300), 68, px(300), px(285));

    for (int i = 0; i < 3; ++i) {
        const int y = 93 + i * 23;
        lbCol[i]->setGeometry(left, y + 2, 40, 17);
        txCol[i]->setGeometry(48, y, 180, 21);
        btCopy[i]->setGeometry(232, y, 36, 21);
    }
    Label2->setGeometry(left, 166, 40, 18);
    cbWeb->setGeometry(48, 164, 220, 22);

    for (int i = 0; i < 3; ++i) {
        const int y = 192 + i * 18;
        lbRGB[i]->setGeometry(left, y, 16, 16);
        scColor[i]->setGeometry(28, y, 150, 16);
        opModify[i]->setGeometry(184, y - 1, 110, 18);
    }

    btPick->setGeometry(left, 248, 84, 24);
    btDialog->setGeometry(94, 248, 84, 24);
    btPalette->setGeometry(180, 248, 88, 24);
    Command1->setGeometry(left, 276, 84, 24);
    btExit->setGeometry(184, 276, 84, 24);

    // The 260-pixel tint area starts at x 309, past the closed client width of 307 (4700 twips
    // less the frame), so closing the palette area hides it; the open width, 607, reaches the hue
    // strip's right edge at 598.
    pcMain->move(px(4635), 19);
    pcMain->surface.backColor = platform::rgb(0xEC, 0xE9, 0xD8);
    pcMain->setBoxSize(px(3900), px(3900));
    pcVertical->move(px(8640), 19);
    // The hue strip shares the tint area's background and is 22 by 260 pixels.
    pcVertical->surface.backColor = pcMain->surface.backColor;
    pcVertical->setBoxSize(px(330), px(3900));
    {
        // The 19 by 256 strip is painted at the top-left of a copy of the surface's image, so its
        // last three columns and four rows keep what the surface held.
        QImage strip = pcVertical->surface.image().copy();
        QPainter painter(&strip);
        painter.drawImage(0, 0, HueStrip());
        painter.end();
        pcVertical->surface.setImage(strip);
    }
    // A row of 88-pixel options under the tint area, at x 309, 397 and 485.
    for (int i = 0; i < 3; ++i)
        opPal[i]->setGeometry(px(4635) + i * 88, 282, 88, 18);
}

void frmColorPicker::connectControls() {
    for (int i = 0; i < 3; ++i) {
        // The filter selects a box's text on focus and screens its keys.
        txCol[i]->installEventFilter(this);
        connect(btCopy[i], &QPushButton::clicked, this, [this, i] { copyText(i); });
        // Only a left press on a caption copies its box; other buttons do nothing.
        connect(lbCol[i], &ColourLabel::pressed, this, [this, i](Qt::MouseButton button, auto) {
            if (button == Qt::LeftButton) copyText(i);
        });
        // Any slider change rebuilds the colour from all three values; ShowColors blocks the
        // sliders while it sets them, so this does not re-enter.
        connect(scColor[i], &QScrollBar::valueChanged, this, [this] { scColorChange(); });
        connect(opModify[i], &QRadioButton::clicked, this, [this, i] { opModifyClick(i); });
        connect(opPal[i], &QRadioButton::clicked, this, [this, i] { opPalClick(i); });
    }
    // activated fires only for a user's choice, not when ShowColors sets the index, so showing a
    // colour does not loop back here.
    connect(cbWeb, &QComboBox::activated, this, [this](int k) { cbWebActivated(k); });
    connect(btPick, &QPushButton::clicked, this, [this] { btPickClick(); });
    connect(btDialog, &QPushButton::clicked, this, [this] { btDialogClick(); });
    connect(btPalette, &QPushButton::clicked, this, [this] { btPaletteClick(); });
    connect(Command1, &QPushButton::clicked, this,
            [this] { common::frmAbout::showModeless(common::frmAbout::Variant::Companion, this); });
    connect(btExit, &QPushButton::clicked, this, [this] { close(); });

    // Any button on the bar picks the pixel under the pointer.
    connect(lbColor, &PictureBox::pressed, this,
            [this](QPoint p, auto, auto) { lbColorMouseDown(p); });
    connect(
        pcMain, &PictureBox::pressed, this,
        [this](QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) { pcMainMouseDown(p, b, m); });
    connect(pcMain, &PictureBox::moved, this, [this](QPoint p, auto, auto) { pcMainMouseMove(p); });
    // Release ends the drag that pcMainMouseDown starts, so later moves pick nothing until the
    // next press.
    connect(pcMain, &PictureBox::released, this, [this](auto, auto, auto) { dragging_ = false; });
    connect(pcVertical, &PictureBox::released, this,
            [this](QPoint p, auto, Qt::KeyboardModifiers m) { pcVerticalMouseUp(p, m); });
    for (int i = 0; i < 4; ++i)
        connect(pcSmall[i], &ColourLabel::pressed, this,
                [this, i](auto, Qt::KeyboardModifiers m) { pcSmallMouseDown(i, m); });
    // Slots take the button too: a left press retrieves, any other stores the bar's colour.
    for (int i = 0; i < 11; ++i)
        connect(
            lbSlot[i], &ColourLabel::pressed, this,
            [this, i](Qt::MouseButton b, Qt::KeyboardModifiers m) { lbSlotMouseDown(i, b, m); });

    // The window sees F1 before its controls do.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { showInformation(); });
}

void frmColorPicker::setWidthTwips(int twips) {
    widthTwips_ = twips;
    // The twips are the outer width; a fixed frame takes three pixels on either side.
    setFixedSize(px(twips) - 6, ClientHeight);
}

// checkedId is -1 with no option checked, which reads as kind 0, the tint square.
int frmColorPicker::paletteKind() const {
    return std::max(0, palGroup_->checkedId());
}

// Only the three text boxes are handled: focus-in selects the text and still reaches the base
// filter, and a key press is passed on or swallowed as txColKeyPress decides.
bool frmColorPicker::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 3; ++i) {
        if (watched != txCol[i]) continue;
        if (event->type() == QEvent::FocusIn) {
            SelectAll(i);
        } else if (event->type() == QEvent::KeyPress) {
            return txColKeyPress(i, static_cast<QKeyEvent*>(event));
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmColorPicker::closeEvent(QCloseEvent* event) {
    // Closing the picker ends the program, the pick window included.
    if (screen_->isVisible()) screen_->close();
    QWidget::closeEvent(event);
    // Quits after the base handler so app.exec in main returns and the program ends.
    QCoreApplication::quit();
}

} // namespace chromik
