// The main window's routines: start-up, the refresh tick, patterns, display modes, mode lists,
// the language switch and the exit.

#include "common/about_box.h"
#include "gamma/panel_pictures.h"
#include "gamma/ui/form1.h"
#include "gamma/ui/form2.h"
#include "gamma/ui/form3.h"
#include "gamma/ui/form5.h"
#include "gamma/ui/image_box.h"
#include "gamma/ui/label_button.h"
#include "gamma/ui/window_look.h"
#include "platform/prompter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>

namespace rampel {

// The engine starts before anything reads it. The mode table must be loaded before
// fillDisplayModes(true), which switches to the matching mode. The first graph is drawn before the
// timer starts ticking.
void Form1::Form_Load() {
    engine_.start();
    fillPatterns();
    modeTable_ = modes_.modes();
    fillDisplayModes(true);
    RefreshLists();
    RefreshGraph();
    Timer1->start();
    show();
}

void Form1::RefreshGraph() {
    // Each tick reads the ramp and cycles the top curve 0, 1, 2, 0, and so on. With an unchanged
    // ramp, drawing stops after three ticks because each variant is cached.
    const std::optional<GammaRamp> ramp = engine_.device().ramp();
    const QImage& next = graphs_.graph(ramp, rotation_);
    rotation_ = (rotation_ + 1) % 3;
    // Curves that do not overlap give the same pixels whichever is on top: nothing to repaint.
    const bool unchanged = next == graph_;
    graph_ = next;
    if (!unchanged) Picture7->setImage(graph_);
    lastRamp_ = ramp;
    if (form2_) form2_->RefreshTable(ramp);
    // Outside the minimised and maximised states the interval is put back to TickMs whenever it
    // differs.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) &&
        Timer1->interval() != TickMs)
        Timer1->setInterval(TickMs);
}

void Form1::fillPatterns() {
    // An empty combo reports -1, which becomes 0.
    const int selected = std::max(0, Combo1->currentIndex());
    {
        // Blocking stops clear and addItem from calling drawPattern for each item. setCurrentIndex
        // may emit nothing when the index is unchanged, so drawPattern is called directly
        // afterwards.
        const QSignalBlocker quiet(Combo1);
        Combo1->clear();
        for (int k = 0; k < PatternCount; ++k)
            Combo1->addItem(patternName(k, language_));
    }
    Combo1->setCurrentIndex(selected);
    drawPattern(selected);
}

void Form1::drawPattern(int entry) {
    // Entry 0 and -1 reuse the stored colour-mix pixmap.
    if (entry <= 0)
        Picture8->setPixmap(Picture1->pixmap());
    else
        Picture8->setPixmap(QPixmap::fromImage(rampel::drawPattern(entry)));
}

void Form1::fillDisplayModes(bool change) {
    const QSignalBlocker quiet(Combo3);
    Combo3->clear();
    Combo3->addItems(displayModeEntries(modeTable_, language_));
    // Each matching entry is selected in turn, so the last match remains selected. With change
    // set, each match also runs a mode change.
    for (int entry : currentModeEntries(modeTable_, modes_.current())) {
        Combo3->setCurrentIndex(entry);
        if (change) changeDisplayMode(entry);
    }
}

void Form1::changeDisplayMode(int entry) {
    if (entry < 0 || entry >= int(modeTable_.size())) return;
    const int result = modes_.change(modeTable_[size_t(entry)]);
    // The platform never asks for a restart (result 1), so the computer is never restarted.
    if (result == platform::DisplayChangeSuccessful || result == platform::DisplayChangeRestart)
        return;
    platform::MessageRequest error;
    error.text =
        (language_ == Language::English ? QStringLiteral("Error changing resolution! Returned: ")
                                        : QStringLiteral("改变解析度出错，返回：")) +
        QString::number(result);
    error.title = QStringLiteral("rampel");
    error.buttons = platform::Buttons::Ok;
    platform::prompter().message(this, error);
}

void Form1::RefreshLists() {
    modeFiles_ = folder_.files();
    Combo2->clear();
    // The box is disabled when the folder holds no files.
    Combo2->setEnabled(!modeFiles_.isEmpty());
    for (const QString& file : modeFiles_)
        Combo2->addItem(file.left(file.size() - 4));
    if (form5_) fillModeManagerList();
}

void Form1::fillModeManagerList() {
    // Form5 receives the same list, so its list positions match Combo2's.
    form5_->files = modeFiles_;
    form5_->List1->clear();
    for (const QString& file : modeFiles_)
        form5_->List1->addItem(file.left(file.size() - 4));
}

void Form1::loadMode(int position) {
    // A mode that fails to load leaves the ramp in effect as it is.
    if (position < 0 || position >= modeFiles_.size()) return;
    // An empty result, from a failed load, leaves the device unchanged.
    if (const std::optional<GammaRamp> ramp = folder_.load(modeFiles_[position]))
        engine_.device().setRamp(*ramp);
}

void Form1::channelModeReleased() {
    engine_.cycleChannelMode();
    Label8->setText(channelModeCaption(int(engine_.channelMode()), language_));
}

void Form1::SwitchLanguage(Language language) {
    language_ = language;
    // A checkable item unchecks itself when chosen again: the marks always show the language.
    Chinese->setChecked(language == Language::Chinese);
    English->setChecked(language == Language::English);
    // The mode table is empty during construction, so the first switch skips this. Later switches
    // re-run the change to the current mode.
    if (!modeTable_.empty()) fillDisplayModes(true);
    fillPatterns();
    Label8->setText(channelModeCaption(int(engine_.channelMode()), language_));
    applyCaptions(this, Window::Form1, language_);
    if (form2_) form2_->applyLanguage(language_);
    if (form3_) form3_->applyLanguage(language_);
    if (form5_) form5_->applyLanguage(language_);
}

void Form1::showAbout() {
    // QPointer goes null when the box is destroyed, so closing it lets the next request create a
    // new one.
    if (about_) {
        about_->raise();
        return;
    }
    about_ = common::frmAbout::showModeless(common::frmAbout::Variant::Companion, this);
    // The grey background strip is sized to the box's own height.
    about_->setBackground(QBrush(QPixmap::fromImage(backgroundImage(about_->height()))));
}

void Form1::PExit() {
    // closeEvent and the destructor both reach here, and the guard keeps the shutdown to one run.
    if (finished_) return;
    finished_ = true;
    // The timer stops first so no refresh reads the device after finishing. The child windows
    // close and this one hides before the engine finishes and the application quits.
    Timer1->stop();
    if (about_) about_->close();
    if (form5_) form5_->close();
    if (form3_) form3_->close();
    if (form2_) form2_->close();
    hide();
    engine_.finish();
    QApplication::quit();
}

} // namespace rampel
