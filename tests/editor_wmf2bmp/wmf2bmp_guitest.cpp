// The converter window on the offscreen platform: the lists, the patterns, the preview, the
// save through the input box and the drive message.

#include "editor/wmf2bmp/frm_wmf2bmp.h"
#include "support/file_size_limit.h"
#include "support/scripted_prompter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString DataDir = QStringLiteral(VANTOREL_TEST_DATA "/metafiles/");

// Returns the shown text of each row in order, for comparing a list widget with an expected
// QStringList.
QStringList items(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

class ConverterWindow : public ::testing::Test {
protected:
    // The folder holds a metafile renamed with an upper-case extension, an EMF, a four-byte
    // broken.wmf that cannot be loaded and one sub-folder. The window gets the program folder,
    // which becomes the default folder for saving, and the folder to list.
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(DataDir + QStringLiteral("wmf_shapes.wmf"),
                                files.filePath(QStringLiteral("PLAN.WMF"))));
        ASSERT_TRUE(QFile::copy(DataDir + QStringLiteral("emf_all.emf"),
                                files.filePath(QStringLiteral("all.emf"))));
        QFile broken(files.filePath(QStringLiteral("broken.wmf")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("\x01\x00\x09\x00", 4);
        broken.close();
        ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("inner")));
        window = std::make_unique<lumisk::WMF2BMP>(program.path(), files.path());
    }

    // Selects the row and then calls the click handler directly, as a user's click does both; the
    // assertion makes a missing or duplicated name fail here rather than later.
    void click(const QString& name) {
        const auto found = window->File1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        window->File1->setCurrentItem(found.first());
        window->File1_Click(found.first());
    }

    // Members are built in declaration order and destroyed in reverse, so the prompter exists
    // before SetUp makes the window and outlives it.
    testsupport::ScriptedPrompter prompter;
    QTemporaryDir program, files;
    std::unique_ptr<lumisk::WMF2BMP> window;
};

TEST_F(ConverterWindow, StartsWithWmfAndBmpThenTheOptionsChangeThePattern) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("WMF TO BMP 转换"));
    EXPECT_EQ(window->size(), QSize(470, 362));
    EXPECT_TRUE(window->Option3->isChecked());
    EXPECT_EQ(window->Option3->text(), QStringLiteral("WMF && BMP")); // one ampersand shown
    // At start the list shows only broken.wmf and PLAN.WMF, in case-insensitive order; all.emf is
    // absent.
    EXPECT_EQ(items(window->File1),
              (QStringList{QStringLiteral("broken.wmf"), QStringLiteral("PLAN.WMF")}));
    // The way down from the drive to the folder, then its sub-folder one level further in.
    const QStringList folders = items(window->Dir1);
    ASSERT_GE(folders.size(), 2);
    // The selected row is the listed folder, its full path kept under Qt::UserRole while the shown
    // text is indented.
    EXPECT_EQ(window->Dir1->currentItem()->data(Qt::UserRole).toString(), files.path());
    EXPECT_EQ(folders.last().trimmed(), QStringLiteral("inner"));
    // Each level indents its row further: inner, one level below the selected folder, carries two
    // more leading whitespace characters than that row.
    EXPECT_EQ(folders.last().size() - folders.last().trimmed().size(),
              window->Dir1->currentItem()->text().size() -
                  window->Dir1->currentItem()->text().trimmed().size() + 2);
    EXPECT_EQ(window->Drive1->itemText(0), QStringLiteral("/"));

    // After this click the list also holds all.emf; Option2 then shows nothing since the folder
    // has no bitmaps, and Option1 lists the metafiles only.
    window->Option3->click();
    EXPECT_EQ(items(window->File1),
              (QStringList{QStringLiteral("all.emf"), QStringLiteral("broken.wmf"),
                           QStringLiteral("PLAN.WMF")}));
    window->Option2->click();
    EXPECT_TRUE(items(window->File1).isEmpty());
    window->Option1->click();
    EXPECT_EQ(items(window->File1),
              (QStringList{QStringLiteral("broken.wmf"), QStringLiteral("PLAN.WMF")}));
}

