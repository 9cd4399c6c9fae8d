#pragma once
// The main window on an in-memory display: a ramp held in memory, three display modes, a mode
// folder of its own and a prompter that answers from a script.

#include "gamma/panel_pictures.h"
#include "gamma/ui/form1.h"
#include "gamma/ui/form2.h"
#include "gamma/ui/form3.h"
#include "gamma/ui/form5.h"
#include "gamma/ui/label_button.h"
#include "support/scripted_prompter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace rampeltest {

inline void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

class RampelTest : public testing::Test {
protected:
    RampelTest() {
        modes.list = {{24, 1280, 1024, 60}, {24, 800, 600, 60}, {16, 1280, 1024, 60}};
        modes.now = {24, 1280, 1024, 60};
    }

    void SetUp() override {
        form = std::make_unique<rampel::Form1>(device, modes, folder.path());
        form->Form_Load();
        form->timer()->stop(); // the tests tick by hand
    }
    void TearDown() override { form.reset(); }

    platform::GammaRamp ramp() const { return *device.ramp(); }

    platform::MemoryGammaDevice device;
    platform::MemoryDisplayModes modes;
    QTemporaryDir folder;
    testsupport::ScriptedPrompter prompter;
    std::unique_ptr<rampel::Form1> form;
};

} // namespace rampeltest
