// The save-changes prompt in front of the commands that discard the icon: its question, what
// each answer lets the guarded command do, and the save that Yes really runs.

#include "editor/canvas/reset.h"
#include "editor_fixture.h"
#include "icon_files.h"

#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

using platform::Answer;
using shelltest::EditorFixture;

namespace {

// Each test loads the editor, edits its icon, queues answers on the scripted prompter in the order
// they will be asked, then runs a guarded command; saves go into a temporary folder.
class SaveChanges : public EditorFixture {
protected:
    // An unusable temporary folder stops each test before it starts.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Marks the loaded blank icon as edited: one opaque red pixel in both planes.
    void editIcon() {
        // Both planes are set, and iconStillEdited checks both, so a reset of either plane shows.
        doc.PicMask.SetPixelV(3, 4, platform::Black);
        doc.PicImage.SetPixelV(3, 4, platform::rgb(255, 0, 0));
        doc.Modified = true;
    }
    bool iconStillEdited() const {
        return doc.PicMask.GetPixel(3, 4) == platform::Black &&
               doc.PicImage.GetPixel(3, 4) == platform::rgb(255, 0, 0);
    }
    // The index picks an item of the new-icon submenu: the tests below expect index 0 to give a 16
    // pixel icon and index 2 a 48 pixel one.
    void newIcon(int sizeIndex) {
        window->MenuItem(QStringLiteral("MnuIconSize(%1)").arg(sizeIndex))->trigger();
    }
    QTemporaryDir folder;
};

} // namespace

// The answers are used in order: Yes to the question, then a cancelled file dialog. No save means
// the command must not run, so the 32 pixel edited icon, its title and its empty path all stay.
TEST_F(SaveChanges, YesOnANeverSavedIconOpensSaveAsAndCancellingItStopsTheCommand) {
    auto& editor = load();
    editIcon();
    prompter.answer(Answer::Yes).cancelFile();
    newIcon(0);

    ASSERT_EQ(prompter.messages.size(), 1);
    const platform::MessageRequest& asked = prompter.messages.front();
    EXPECT_EQ(asked.text, QStringLiteral("保存新建图标?"));
    EXPECT_EQ(asked.title, QStringLiteral("Vantorel图标工作室 - 更改保存？"));
    EXPECT_EQ(asked.icon, platform::MessageIcon::Question);
    EXPECT_EQ(asked.buttons, platform::Buttons::YesNoCancel);
    ASSERT_EQ(prompter.files.size(), 1);
    EXPECT_EQ(prompter.files.front().title, QStringLiteral("Vantorel图标工作室 - 另存为"));
    // Nothing was saved, so the new icon never came.
    EXPECT_EQ(doc.IconSize, 32);
    EXPECT_TRUE(doc.Modified);
    EXPECT_TRUE(iconStillEdited());
    EXPECT_EQ(editor.windowTitle(), lumisk::NewIconCaption);
    EXPECT_TRUE(doc.DocPath.isEmpty());
}

// The file written must hold the old 32 pixel icon with its edit, not the new 16 pixel one. A
// white mask at (4, 4) shows that only the edited pixel became opaque.
TEST_F(SaveChanges, YesOnANeverSavedIconSavesWhereTheUserSaysAndTheCommandGoesOn) {
    load();
    editIcon();
    const QString path = folder.filePath(QStringLiteral("kept.ico"));
    prompter.answer(Answer::Yes).answerFile(path);
    newIcon(0);
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(doc.IconSize, 16);
    EXPECT_FALSE(doc.Modified);
    const auto saved = shelltest::readBackIcon(path);
    ASSERT_TRUE(saved) << "no icon was written";
    EXPECT_EQ(saved->colour.width(), 32);
    EXPECT_EQ(saved->colour.GetPixel(3, 4), platform::rgb(255, 0, 0));
    EXPECT_EQ(saved->mask.GetPixel(3, 4), platform::Black);
    EXPECT_EQ(saved->mask.GetPixel(4, 4), platform::White);
}

