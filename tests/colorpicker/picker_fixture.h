#pragma once
// A started picker window with its own settings folder and a scripted prompter, and the user's
// gestures on it.

#include "colorpicker/colour_model.h"
#include "colorpicker/ui/frm_color_picker.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace chromiktest {

using platform::Colour;

class PickerTest : public testing::Test {
protected:
    void SetUp() override {
        picker.Form_Load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        picker.activateWindow();
        QApplication::setActiveWindow(&picker);
    }

    // Focus into box i (which selects its text) and type over it.
    void type(int i, const QString& text) {
        picker.txCol[i]->setFocus();
        picker.txCol[i]->selectAll();
        QTest::keyClicks(picker.txCol[i], text);
    }
    void enter(int i) { QTest::keyClick(picker.txCol[i], Qt::Key_Return); }
    void typeAndEnter(int i, const QString& text) {
        type(i, text);
        enter(i);
    }

    // Drags the handle of slider i to the pixel position of value.
    void dragSlider(int i, int value) {
        QScrollBar* bar = picker.scColor[i];
        // The style option a scroll bar builds for itself, so the geometry is the one it uses.
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.subControls = QStyle::SC_None;
        opt.activeSubControls = QStyle::SC_None;
        opt.orientation = bar->orientation();
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        opt.upsideDown = bar->invertedAppearance();
        if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
        QStyle* style = bar->style();
        const QRect groove =
            style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, bar);
        const QRect handle =
            style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
        const int y = handle.center().y();
        const QPoint from(handle.center().x(), y);
        const int grip = from.x() - handle.x(); // where the handle was caught
        const auto xOf = [&](int v) {
            return groove.x() + grip +
                   QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), v,
                                                   groove.width() - handle.width());
        };
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        const int to = xOf(value);
        const int steps = 8;
        for (int s = 1; s <= steps; ++s) {
            const QPoint p(from.x() + (to - from.x()) * s / steps, y);
            QMouseEvent move(QEvent::MouseMove, p, bar->mapToGlobal(p), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(to, y));
    }

    // Lets events run until the condition holds (or a generous limit passes).
    template <typename Condition> static bool waitUntil(Condition condition, int limitMs = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > limitMs) return false;
            QTest::qWait(10);
        }
        return true;
    }

    Colour barPixel(int x, int y) const { return picker.lbColor->surface.GetPixel(x, y); }
    Colour areaPixel(int x, int y) const { return picker.pcMain->surface.GetPixel(x, y); }

    testsupport::TemporaryConfigHome config;
    testsupport::ScriptedPrompter prompter;
    chromik::modColor state;
    chromik::frmColorPicker picker{state};
};

} // namespace chromiktest
