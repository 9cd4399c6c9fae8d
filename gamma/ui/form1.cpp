// The main window's controls, menus and wiring.

#include "gamma/ui/form1.h"

#include "gamma/panel_pictures.h"
#include "gamma/ui/form2.h"
#include "gamma/ui/form3.h"
#include "gamma/ui/form5.h"
#include "gamma/ui/image_box.h"
#include "gamma/ui/label_button.h"
#include "gamma/ui/window_look.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace rampel {

namespace {

// The menu bar's height. Every control's rectangle is shifted down by it, so layout coordinates
// are measured from below the menu.
constexpr int MenuHeight = 22;

QLabel* namedLabel(QWidget* parent, const char* name, QRect geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // The label carries the given object name, and its rectangle is moved below the menu bar.
    label->setGeometry(geometry.translated(0, MenuHeight));
    return label;
}

// Items start with empty text, set later by the captions. With checked, an item becomes checkable
// and starts checked; other items are not checkable unless the caller makes them so.
QAction* item(QMenu* menu, const char* name, const QKeySequence& keys, bool checked = false) {
    auto* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    if (checked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    return action;
}

} // namespace

// The controls and menus must exist before SwitchLanguage, which touches the language actions,
// Combo1 and Label8. Signals are connected last, so setting up the sliders does not reach the
// engine. Form_Load must still be called to start the display work.
Form1::Form1(platform::GammaDevice& device, platform::DisplayModes& modes,
             const QString& modeFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), modes_(modes),
      engine_(device), folder_(modeFolder) {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(530, 300 + MenuHeight);
    createControls();
    createMenus();
    SwitchLanguage(Language::English);
    applyCaptions(this, Window::Form1, Language::English);
    connectControls();
}

// finished_ is set by PExit, so the engine is finished exactly once whether the window closes or
// is destroyed.
Form1::~Form1() {
    // The end of the program however the window goes.
    if (!finished_) engine_.finish();
}

void Form1::createControls() {
    Label1 = namedLabel(this, "Label1", QRect(10, 8, 220, 16));
    Label2 = namedLabel(this, "Label2", QRect(10, 30, 88, 16));
    Label3 = namedLabel(this, "Label3", QRect(10, 30, 88, 16));
    Label4 = namedLabel(this, "Label4", QRect(10, 56, 88, 16));
    Label5 = namedLabel(this, "Label5", QRect(10, 82, 88, 16));
    const char* sliderNames[] = {"HScroll1", "HScroll2", "HScroll3", "HScroll4"};
    for (int k = 0; k < 4; ++k) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QLatin1String(sliderNames[k]));
        bar->setRange(0, 200);
        bar->setPageStep(10);
        bar->setValue(0);
        // Slider k sits at y = 4 + 26k: 30, 56 and 82 for sliders 1 to 3, matching Labels 3 to 5.
        // Slider 0 shares row 30 with slider 1, which is why it stays hidden.
        bar->setGeometry(QRect(100, k == 0 ? 30 : 4 + 26 * k, 220, 16).translated(0, MenuHeight));
        HScroll[size_t(k)] = bar;
    }
    // The gamma slider and its caption are kept but never shown.
    Label2->hide();
    HScroll[0]->hide();

    Label7 = namedLabel(this, "Label7", QRect(10, 112, 88, 18));
    Label8 = new LabelButton(QStringLiteral("Label8"), this);
    Label8->setGeometry(QRect(100, 110, 90, 22).translated(0, MenuHeight));
    Label6 = new LabelButton(QStringLiteral("Label6"), this);
    Label6->setGeometry(QRect(10, 142, 80, 24).translated(0, MenuHeight));
    Label12 = new LabelButton(QStringLiteral("Label12"), this);
    Label12->setGeometry(QRect(96, 142, 80, 24).translated(0, MenuHeight));
    Label10 = new LabelButton(QStringLiteral("Label10"), this);
    Label10->setGeometry(QRect(182, 142, 180, 24).translated(0, MenuHeight));

    Label13 = namedLabel(this, "Label13", QRect(380, 8, 140, 16));
    Picture7 = new ImageBox(QStringLiteral("Picture7"), this);
    Picture7->setGeometry(QRect(380, 28, GraphSize, GraphSize).translated(0, MenuHeight));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(QRect(10, 178, 150, 22).translated(0, MenuHeight));
    Picture8 = namedLabel(this, "Picture8", QRect(170, 178, PatternWidth, PatternHeight));
    Picture1 = namedLabel(this, "Picture1", QRect(0, 0, PatternWidth, PatternHeight));
    // Pattern 0's image is computed once here, and drawPattern(0) copies this pixmap instead of
    // recomputing it.
    Picture1->setPixmap(QPixmap::fromImage(colourMixImage()));
    Picture1->hide();

    Label9 = namedLabel(this, "Label9", QRect(10, 206, 150, 16));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setGeometry(QRect(10, 224, 150, 22).translated(0, MenuHeight));
    Label11 = namedLabel(this, "Label11", QRect(320, 178, 200, 16));
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setGeometry(QRect(320, 196, 200, 22).translated(0, MenuHeight));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TickMs);
    paintGreyBackground(this);
}

