// The mode manager and the quick loader: saving the ramp in effect, the overwrite and delete
// questions, preview, and files that fail to load.

#include "rampel_fixture.h"
#include "support/file_size_limit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

using namespace rampeltest;
using platform::Answer;

namespace {

class ModeManagerTest : public RampelTest {
protected:
    // The mode manager window belongs to the main form under test.
    rampel::Form5* manager() { return form->form5(); }
    void saveAs(const QString& name) {
        manager()->Text1->setText(name);
        // Label8 saves under the name in Text1; the tests below show it may ask about overwriting
        // first.
        click(manager()->Label8);
    }
    QByteArray fileBytes(const QString& name) {
        QFile file(QDir(folder.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void selectRow(int row) {
        QListWidgetItem* item = manager()->List1->item(row);
        manager()->List1->setCurrentItem(item);
        // setCurrentItem alone emits no itemClicked, so the signal is sent by hand to run the
        // handler that fills Text1 and, while previewing, loads the mode.
        emit manager()->List1->itemClicked(item);
    }
};

TEST_F(ModeManagerTest, SavesTheRampInEffectAndEnablesTheQuickLoader) {
    EXPECT_FALSE(form->Combo2->isEnabled());
    // Level 0 becomes 20*256 = 5120, while level 255 stays at 65280, written as -256.
    form->HScroll[1]->setValue(120); // offset +20
    saveAs(QStringLiteral("bright"));
    EXPECT_TRUE(form->Combo2->isEnabled());
    EXPECT_EQ(form->Combo2->itemText(0), "bright");
    EXPECT_EQ(manager()->List1->item(0)->text(), "bright");
    const QList<QByteArray> lines = fileBytes(QStringLiteral("bright.GMM")).split('\n');
    ASSERT_EQ(lines.size(), 257);
    EXPECT_EQ(lines[0], "5120,5120,5120\r");
    EXPECT_EQ(lines[255], "-256,-256,-256\r");

    // Back to neutral, then the quick loader applies the file; the sliders stay.
    click(form->Label6);
    // Emits activated as a user pick would, applying the first listed mode.
    emit form->Combo2->activated(0);
    EXPECT_EQ(ramp()[0], 5120);
    // Loading a file moves no slider; they keep the neutral positions from the reset.
    EXPECT_EQ(form->HScroll[1]->value(), 100);
}

TEST_F(ModeManagerTest, ANameInOtherLettersAsksAndNoKeepsTheOldFile) {
    saveAs(QStringLiteral("Night"));
    const QByteArray neutral = fileBytes(QStringLiteral("Night.GMM"));
    form->HScroll[2]->setValue(60);

    // answer queues the reply for the next question the prompter is asked.
    prompter.answer(Answer::No);
    saveAs(QStringLiteral("NIGHT"));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].title, "Overwrite Confirm");
    EXPECT_EQ(prompter.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(fileBytes(QStringLiteral("Night.GMM")), neutral);
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("NIGHT.GMM"))));

    // The language switch changes the question's title, checked below.
    form->Chinese->trigger();
    prompter.answer(Answer::Yes);
    saveAs(QStringLiteral("NIGHT"));
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[1].title, "覆盖确认");
    // Yes replaces "Night.GMM" with "NIGHT.GMM", so the list still holds one mode.
    EXPECT_EQ(manager()->List1->count(), 1);
    EXPECT_EQ(manager()->List1->item(0)->text(), "NIGHT");
    EXPECT_NE(fileBytes(QStringLiteral("NIGHT.GMM")), neutral);
}

TEST_F(ModeManagerTest, DeleteAsksAndRemovesTheSelectedMode) {
    saveAs(QStringLiteral("a"));
    saveAs(QStringLiteral("B"));
    // The list sorts ignoring case, so row 1 is "B".
    selectRow(1);
    EXPECT_EQ(manager()->Text1->text(), "B");
    prompter.answer(Answer::No);
    click(manager()->Label2);
    EXPECT_EQ(manager()->List1->count(), 2);
    prompter.answer(Answer::Yes);
    click(manager()->Label2);
    EXPECT_EQ(prompter.messages.last().text, "It's Going To Delete File, Do You Want Continue?");
    EXPECT_EQ(form->Combo2->count(), 1);
    EXPECT_EQ(form->Combo2->itemText(0), "a");
}