// Setting the path directly gives the save somewhere to write, so Yes must save there without a
// file dialog, and the 48 pixel icon follows.
TEST_F(SaveChanges, YesOnASavedIconSavesItInPlaceAndAFailedSaveStopsTheCommand) {
    load();
    editIcon();
    const QString path = folder.filePath(QStringLiteral("smile.ico"));
    doc.DocPath = path;
    doc.DocName = QStringLiteral("smile.ico");
    prompter.answer(Answer::Yes);
    newIcon(2);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages.front().text, QStringLiteral("保存改动 smile.ico?"));
    EXPECT_TRUE(prompter.files.isEmpty()) << "save asked for the path it had";
    EXPECT_EQ(doc.IconSize, 48);
    const auto saved = shelltest::readBackIcon(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->colour.GetPixel(3, 4), platform::rgb(255, 0, 0));

    // A file standing where the folder should be: the save fails with its message, and the
    // guarded command does nothing.
    editIcon();
    QFile blocker(folder.filePath(QStringLiteral("taken")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path runs through "taken", which is a plain file, so no folder can hold the new file and
    // the write fails. The queued Ok then dismisses the warning that follows the question.
    doc.DocPath = folder.filePath(QStringLiteral("taken/smile.ico"));
    doc.DocName = QStringLiteral("smile.ico");
    prompter.messages.clear();
    prompter.answer(Answer::Yes).answer(Answer::Ok);
    newIcon(0);
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[1].text, QStringLiteral("无法保存图标smile.ico"));
    EXPECT_EQ(prompter.messages[1].title, QStringLiteral("Vantorel图标工作室 - 错误"));
    EXPECT_EQ(prompter.messages[1].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(doc.IconSize, 48);
    EXPECT_TRUE(doc.Modified);
    EXPECT_TRUE(iconStillEdited());
}

// The title is changed first, so seeing the new-icon caption proves that No went on to the reset.
// Moving from 32 to 16 pixels, the cell size becomes 24.
TEST_F(SaveChanges, NoDiscardsAndTheNextCommandDoesNotAskAgain) {
    auto& editor = load();
    editIcon();
    editor.setWindowTitle(QStringLiteral("something else"));
    prompter.answer(Answer::No);
    newIcon(0);
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(doc.IconSize, 16);
    EXPECT_EQ(doc.CellSize, 24);
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(doc.PicMask.GetPixel(3, 4), platform::White) << "the edit survived the new icon";
    EXPECT_EQ(editor.windowTitle(), lumisk::NewIconCaption);

    // No answer queued: a second question would fail the test.
    newIcon(2);
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(doc.IconSize, 48);
    EXPECT_TRUE(prompter.files.isEmpty()) << "No saved all the same";
}

// The dropped file does not exist, so after No the open is refused with a second message. Modified
// stays cleared by No, even though the edited icon is kept.
TEST_F(SaveChanges, NoClearsModifiedEvenWhenTheDroppedFileIsRefused) {
    load();
    editIcon();
    prompter.answer(Answer::No).answer(Answer::Ok);
    window->OpenDroppedFiles({folder.filePath(QStringLiteral("absent.ico"))});
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[1].text, QStringLiteral("absent.ico 不是有效的图标文件."));
    EXPECT_FALSE(doc.Modified);
    EXPECT_TRUE(iconStillEdited()) << "the refused file replaced the icon";
}

TEST_F(SaveChanges, CancelLeavesTheIconAsItWas) {
    auto& editor = load();
    editIcon();
    editor.setWindowTitle(QStringLiteral("kept"));
    prompter.answer(Answer::Cancel);
    newIcon(0);
    EXPECT_EQ(doc.IconSize, 32);
    EXPECT_TRUE(doc.Modified);
    EXPECT_TRUE(iconStillEdited());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("kept"));
    EXPECT_TRUE(prompter.files.isEmpty()) << "Cancel saved all the same";
}

// close returns false when the close is refused. HatchTile keeping its 23 pixel width shows that
// the shared bitmaps were not released.
TEST_F(SaveChanges, CancelOnCloseKeepsTheWindowAndTheIcon) {
    auto& editor = load();
    editIcon();
    prompter.answer(Answer::Cancel);
    EXPECT_FALSE(editor.close());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(iconStillEdited());
    EXPECT_TRUE(doc.Modified);
    // The shared bitmaps live on: the canvas can still be drawn.
    EXPECT_EQ(doc.HatchTile.width(), 23);

    // Closing with the close button's way again, this time letting it go.
    prompter.answer(Answer::No);
    EXPECT_TRUE(editor.close());
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(doc.HatchTile.isNull()) << "closing releases the shared bitmaps";
}

// An unedited icon closes without a question. The second close must not end the program again, so
// programEnds stays at one.
TEST_F(SaveChanges, AnUneditedIconClosesWithoutAQuestion) {
    auto& editor = load();
    EXPECT_TRUE(editor.close());
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(programEnds, 1);
    // Closing again runs nothing a second time.
    editor.close();
    EXPECT_EQ(programEnds, 1);
}