TEST_F(ConverterWindow, PreviewsAtNaturalSizeAndSavesWhatTheInputBoxNames) {
    click(QStringLiteral("PLAN.WMF"));
    const QString source = files.filePath(QStringLiteral("PLAN.WMF"));
    // Text1 shows the full path of the chosen file and Picture2 holds the loaded image at its
    // natural size, the same 380 by 230 the engine test reads.
    EXPECT_EQ(window->Text1->text(), source);
    ASSERT_EQ(window->Picture2().size(), QSize(380, 230));
    // The preview shows the picture's top-left corner, clipped by the frame.
    const QImage shown = window->Picture1->pixmap().toImage();
    // The point (50, 40) lies inside the frame, so the preview pixel matches the fill colour the
    // engine test reads.
    EXPECT_EQ(shown.pixel(50, 40), qRgb(255, 200, 0));

    // A file that cannot be loaded leaves the picture as it was, without a message.
    click(QStringLiteral("broken.wmf"));
    // The unchanged size is how the test sees that the earlier picture was kept.
    EXPECT_EQ(window->Picture2().size(), QSize(380, 230));

    click(QStringLiteral("PLAN.WMF"));
    const QString target = files.filePath(QStringLiteral("saved.bmp"));
    // The answer is queued before the click; the input box then shows the source path as its
    // prompt and proposes the program folder joined with the name ProposedName gives, PLAN.BMP.
    prompter.answerInput(target);
    window->Command1->click();
    ASSERT_EQ(prompter.inputs.size(), 1);
    EXPECT_EQ(prompter.inputs[0].prompt, source);
    EXPECT_EQ(prompter.inputs[0].title, QStringLiteral("保存为BMP位图"));
    EXPECT_EQ(prompter.inputs[0].defaultText, program.path() + QStringLiteral("/PLAN.BMP"));
    // The file written holds exactly the loaded picture.
    EXPECT_EQ(QImage(target).convertToFormat(QImage::Format_RGB32),
              window->Picture2().convertToFormat(QImage::Format_RGB32));

    // Cancelling saves nothing and says nothing; an existing file is replaced without asking.
    prompter.cancelInput();
    window->Command1->click();
    // The earlier save went to the listed folder, so the program folder, where the proposed name
    // points, must still be empty after the cancel.
    EXPECT_EQ(QDir(program.path()).entryList(QDir::Files).size(), 0);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// The disk filling up halfway through the bitmap: the old file stays whole and the user is told.
TEST_F(ConverterWindow, ASaveFailingMidwayIsToldAndKeepsTheOldFile) {
    click(QStringLiteral("PLAN.WMF"));
    const QByteArray old(8192, 'o');
    const QString target = program.filePath(QStringLiteral("PLAN.BMP"));
    // 8192 bytes of 'o' make the old file easy to tell from a partial bitmap.
    ASSERT_TRUE(testsupport::writeOldFile(target, old));
    // Ok is queued for the warning the failed save shows.
    prompter.answerInput(target).answer(platform::Answer::Ok);
    {
        // 380 pixels at three bytes is 1140 bytes a row, already a multiple of four, so 230 rows
        // make 262,200 bytes, plus a 54-byte header; a 4096-byte limit stops the write early. The
        // braces lift the limit before the checks read files back.
        const testsupport::FileSizeLimit limit(4096); // the bitmap is 262,254 bytes
        ASSERT_TRUE(limit.active());
        window->Command1->click();
    }
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("无法保存位图 ") + target);
    EXPECT_EQ(prompter.messages[0].title, QStringLiteral("保存为BMP位图"));
    EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(testsupport::fileBytes(target), old);
    // No temporary or partial file is left beside the old one.
    EXPECT_EQ(testsupport::folderEntries(program.path()), QStringList{QStringLiteral("PLAN.BMP")});
}

TEST_F(ConverterWindow, SavingWithoutAChosenFileAsksNothing) {
    // With no file chosen there is nothing to save, so no input box appears.
    window->Command1->click();
    EXPECT_TRUE(prompter.inputs.isEmpty());
}

TEST_F(ConverterWindow, AnUnreadableDriveSaysSoAndKeepsTheFolder) {
    // Adding a path that does not exist and calling the change handler directly stands for
    // choosing a drive that is not ready.
    window->Drive1->addItem(QStringLiteral("/no-such-drive"));
    const QString before = window->Folder();
    prompter.answer(platform::Answer::Ok);
    window->Drive1_Change(window->Drive1->count() - 1);
    ASSERT_EQ(prompter.messages.size(), 1);
    // The message names the drive in upper case inside brackets.
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("[/NO-SUCH-DRIVE] Drive is not ready."));
    EXPECT_EQ(prompter.messages[0].title, QStringLiteral("Device Error"));
    EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(window->Folder(), before);
    // The failed choice reloads the drive list, so the added entry is gone.
    EXPECT_EQ(window->Drive1->findText(QStringLiteral("/no-such-drive")), -1); // refreshed
}

TEST_F(ConverterWindow, FoldersOpenAndEscCloses) {
    // Folder rows are indented, so an exact match on inner would find nothing; MatchEndsWith finds
    // it.
    const auto inner = window->Dir1->findItems(QStringLiteral("inner"), Qt::MatchEndsWith);
    ASSERT_EQ(inner.size(), 1);
    emit window->Dir1->itemActivated(inner.first());
    EXPECT_EQ(window->Folder(), files.filePath(QStringLiteral("inner")));
    EXPECT_TRUE(items(window->File1).isEmpty());
    // The first row of the folder list is the current drive.
    EXPECT_EQ(window->Dir1->item(0)->text(), window->Drive1->currentText());
    // Up again through the folder on the way.
    const int up = window->Dir1->currentRow() - 1;
    // The row above the current one is its parent, and activating it returns to the listed folder
    // with its two metafiles.
    emit window->Dir1->itemActivated(window->Dir1->item(up));
    EXPECT_EQ(window->Folder(), files.path());
    EXPECT_EQ(items(window->File1).size(), 2);

    // Esc only reaches a shown window, so the test waits for it to be exposed before pressing the
    // key.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
