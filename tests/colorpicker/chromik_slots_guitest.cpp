// The eleven slots: remembered with a right click in the per-user settings file, read back by the
// next run of the window, retrieved with a left click, and white when the file holds garbage.

#include "picker_fixture.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

using namespace chromiktest;

namespace {

const Colour Orange = platform::rgb(255, 128, 0);

// The slots are kept in Tintora.ini inside the per-user settings folder.
QString slotsFile() {
    return platform::settingsFolder() + QStringLiteral("/Tintora.ini");
}

TEST_F(PickerTest, RightClickRemembersTheBarColourAcrossRuns) {
    // With no file yet, all eleven slots start white.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(picker.lbSlot[i]->backColor(), platform::White) << i;
    typeAndEnter(0, "33023");
    QTest::mouseClick(picker.lbSlot[3], Qt::RightButton);
    EXPECT_EQ(picker.lbSlot[3]->backColor(), Orange);
    // After a gradient the bar's colour is the gradient's end.
    QTest::mouseClick(picker.pcSmall[3], Qt::LeftButton, Qt::ShiftModifier, QPoint(2, 2));
    // A middle click stores the bar colour just as a right click does.
    QTest::mouseClick(picker.lbSlot[10], Qt::MiddleButton);
    EXPECT_EQ(picker.lbSlot[10]->backColor(), platform::Black);

    ASSERT_TRUE(QFile::exists(slotsFile()));
    EXPECT_TRUE(slotsFile().startsWith(config.path()));
    // Each slot is stored as decimal text under the key "<index>Color" in the Slots section.
    EXPECT_EQ(platform::AppSettings::get("Tintora", "Slots", "3Color"), "33023");
    EXPECT_EQ(platform::AppSettings::get("Tintora", "Slots", "10Color"), "0");
    // Slot 0 was never clicked yet is written too, as white's decimal.
    EXPECT_EQ(platform::AppSettings::get("Tintora", "Slots", "0Color"), "16777215");

    // A second run of the window reads them back.
    chromik::modColor otherState;
    // A separate state and window; Form_Load reads the file back.
    chromik::frmColorPicker second(otherState);
    second.Form_Load();
    EXPECT_EQ(second.lbSlot[3]->backColor(), Orange);
    EXPECT_EQ(second.lbSlot[10]->backColor(), platform::Black);
    EXPECT_EQ(second.lbSlot[4]->backColor(), platform::White);
    // The slot label carries its colour only, with no text.
    EXPECT_TRUE(second.lbSlot[3]->text().isEmpty());
    QTest::mouseClick(second.lbSlot[3], Qt::LeftButton);
    EXPECT_EQ(second.currentColour(), Orange);
    EXPECT_EQ(second.txCol[1]->text(), "#FF8000");
}

TEST_F(PickerTest, ShiftLeftClickOnASlotDrawsAGradientAndRedrawsTheTintSquare) {
    typeAndEnter(0, "33023");
    QTest::mouseClick(picker.lbSlot[1], Qt::RightButton);
    typeAndEnter(2, "0,0,255");
    QTest::mouseClick(picker.btPalette, Qt::LeftButton);
    QTest::mouseClick(picker.opPal[0], Qt::LeftButton);
    // The Shift-left-click draws a gradient from the current blue to the slot's orange, makes
    // orange current and redraws the shown tint square.
    QTest::mouseClick(picker.lbSlot[1], Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(picker.currentColour(), Orange);
    EXPECT_EQ(barPixel(0, 5), platform::rgb(0, 0, 255));
    EXPECT_EQ(barPixel(255, 5), Orange);
    EXPECT_EQ(areaPixel(255, 0), Orange);
}

TEST(PickerSlots, GarbageInTheSettingsFileReadsAsWhite) {
    testsupport::TemporaryConfigHome config;
    testsupport::ScriptedPrompter prompter;
    // A fresh config home has no settings folder, so it must be made before the file can be
    // written.
    QDir().mkpath(platform::settingsFolder());
    QFile file(platform::settingsFolder() + QStringLiteral("/Tintora.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Slots]\n"
               "0Color=abc\n"
               "1Color=-5\n"
               "2Color=99999999999999\n"
               "3Color=255\n"
               "4Color=16777216\n"
               "5Color=12.5\n"
               "6Color=\n"
               "7Color=#FF0000\n"
               "8Color= 65280 \n");
    file.close();

    chromik::modColor state;
    chromik::frmColorPicker picker(state);
    picker.Form_Load();
    // Only 255 and " 65280 ", spaces included, read as colours. Bad numbers, 16777216 just past
    // white, hex, fractions, empty values and the missing slots 9 and 10 all read as white.
    const Colour expected[11] = {
        platform::White,          platform::White, platform::White, platform::rgb(255, 0, 0),
        platform::White,          platform::White, platform::White, platform::White,
        platform::rgb(0, 255, 0), platform::White, platform::White};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(picker.lbSlot[i]->backColor(), expected[i]) << i;
    EXPECT_TRUE(prompter.messages.isEmpty());
}

} // namespace