TEST_F(ModeManagerTest, PreviewLoadsEachClickedModeAndStaysAfterItsOff) {
    // Slider 150 raises level 0 to 50*256.
    form->HScroll[1]->setValue(150);
    saveAs(QStringLiteral("light"));
    click(form->Label6);
    saveAs(QStringLiteral("plain"));
    selectRow(0);
    EXPECT_EQ(ramp(), platform::neutralRamp()); // no preview yet
    // Label5 turns preview on and applies the selected row at once; then each clicked row is
    // applied.
    click(manager()->Label5);
    EXPECT_TRUE(manager()->previewing());
    EXPECT_EQ(ramp()[0], 50 * 256);
    selectRow(1);
    EXPECT_EQ(ramp(), platform::neutralRamp());
    selectRow(0);
    click(manager()->Label5); // off: the previewed ramp stays
    EXPECT_FALSE(manager()->previewing());
    EXPECT_EQ(ramp()[0], 50 * 256);
}

// The disk filling up halfway through the mode file: the old mode stays whole and the user is
// told in the language in effect, rather than left to think the mode saved.
TEST_F(ModeManagerTest, ASaveFailingMidwayIsToldAndKeepsTheOldMode) {
    saveAs(QStringLiteral("Night"));
    const QByteArray neutral = fileBytes(QStringLiteral("Night.GMM"));
    ASSERT_GT(neutral.size(), 1024);
    form->HScroll[2]->setValue(60);
    struct Case {
        QAction* language;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {form->English, "Cannot Save The Mode File Night.GMM", "Save Error"},
        {form->Chinese, "无法保存模式文件 Night.GMM", "保存错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        c.language->trigger();
        prompter.messages.clear();
        // Two replies are queued: Yes to the overwrite question and Ok to the error, so
        // messages[1] is the error.
        prompter.answer(Answer::Yes).answer(Answer::Ok);
        {
            const testsupport::FileSizeLimit limit(1024);
            ASSERT_TRUE(limit.active());
            saveAs(QStringLiteral("Night"));
        }
        ASSERT_EQ(prompter.messages.size(), 2);
        EXPECT_EQ(prompter.messages[1].text, c.text);
        EXPECT_EQ(prompter.messages[1].title, c.title);
        EXPECT_EQ(prompter.messages[1].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(fileBytes(QStringLiteral("Night.GMM")), neutral);
        EXPECT_EQ(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Night.GMM"});
    }
}

TEST_F(ModeManagerTest, BadFilesAndNamesChangeNothing) {
    // The 65535 file is listed after Ref refreshes, yet activating it leaves the ramp as it was.
    QFile::copy(QStringLiteral(VANTOREL_TEST_DATA "/gamma/value65535.GMM"),
                QDir(folder.path()).filePath(QStringLiteral("broken.GMM")));
    form->Ref->trigger();
    ASSERT_EQ(form->Combo2->count(), 1);
    form->HScroll[2]->setValue(130);
    const platform::GammaRamp before = ramp();
    emit form->Combo2->activated(0);
    EXPECT_EQ(ramp(), before);

    // Invalid or empty names write nothing and show no message, not even the save error.
    saveAs(QStringLiteral("sub/name"));
    saveAs(QString());
    EXPECT_EQ(form->Combo2->count(), 1);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ModeManagerTest, RampTableEditsAndAppliesTheBuffers) {
    rampel::Form2* table = form->form2();
    table->show();
    // Label22 turns editing on; a second click applies the buffers to the ramp.
    click(table->Label22);
    QLineEdit* box = table->Text1[3];
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("70000"));
    emit box->editingFinished();
    box = table->Text2[3];
    box->clear();
    emit box->textEdited(QString());
    emit box->editingFinished();
    // An emptied box is filled back with "0".
    EXPECT_EQ(box->text(), "0");
    EXPECT_EQ(table->Text1[3]->text(), "70000"); // the number as typed
    form->RefreshGraph(); // edit mode: the buffers stay and the boxes show them
    // The refresh shows the buffer, clipped to 65535, instead of the typed 70000.
    EXPECT_EQ(table->Text1[3]->text(), "65535");
    click(table->Label22);
    EXPECT_EQ(ramp()[3], 65535);
    EXPECT_EQ(ramp()[256 + 3], 0);
    // Blue of level 3 keeps its neutral 3*256 = 768.
    EXPECT_EQ(ramp()[512 + 3], 768);
    form->RefreshGraph();
    EXPECT_EQ(table->Text1[3]->text(), "65535");

    click(table->Label21);
    click(table->Label21);
    click(table->Label21);
    click(table->Label21);
    form->RefreshGraph();
    // After four clicks on Label21 the 60 rows show levels 196 through 255, the last one's blue
    // still neutral at 65280.
    EXPECT_EQ(table->Label17[0]->text(), "196");
    EXPECT_EQ(table->Label17[59]->text(), "255");
    EXPECT_EQ(table->Text3[59]->text(), "65280");
}

} // namespace
