// The picker window driven from the keyboard and the mouse: start-up, the three text boxes with
// their key filters, the sliders under each precision, the names list and the copy controls.

#include "colorpicker/colour_tables.h"
#include "picker_fixture.h"
#include "platform/clipboard.h"
#include "support/param_names.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace chromiktest;
using chromik::frmColorPicker;

namespace {

// Entered elsewhere as the decimal 33023, that is 128*256+255, with red in the low byte.
const Colour Orange = platform::rgb(255, 128, 0);

TEST_F(PickerTest, StartsClosedOnWhiteWithTheNamesListAndTheSystemGrid) {
    EXPECT_EQ(picker.windowTitle(),
              QStringLiteral("Vantorel图标工作室－－色谱查看器 V1.0 Build 1010"));
    EXPECT_EQ(picker.Width(), frmColorPicker::ClosedWidth);
    // Closed width 4700 over 15 is 313 with integer division, so the widget is 307 pixels wide.
    EXPECT_EQ(picker.width(), 4700 / 15 - 6);
    EXPECT_EQ(picker.currentColour(), platform::White);
    EXPECT_EQ(picker.txCol[0]->text(), "16777215");
    EXPECT_EQ(picker.txCol[1]->text(), "#FFFFFF");
    EXPECT_EQ(picker.txCol[2]->text(), "255,255,255");
    // 141 entries: the placeholder at index 0, whose data is -1, then 140 names.
    EXPECT_EQ(picker.cbWeb->count(), 141);
    EXPECT_EQ(picker.cbWeb->itemText(0), "[not in the list]");
    EXPECT_EQ(picker.cbWeb->itemData(0).toInt(), -1);
    // The list spells this name as it stands here, and the hex test expects the same text for
    // FF00FF.
    EXPECT_EQ(picker.cbWeb->itemText(46), "fuchia");
    EXPECT_EQ(picker.cbWeb->currentText(), "white");
    EXPECT_TRUE(picker.opPal[1]->isChecked());
    EXPECT_TRUE(picker.opModify[0]->isChecked());
    // Precision 0, the one checked at start, has a ColorStep of 1.
    EXPECT_EQ(state.ColorStep, 1);
    EXPECT_EQ(picker.btPalette->text(), QStringLiteral("色谱区"));
    // The system grid, column by column: index 2 (CC6600) is column 0, row 1.
    EXPECT_EQ(areaPixel(8, 28), platform::rgb(0xCC, 0x66, 0x00));
    // y 8 is row 0, index 1, which is white.
    EXPECT_EQ(areaPixel(8, 8), platform::White);
    // Index 15 (FFFFCC) opens column 1.
    EXPECT_EQ(areaPixel(24, 8), platform::rgb(0xFF, 0xFF, 0xCC));
    // The swatches: current, inverse, white, black, side by side at the bar's right end.
    EXPECT_EQ(picker.pcSmall[0]->backColor(), platform::White);
    EXPECT_EQ(picker.pcSmall[1]->backColor(), platform::Black);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(picker.pcSmall[i]->geometry().right() + 1, picker.pcSmall[i + 1]->x());
    EXPECT_EQ(picker.pcSmall[3]->geometry().right() + 1, picker.lbColor->width());
    EXPECT_EQ(picker.pcSmall[0]->y(), -1);
    EXPECT_EQ(picker.pcSmall[1]->toolTip(), "Invert color");
    EXPECT_EQ(picker.lbSlot[0]->toolTip(), "Right-click to remember, left-click to retrieve");
}

TEST_F(PickerTest, DecimalBoxAcceptsDigitsOnlyAndEnterShowsTheColour) {
    // The key filter drops everything but digits: "1x6-7#1,1 6a80" becomes 16711680.
    type(0, "1x6-7#1,1 6a80");
    EXPECT_EQ(picker.txCol[0]->text(), "16711680");
    enter(0);
    // 0x00FF0000 holds blue, because red is the low byte. The hex box therefore shows #0000FF and
    // the triplet box 0,0,255.
    EXPECT_EQ(picker.currentColour(), 0x00FF0000);
    EXPECT_EQ(picker.txCol[1]->text(), "#0000FF");
    EXPECT_EQ(picker.txCol[2]->text(), "0,0,255");
    EXPECT_EQ(picker.cbWeb->currentText(), "blue");
    EXPECT_EQ(picker.txCol[0]->selectedText(), "16711680"); // Enter selects the whole text
    EXPECT_EQ(picker.lbColor->surface.backColor, 0x00FF0000);
    EXPECT_EQ(barPixel(10, 10), 0x00FF0000);
    EXPECT_EQ(picker.scColor[2]->value(), 255);
    EXPECT_EQ(picker.scColor[0]->value(), 0);
    EXPECT_EQ(picker.lbRGB[2]->backColor(), 0x00FF0000);
    // The inverse swatch shows yellow, 0x0000FFFF: red and green full, blue zero.
    EXPECT_EQ(picker.pcSmall[1]->backColor(), 0x0000FFFF);
}

TEST_F(PickerTest, HexBoxFiltersAndNamesAquaNotCyan) {
    // The hex filter keeps '#' and hex digits: "#00ffgg-ff," becomes "#00ffff".
    type(1, "#00ffgg-ff,");
    EXPECT_EQ(picker.txCol[1]->text(), "#00ffff");
    enter(1);
    EXPECT_EQ(picker.currentColour(), platform::rgb(0, 255, 255));
    EXPECT_EQ(picker.cbWeb->currentText(), "aqua");
    // Enter rewrites the text in upper case.
    EXPECT_EQ(picker.txCol[1]->text(), "#00FFFF");
    typeAndEnter(1, "#FF00FF");
    EXPECT_EQ(picker.cbWeb->currentText(), "fuchia");
}

TEST_F(PickerTest, TripletBoxFiltersAndCarries) {
    // The triplet filter keeps digits and commas: "2a55, 12#8,0" becomes "255,128,0".
    type(2, "2a55, 12#8,0");
    EXPECT_EQ(picker.txCol[2]->text(), "255,128,0");
    enter(2);
    EXPECT_EQ(picker.currentColour(), Orange);
    EXPECT_EQ(picker.txCol[1]->text(), "#FF8000");
    EXPECT_EQ(picker.cbWeb->currentIndex(), 0); // not a named colour
    typeAndEnter(2, "256,0,0");
    // Red 256 carries into green: the value 256 reads as rgb(0,1,0).
    EXPECT_EQ(picker.currentColour(), platform::rgb(0, 1, 0));
}

TEST_F(PickerTest, BackspaceAndOtherControlKeysPass) {
    type(0, "123");
    // Backspace removes the 3, Home moves to the start and the 9 is inserted there, giving "912".
    QTest::keyClick(picker.txCol[0], Qt::Key_Backspace);
    QTest::keyClick(picker.txCol[0], Qt::Key_Home);
    QTest::keyClicks(picker.txCol[0], "9");
    EXPECT_EQ(picker.txCol[0]->text(), "912");
}

// Whatever reaches a box by pasting ends in a colour, never in a question to the user (the
// scripted prompter fails the test on any message box).
struct PastedCase {
    // Index into txCol: 0 decimal, 1 hex, 2 triplet.
    int box;
    const char* text;
    Colour expected;
};

// Lets gtest print a case as its box and text.
void PrintTo(const PastedCase& c, std::ostream* os) {
    *os << "box " << c.box << " \"" << c.text << '"';
}

class PastedTextTest : public PickerTest, public testing::WithParamInterface<PastedCase> {};

TEST_P(PastedTextTest, EndsInADefinedColour) {
    typeAndEnter(0, "8421504"); // grey, so black results are visible
    ASSERT_EQ(picker.currentColour(), platform::rgb(128, 128, 128));
    const PastedCase& c = GetParam();
    platform::clipboard::setText(QString::fromUtf8(c.text));
    // Selecting all makes the paste replace the whole text.
    picker.txCol[c.box]->setFocus();
    picker.txCol[c.box]->selectAll();
    QTest::keyClick(picker.txCol[c.box], Qt::Key_V, Qt::ControlModifier);
    // Pasted text skips the key filter, so even "颜色" reaches the box unchanged.
    ASSERT_EQ(picker.txCol[c.box]->text(), QString::fromUtf8(c.text));
    enter(c.box);
    EXPECT_EQ(picker.currentColour(), c.expected) << c.text;
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// Empty, overlong or non-numeric text mostly ends in black. "-5" leaves the grey. "zz FF" in the
// hex box gives green. The fraction 1.5 gives red 2.
INSTANTIATE_TEST_SUITE_P(
    Garbage, PastedTextTest,
    testing::Values(
        PastedCase{0, "", platform::Black}, PastedCase{0, "99999999999", platform::Black},
        PastedCase{0, "16777216", platform::Black},        // blue 256 carries out
        PastedCase{0, "-5", platform::rgb(128, 128, 128)}, // no colour: unchanged
        PastedCase{0, "#FF", platform::Black}, PastedCase{0, "1e99", platform::Black},
        PastedCase{1, "#", platform::Black}, PastedCase{1, "#FFFFFFFF", platform::Black},
        PastedCase{1, "zz FF", platform::rgb(0, 255, 0)}, PastedCase{1, "颜色", platform::Black},
        PastedCase{2, ",,,", platform::Black}, PastedCase{2, "hello", platform::Black},
        PastedCase{2, "0,0,0,0,0,9", platform::Black},
        PastedCase{2, "1.5,0,0", platform::rgb(2, 0, 0)}),
    [](const testing::TestParamInfo<PastedCase>& info) {
        // Joins the box and the case index with the text via caseName, so each instance gets a
        // distinct test name.
        return "box" + std::to_string(info.param.box) + "_" +
               testsupport::caseName(info.index, info.param.text);
    });

TEST_F(PickerTest, RedSliderUnderWebSafePrecisionFallsBackTo51) {
    QTest::mouseClick(picker.opModify[2], Qt::LeftButton);
    ASSERT_EQ(state.ColorStep, 51);
    // Records every value the slider passes during the drag.
    QSignalSpy moves(picker.scColor[0], &QScrollBar::valueChanged);
    dragSlider(0, 100);
    // The drag went through values that web-safe precision cannot hold ...
    bool passedBetween = false;
    for (const auto& args : moves) {
        const int v = args.at(0).toInt();
        if (v > 51 && v < 102) passedBetween = true;
    }
    EXPECT_TRUE(passedBetween);
    // ... and the slider ends where the colour could go.
    EXPECT_EQ(picker.scColor[0]->value(), 51);
    EXPECT_EQ(picker.currentColour(), platform::rgb(51, 255, 255));
    EXPECT_EQ(picker.txCol[2]->text(), "51,255,255");
    // lbRGB[0] shows the red channel alone.
    EXPECT_EQ(picker.lbRGB[0]->backColor(), platform::rgb(51, 0, 0));
}

TEST_F(PickerTest, SlidersUnderEachPrecision) {
    dragSlider(1, 77);
    EXPECT_EQ(picker.currentColour(), platform::rgb(255, 77, 255));
    // Switching to precision 8 does not requantise the shown colour.
    QTest::mouseClick(picker.opModify[1], Qt::LeftButton);
    EXPECT_EQ(state.ColorStep, 8);
    EXPECT_EQ(picker.currentColour(), platform::rgb(255, 77, 255)); // not re-shown
    // The arrow step from 77 lands on 72, which is 9 × 8.
    QTest::keyClick(picker.scColor[1], Qt::Key_Right);
    EXPECT_EQ(picker.currentColour(), platform::rgb(255, 72, 255));
    QTest::keyClick(picker.scColor[2], Qt::Key_PageUp); // 255 - 16 = 239 -> 232
    EXPECT_EQ(picker.scColor[2]->value(), 232);
    EXPECT_EQ(picker.txCol[2]->text(), "255,72,232");
}

TEST_F(PickerTest, NamesListChoosesAndPlaceholderDoesNothing) {
    QTest::keyClick(picker.cbWeb, Qt::Key_Down); // white -> whitesmoke
    EXPECT_EQ(picker.cbWeb->currentText(), "whitesmoke");
    EXPECT_EQ(picker.currentColour(), platform::rgb(0xF5, 0xF5, 0xF5));
    // End jumps to the list's last name.
    QTest::keyClick(picker.cbWeb, Qt::Key_End);
    EXPECT_EQ(picker.cbWeb->currentText(), "yellowgreen");
    EXPECT_EQ(picker.txCol[1]->text(), "#9ACD32");
    typeAndEnter(2, "1,2,3");
    ASSERT_EQ(picker.cbWeb->currentIndex(), 0);
    QTest::keyClick(picker.cbWeb, Qt::Key_Down);
    QTest::keyClick(picker.cbWeb, Qt::Key_Up); // back onto "[not in the list]"
    EXPECT_EQ(picker.cbWeb->currentIndex(), 0);
    // Down from the placeholder picks the first name; Up back onto the placeholder keeps that
    // colour.
    EXPECT_EQ(picker.currentColour(), platform::rgb(0xF0, 0xF8, 0xFF));
}

TEST_F(PickerTest, CopyButtonsAndLabelsPutTheTextOnTheClipboard) {
    typeAndEnter(0, "33023"); // orange
    // btCopy[1] copies the hex box's text.
    QTest::mouseClick(picker.btCopy[1], Qt::LeftButton);
    EXPECT_EQ(platform::clipboard::text(), "#FF8000");
    QTest::mouseClick(picker.lbCol[2], Qt::LeftButton);
    EXPECT_EQ(platform::clipboard::text(), "255,128,0");
    // The mnemonic clicks the button the animated way, a moment later.
    QTest::keyClick(picker.txCol[1], Qt::Key_1, Qt::AltModifier);
    // waitUntil polls because the mnemonic click arrives after a delay; Alt+1 copies the decimal
    // box.
    EXPECT_TRUE(waitUntil([] { return platform::clipboard::text() == "33023"; }));
}

TEST_F(PickerTest, InformationBoxOnF1) {
    prompter.answer(platform::Answer::Ok);
    QTest::keyClick(picker.txCol[0], Qt::Key_F1);
    // F1 shows exactly one message.
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(prompter.messages[0].title, picker.windowTitle());
}

TEST_F(PickerTest, ColourDialogStartsFromTheBarAndCancelKeepsTheColour) {
    typeAndEnter(0, "33023");
    // The scripted dialog will answer rgb(1,2,3).
    prompter.answerColour(platform::rgb(1, 2, 3));
    QTest::mouseClick(picker.btDialog, Qt::LeftButton);
    ASSERT_EQ(prompter.colours.size(), 1);
    // The dialog opens on the bar's colour, with its custom part closed.
    EXPECT_EQ(prompter.colours[0].initial, Orange);
    EXPECT_FALSE(prompter.colours[0].fullOpen);
    EXPECT_EQ(picker.currentColour(), platform::rgb(1, 2, 3));
    prompter.cancelColour();
    QTest::mouseClick(picker.btDialog, Qt::LeftButton);
    EXPECT_EQ(picker.currentColour(), platform::rgb(1, 2, 3));
}

TEST_F(PickerTest, ExitClosesTheWindowAndAboutOpensModeless) {
    QTest::mouseClick(picker.Command1, Qt::LeftButton);
    QWidget* about = nullptr;
    // Finds the about window among top-level widgets by class name and visibility.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("common::frmAbout") && w->isVisible()) about = w;
    ASSERT_NE(about, nullptr);
    // The about window is modeless.
    EXPECT_FALSE(about->isModal());
    about->close();
    QTest::mouseClick(picker.btExit, Qt::LeftButton);
    EXPECT_FALSE(picker.isVisible());
}

} // namespace
