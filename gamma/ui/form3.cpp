/*
 * Builds the small settings window: a slider for the special gamma position, and a checkbox with a
 * clickable caption for the negative effect. Both controls send their changes straight to
 * GammaEngine. showState copies the engine's values back into the controls with their signals
 * blocked, so mirroring never sends them to the engine again.
 */
#include "gamma/ui/form3.h"

#include "gamma/gamma_engine.h"
#include "gamma/ui/label_button.h"
#include "gamma/ui/window_look.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

namespace rampel {

Form3::Form3(GammaEngine& engine, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), engine_(engine) {
    setObjectName(QStringLiteral("Form3"));
    setFixedSize(260, 150);
    auto named = [this](QLabel* label, const char* name, QRect geometry) {
        label->setObjectName(QLatin1String(name));
        label->setGeometry(geometry);
        return label;
    };
    Label2 = named(new QLabel(this), "Label2", QRect(10, 8, 240, 16));
    Label3 = named(new QLabel(this), "Label3", QRect(10, 30, 50, 16));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(62, 30, 188, 16);
    // The range runs from 0 to the engine's maximum for the special gamma slider.
    HScroll1->setRange(0, GammaEngine::maximum(Slider::SpecialGamma));
    HScroll1->setPageStep(10);
    // The value is set before the connections are made, so building the window calls nothing on
    // the engine.
    HScroll1->setValue(0);
    Label4 = named(new QLabel(this), "Label4", QRect(10, 60, 240, 16));
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(10, 82, 18, 18);
    // This caption is a borderless, unfilled LabelButton. Clicking it toggles the engine's flag
    // directly, so the checkbox only catches up at the next showState.
    Label5 = new LabelButton(QStringLiteral("Label5"), this);
    Label5->setFrameStyle(QFrame::NoFrame);
    Label5->setAutoFillBackground(false);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label5->setGeometry(30, 82, 120, 18);
    Label1 = new LabelButton(QStringLiteral("Label1"), this);
    Label1->setGeometry(180, 118, 70, 22);
    paintGreyBackground(this);
    applyLanguage(Language::English);

    // Dragging and a finished change run the same handling.
    connect(HScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { engine_.setPosition(Slider::SpecialGamma, value); });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { engine_.setNegative(on); });
    connect(Label5, &LabelButton::released, this, [this] { engine_.toggleNegative(); });
    connect(Label1, &LabelButton::released, this, &QWidget::hide);
}

void Form3::applyLanguage(Language language) {
    applyCaptions(this, Window::Form3, language);
}

void Form3::showState() {
    // The blockers restore signal delivery when they go out of scope at the end of the method.
    const QSignalBlocker quietSlider(HScroll1);
    const QSignalBlocker quietCheck(Check1);
    HScroll1->setValue(engine_.position(Slider::SpecialGamma));
    Check1->setChecked(engine_.negative());
}

} // namespace rampel
