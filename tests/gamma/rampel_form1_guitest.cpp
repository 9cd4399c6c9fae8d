// The main window: the language round trip, the label buttons, the refresh tick and the
// display-mode list.

#include "gamma/ui/display_start.h"
#include "rampel_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

using namespace rampeltest;
using rampel::Language;

namespace {

// The fixture's current mode, 24-bit 1280 × 1024, is first in the list, so the selection lands on
// index 0; item 2 shows how a row is captioned.
TEST_F(RampelTest, StartsNeutralInEnglishWithTheCurrentModeSelected) {
    EXPECT_EQ(ramp(), platform::neutralRamp());
    EXPECT_EQ(form->Label8->text(), "RGB");
    EXPECT_EQ(form->Label3->text(), "Brightness");
    EXPECT_TRUE(form->English->isChecked());
    EXPECT_FALSE(form->Chinese->isChecked());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(form->HScroll[size_t(k)]->value(), 100);
    EXPECT_EQ(form->Combo3->count(), 3);
    EXPECT_EQ(form->Combo3->currentIndex(), 0);
    EXPECT_EQ(form->Combo3->itemText(2), "1280 X 1024 16 Bit Color");
    // Selecting the mode in effect asks for no other size.
    for (const platform::DisplayMode& change : modes.changes)
        EXPECT_EQ(std::pair(change.width, change.height), std::pair(1280, 1024));
    // The colour-bar picture shown is the first one, the same as Picture1.
    EXPECT_EQ(form->Combo1->currentIndex(), 0);
    EXPECT_EQ(form->Picture8->pixmap().toImage(), form->Picture1->pixmap().toImage());
    EXPECT_FALSE(form->Combo2->isEnabled()); // no saved modes yet
}

TEST_F(RampelTest, LanguageRoundTripKeepsStatesAndSelections) {
    // Red-only mode, the second colour bar and edit mode are set first so the round trip can show
    // they survive both language switches.
    click(form->Label8); // red only
    form->Combo1->setCurrentIndex(1);
    click(form->form2()->Label22); // edit mode
    // Mode changes from here on are checked at the end, to show rebuilding the mode list never
    // switched size.
    const int changesBefore = int(modes.changes.size());

    struct Shown {
        std::function<QString()> text;
        const char* english;
        const char* chinese;
    };
    // Each caption is read through a lambda after every switch, so windows built later are read in
    // the language in effect; k names the failing caption.
    const std::vector<Shown> shown = {
        {[&] { return form->windowTitle(); }, "VantorelGamma校正器  V1.0 Build 0910",
         "VantorelGamma校正器  V1.0 Build 0910"},
        {[&] { return form->Label11->text(); }, "Quick Change Display Mode:", "快速改变显示模式："},
        {[&] { return form->Setup->title(); }, "&Setup", "设置(&S)"},
        {[&] { return form->About->text(); }, "&About Rampel",
         "关于VantorelGamma校正器  V1.0 Build 0910(&A)"},
        {[&] { return form->Label8->text(); }, "Red Only", "红色"},
        {[&] { return form->Combo1->currentText(); }, "RGB Color BAR", "RGB 色条"},
        {[&] { return form->Combo3->currentText(); }, "1280 X 1024 24 Bit Color",
         "1280 X 1024 24 位色"},
        {[&] { return form->form2()->windowTitle(); }, "Low Level Debug", "低级查看"},
        {[&] { return form->form2()->Label21->text(); }, "Next Page", "后一页"},
        {[&] { return form->form2()->Label22->text(); }, "Apply", "应用"},
        {[&] { return form->form3()->Label5->text(); }, "Negative", "底片"},
        {[&] { return form->form5()->Label1->text(); }, "Mode Name:", "模式命名："},
        {[&] { return form->form5()->windowTitle(); }, "Save Currect Gamma Mode",
         "保存当前使用模式"},
    };
    for (const Language language : {Language::Chinese, Language::English}) {
        (language == Language::Chinese ? form->Chinese : form->English)->trigger();
        EXPECT_EQ(form->Chinese->isChecked(), language == Language::Chinese);
        EXPECT_EQ(form->English->isChecked(), language == Language::English);
        for (size_t k = 0; k < shown.size(); ++k)
            EXPECT_EQ(shown[k].text(),
                      QString::fromUtf8(language == Language::Chinese ? shown[k].chinese
                                                                      : shown[k].english))
                << "caption " << k;
        // The colour-bar and mode selections stay while their item texts are rebuilt in the other
        // language.
        EXPECT_EQ(form->Combo1->currentIndex(), 1);
        EXPECT_EQ(form->Combo3->currentIndex(), 0);
    }
    // The two languages are exclusive, and choosing the one in effect again does not uncheck it.
    form->English->trigger(); // chosen again: stays checked
    EXPECT_TRUE(form->English->isChecked());
    EXPECT_FALSE(form->Chinese->isChecked());
    // Leaving edit mode turns Label22 back, in the language in effect.
    form->Chinese->trigger();
    // Label22 read Apply while in edit mode; this click leaves edit mode and shows the Chinese
    // caption.
    click(form->form2()->Label22);
    EXPECT_EQ(form->form2()->Label22->text(), "编辑模式");
    for (size_t k = size_t(changesBefore); k < modes.changes.size(); ++k)
        EXPECT_EQ(modes.changes[k].width, 1280);
    EXPECT_EQ(modes.now.width, 1280);
}

TEST_F(RampelTest, SlidersDriveTheRampAndDefaultRestoresIt) {
    // HScroll[1] is the brightness slider.
    QScrollBar* brightness = form->HScroll[1];
    brightness->setFocus();
    QTest::keyClick(brightness, Qt::Key_PageUp); // large change: -10
    EXPECT_EQ(brightness->value(), 90);
    // Position 90 is offset −10: levels 0 to 10 sit at 0 and level 11 gives 256.
    EXPECT_EQ(ramp()[10], 0); // offset -10
    EXPECT_EQ(ramp()[11], 256);
    // The graph follows at once.
    EXPECT_NE(form->graph(), rampel::drawGraph(platform::neutralRamp(), form->rotation()));

    form->form3()->Check1->setChecked(true);
    // The negative mirrors the offset line, so level 0 takes what level 255 held: (255 − 10) × 256
    // = 62720.
    EXPECT_EQ(ramp()[0], 62720); // the mirror of the offset -10 line
    EXPECT_EQ(ramp()[255], 0);
    QTest::mousePress(form->Label6, Qt::LeftButton); // acts on press
    // The press alone restores the ramp, the slider and the negative box, before any release.
    EXPECT_EQ(ramp(), platform::neutralRamp());
    EXPECT_EQ(brightness->value(), 100);
    EXPECT_FALSE(form->form3()->Check1->isChecked());
    QTest::mouseRelease(form->Label6, Qt::LeftButton);
}

TEST_F(RampelTest, ChannelModeFourClicksReturnToRgbPositions) {
    // HScroll[3] is temperature and HScroll[2] contrast; the window shows the same per-mode memory
    // as the engine test.
    form->HScroll[3]->setValue(150); // temperature, every row
    click(form->Label8);
    EXPECT_EQ(form->Label8->text(), "Red Only");
    form->HScroll[2]->setValue(40); // contrast of red only
    const char* captions[] = {"Green Only", "Blue Only", "RGB", "Red Only"};
    for (const char* caption : captions) {
        click(form->Label8);
        EXPECT_EQ(form->Label8->text(), caption);
        EXPECT_EQ(form->HScroll[3]->value(), 150);
        EXPECT_EQ(form->HScroll[2]->value(), QString(caption) == "Red Only" ? 40 : 100);
    }
}

TEST_F(RampelTest, OtherSettingsDriveTheCurveAndTheNegative) {
    // Setting opens Form3, whose HScroll1 is the special gamma, reaching 190.
    form->Setting->trigger();
    rampel::Form3* other = form->form3();
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(other->HScroll1->value(), 100);
    EXPECT_EQ(other->HScroll1->maximum(), 190);
    form->HScroll[1]->setValue(130);
    other->HScroll1->setValue(0);
    // Curve position 0 gives 16448 at level 128 and returns brightness from 130 to 100.
    EXPECT_EQ(ramp()[128], 16448);
    EXPECT_EQ(form->HScroll[1]->value(), 100); // the main sliders went back to 100

    click(other->Label5); // the caption toggles the box
    EXPECT_TRUE(other->Check1->isChecked());
    EXPECT_EQ(ramp()[0], 65280); // the mirror of the neutral lines, not of the curve
    EXPECT_EQ(ramp()[127], 32768);
    click(other->Label5);
    EXPECT_FALSE(other->Check1->isChecked());
    // Turning the negative off leaves the neutral ramp, without the curve.
    EXPECT_EQ(ramp(), platform::neutralRamp());
    click(other->Label1);
    EXPECT_FALSE(other->isVisible());
}

TEST_F(RampelTest, TableSaveOpensTheModeManager) {
    // PDebug shows the ramp table and its Label8 opens the mode manager; after Label4 in the
    // manager and Label3 in the table, both windows are hidden.
    form->PDebug->trigger();
    EXPECT_TRUE(form->form2()->isVisible());
    click(form->form2()->Label8);
    EXPECT_TRUE(form->form5()->isVisible());
    click(form->form5()->Label4);
    click(form->form2()->Label3);
    EXPECT_FALSE(form->form5()->isVisible());
    EXPECT_FALSE(form->form2()->isVisible());
}

TEST_F(RampelTest, ApplyHoldsItsColourWhileKeepOnExitIsOn) {
    // Label12 acts on press; after release it keeps the pressed colour for as long as keep-on-exit
    // is on, and a second click turns both back.
    QTest::mousePress(form->Label12, Qt::LeftButton);
    EXPECT_TRUE(form->engine().keepOnExit());
    QTest::mouseRelease(form->Label12, Qt::LeftButton);
    EXPECT_EQ(form->Label12->palette().color(QPalette::WindowText), QColor(rampel::PressedColour));
    click(form->Label12);
    EXPECT_FALSE(form->engine().keepOnExit());
    EXPECT_EQ(form->Label12->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(RampelTest, EveryTickReadsTheRampAndTurnsTheTopCurve) {
    form->form2()->show();
    // The rotation steps modulo 3 on each tick, so from 2 it goes to 0.
    const int rotation = form->rotation();
    form->RefreshGraph();
    EXPECT_EQ(form->rotation(), (rotation + 1) % 3);
    // A ramp set by somebody else shows in the graph and the table within one tick.
    platform::GammaRamp other = platform::neutralRamp();
    // Zeroing red stands for a ramp set from elsewhere; the tick reads the device, so the graph
    // and the table follow it.
    for (int i = 0; i < 256; ++i)
        other[size_t(i)] = 0;
    device.setRamp(other);
    const int writes = form->form2()->boxWrites();
    form->RefreshGraph();
    EXPECT_EQ(form->graph(), rampel::drawGraph(other, (rotation + 1) % 3));
    // Text1 holds red and Text2 green at level 5: red is 0 now, green still 5 × 256 = 1280.
    EXPECT_EQ(form->form2()->Text1[5]->text(), "0");
    EXPECT_EQ(form->form2()->Text2[5]->text(), "1280");
    // boxWrites counts rewrites of the table's boxes: one for the changed ramp, none when the next
    // tick finds it the same.
    EXPECT_EQ(form->form2()->boxWrites(), writes + 1);
    form->RefreshGraph(); // nothing changed: the boxes are left alone
    EXPECT_EQ(form->form2()->boxWrites(), writes + 1);
}

TEST_F(RampelTest, RampTableOpenedLateShowsTheRampAndLanguageInEffect) {
    // Green is flattened before the table exists, so its first showing must fill Text2 with 0 and
    // Text1 with red's 1280, and use the Chinese captions chosen earlier.
    platform::GammaRamp other = platform::neutralRamp();
    for (int i = 0; i < 256; ++i)
        other[size_t(256 + i)] = 0; // green flat
    device.setRamp(other);
    form->RefreshGraph();
    form->Chinese->trigger();
    form->PDebug->trigger(); // the table's first showing
    rampel::Form2* table = form->form2();
    ASSERT_TRUE(table->isVisible());
    EXPECT_EQ(table->Text1[5]->text(), "1280");
    EXPECT_EQ(table->Text2[5]->text(), "0");
    EXPECT_EQ(table->Label22->text(), "编辑模式");
    EXPECT_EQ(table->windowTitle(), "低级查看");
}

TEST_F(RampelTest, FailedDisplayModeChangeIsReported) {
    // The fake display answers DisplayChangeBadMode, whose code appears in the message as −2; Ok
    // is queued for that message.
    modes.answer = platform::DisplayChangeBadMode;
    prompter.answer(platform::Answer::Ok);
    form->Combo3->setCurrentIndex(1);
    emit form->Combo3->activated(1);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, "Error changing resolution! Returned: -2");
    // The failed request leaves the width at 1280.
    EXPECT_EQ(modes.now.width, 1280);

    form->Chinese->trigger();
    prompter.answer(platform::Answer::Ok);
    // Activating the same row again reports again, now in Chinese.
    emit form->Combo3->activated(1);
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[1].text, "改变解析度出错，返回：-2");
}

TEST_F(RampelTest, SwitchesToAChosenDisplayMode) {
    // Activating row 1 requests 800 × 600, which the fake display accepts without a message.
    emit form->Combo3->activated(1);
    EXPECT_EQ(modes.now.width, 800);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

struct ExitCase {
    const char* name;
    bool keep;
    bool closeBox;
};

// Combines the fixture with a parameter, so every case starts from a loaded window.
class RampelExit : public RampelTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(RampelExit, EndsWithNeutralUnlessKept) {
    // Contrast 170 makes the ramp differ from neutral before the exit.
    form->HScroll[2]->setValue(170);
    const platform::GammaRamp adjusted = ramp();
    if (GetParam().keep) click(form->Label12);
    if (GetParam().closeBox)
        form->close();
    else
        form->PExitItem->trigger();
    // Both ways of leaving hide the window and apply the exit rule at once, before the window is
    // destroyed.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ramp(), GetParam().keep ? adjusted : platform::neutralRamp());
    form.reset(); // destroying the window does not run the rule twice
    EXPECT_EQ(ramp(), GetParam().keep ? adjusted : platform::neutralRamp());
}

INSTANTIATE_TEST_SUITE_P(Ways, RampelExit,
                         testing::Values(ExitCase{"ExitKeepOff", false, false},
                                         ExitCase{"ExitKeepOn", true, false},
                                         ExitCase{"CloseBoxKeepOff", false, true},
                                         ExitCase{"CloseBoxKeepOn", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RampelTest, AboutBoxIsPaintedGrey) {
    form->About->trigger();
    common::frmAbout* about = form->aboutBox();
    ASSERT_TRUE(about);
    // The bottom-left corner, two pixels in, must be a grey darker than 170, with equal red and
    // blue.
    const QImage shot = about->grab().toImage();
    const QColor bottom = shot.pixelColor(2, shot.height() - 2);
    EXPECT_LT(bottom.red(), 170);
    EXPECT_EQ(bottom.red(), bottom.blue());
    // Exiting the program also leaves the about box hidden or gone.
    form->PExitItem->trigger();
    EXPECT_FALSE(form->aboutBox() && form->aboutBox()->isVisible());
}

} // namespace

namespace {

TEST(RampelWithoutRandR, WorksInMemoryAndSaysSoOnce) {
    // The offscreen platform has no X display: no RandR gamma to reach.
    rampel::DisplayServices display = rampel::openDisplayServices();
    // openDisplayServices still gives an in-memory gamma and an empty mode list, so the window
    // works without a display.
    EXPECT_FALSE(display.gammaReached);
    ASSERT_TRUE(display.gamma);
    ASSERT_TRUE(display.modes);
    EXPECT_TRUE(display.modes->modes().empty());
    QTemporaryDir folder;
    rampel::Form1 form(*display.gamma, *display.modes, folder.path());
    form.Form_Load();
    form.timer()->stop();
    testsupport::ScriptedPrompter prompter;
    prompter.answer(platform::Answer::Ok);
    // The unreachable-gamma notice is one information message, answered by the queued Ok.
    rampel::tellGammaUnreachable(&form);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Information);
    // Contrast 200 doubles the slope, so level 128 would reach 256 × 256 and is clamped at 65280
    // in the in-memory ramp; with no modes the mode list stays empty.
    form.HScroll[2]->setValue(200);
    EXPECT_EQ((*display.gamma->ramp())[128], 65280);
    EXPECT_EQ(form.Combo3->count(), 0);
}

} // namespace