void Form1::createMenus() {
    menuBar = new QMenuBar(this);
    // width() is already 530 here because setFixedSize ran first.
    menuBar->setGeometry(0, 0, width(), MenuHeight);
    LanguageMenu = menuBar->addMenu(QString());
    LanguageMenu->setObjectName(QStringLiteral("Language"));
    Chinese = item(LanguageMenu, "Chinese", QKeySequence(Qt::CTRL | Qt::Key_C));
    // Chinese starts unchecked but checkable, so SwitchLanguage can set its mark.
    Chinese->setCheckable(true);
    LanguageMenu->addSeparator()->setObjectName(QStringLiteral("L1"));
    English = item(LanguageMenu, "English", QKeySequence(Qt::CTRL | Qt::Key_E), true);

    Setup = menuBar->addMenu(QString());
    Setup->setObjectName(QStringLiteral("Setup"));
    Setting = item(Setup, "Setting", QKeySequence(Qt::CTRL | Qt::Key_O));
    Save = item(Setup, "Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    Ref = item(Setup, "Ref", QKeySequence(Qt::Key_F5));
    Setup->addSeparator()->setObjectName(QStringLiteral("L2"));
    Free = item(Setup, "Free", QKeySequence(Qt::CTRL | Qt::Key_F), true);
    PHide = item(Setup, "PHide", QKeySequence(Qt::CTRL | Qt::Key_U), true);
    Setup->addSeparator()->setObjectName(QStringLiteral("L4"));
    PDebug = item(Setup, "PDebug", QKeySequence(Qt::CTRL | Qt::Key_L));

    Help = menuBar->addMenu(QString());
    Help->setObjectName(QStringLiteral("Help"));
    About = item(Help, "About", QKeySequence(Qt::CTRL | Qt::Key_A));
    PExitItem = item(Help, "PExit", QKeySequence());
}

void Form1::connectControls() {
    // showPositions indexes HScroll by a slider's value, so this order must keep Gamma to
    // Temperature lined up with HScroll 0 to 3.
    const Slider sliders[] = {Slider::Gamma, Slider::Brightness, Slider::Contrast,
                              Slider::Temperature};
    // Dragging and a finished change run the same handling.
    for (int k = 0; k < 4; ++k)
        connect(HScroll[size_t(k)], &QScrollBar::valueChanged, this,
                [this, s = sliders[k]](int value) { engine_.setPosition(s, value); });
    // Engine position changes are shown back on the sliders with their signals blocked, so
    // setValue does not call setPosition again.
    engine_.onPositionChange = [this](Slider slider) { showPositions(slider); };
    engine_.onNegativeChange = [this] {
        if (form3_) form3_->showState();
    };
    // A change in the linear ramp redraws the graph at once instead of waiting for the next tick.
    engine_.onLinearChange = [this] { RefreshGraph(); };

    connect(Label8, &LabelButton::released, this, &Form1::channelModeReleased);
    connect(Label6, &LabelButton::pressed, this, [this] { engine_.resetToNeutral(); });
    connect(Label12, &LabelButton::pressed, this, [this] {
        engine_.toggleKeepOnExit();
        // The held look follows the keep-on-exit state after each toggle.
        Label12->setHeld(engine_.keepOnExit());
    });
    connect(Label10, &LabelButton::released, this, [this] { form5()->show(); });

    // Combo2 and Combo3 use activated, which fires only on user choice. Refilling or selecting
    // entries in code therefore never loads a mode or switches resolution.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form1::drawPattern);
    connect(Combo2, &QComboBox::activated, this, &Form1::loadMode);
    connect(Combo3, &QComboBox::activated, this, &Form1::changeDisplayMode);
    connect(Timer1, &QTimer::timeout, this, &Form1::RefreshGraph);

    connect(Chinese, &QAction::triggered, this, [this] { SwitchLanguage(Language::Chinese); });
    connect(English, &QAction::triggered, this, [this] { SwitchLanguage(Language::English); });
    connect(Setting, &QAction::triggered, this, [this] { form3()->show(); });
    connect(Save, &QAction::triggered, this, [this] { form5()->show(); });
    connect(Ref, &QAction::triggered, this, &Form1::RefreshLists);
    connect(Free, &QAction::triggered, this, [this](bool on) { freeAfterMinimise_ = on; });
    // Choosing PHide re-checks it, so it stays checked.
    connect(PHide, &QAction::triggered, this, [this] { PHide->setChecked(true); });
    connect(PDebug, &QAction::triggered, this, [this] { form2()->show(); });
    connect(About, &QAction::triggered, this, &Form1::showAbout);
    connect(PExitItem, &QAction::triggered, this, &Form1::PExit);
}

void Form1::showPositions(Slider slider) {
    // Special gamma has no slider in this window; its state is shown in Form3 only when that
    // window exists.
    if (slider == Slider::SpecialGamma) {
        if (form3_) form3_->showState();
        return;
    }
    QScrollBar* bar = HScroll[size_t(slider)];
    // Blocking signals here keeps setValue from feeding back into engine_.setPosition.
    const QSignalBlocker quiet(bar);
    bar->setValue(engine_.position(slider));
}

Form2* Form1::form2() {
    // Made once and owned as a child of this window. A ramp read earlier seeds the table straight
    // away.
    if (!form2_) {
        form2_ = new Form2(engine_.device(), this);
        form2_->showModeManager = [this] { form5()->show(); };
        form2_->applyLanguage(language_);
        if (lastRamp_) form2_->RefreshTable(lastRamp_);
    }
    return form2_;
}

Form3* Form1::form3() {
    if (!form3_) {
        form3_ = new Form3(engine_, this);
        form3_->applyLanguage(language_);
        form3_->showState();
    }
    return form3_;
}

Form5* Form1::form5() {
    if (!form5_) {
        form5_ = new Form5(engine_.device(), folder_, this);
        form5_->refreshLists = [this] { RefreshLists(); };
        form5_->applyLanguage(language_);
        // fillModeManagerList dereferences form5_, so it must run after the assignment above.
        fillModeManagerList();
    }
    return form5_;
}

void Form1::closeEvent(QCloseEvent* event) {
    // The close box ends the program as "E&xit" does.
    PExit();
    event->accept();
}

} // namespace rampel
