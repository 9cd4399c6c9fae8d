// FrmMir driven as a user drives it: files chosen in the open dialog land in their boxes,
// refusals are told, "建立" waits for two icons, a right-click deletes, and the file written
// through the save dialog is the builder's.

#include "builder_data.h"
#include "editor/builder_ui/frm_mir.h"
#include "support/file_size_limit.h"
#include "support/scripted_prompter.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

using buildertest::dataFile;
using buildertest::readData;
using lumisk::FrmMir;

namespace {

// Each test gets a fresh scripted prompter and window; the prompter is declared first, so it is
// constructed before the window and destroyed after it.
class FrmMirTest : public ::testing::Test {
protected:
    // Chooses path in the next open or save dialog.
    void choose(const QString& path) { prompter.answerFile(path); }

    // Queues the data file as the next dialog answer and then fires the Open action, so the load
    // runs through the same path a menu click takes.
    void open(const QString& name) {
        choose(dataFile(name));
        window.mnuOpen->trigger();
    }

    testsupport::ScriptedPrompter prompter;
    FrmMir window;
};

} // namespace

TEST_F(FrmMirTest, TheWindowStartsEmptyWithItsLayout) {
    EXPECT_EQ(window.windowTitle(), "查看图标资源");
    EXPECT_FALSE(window.mnuBuild->isEnabled());
    const int sizes[] = {16, 32, 48};
    const int columns[] = {19, 98, 177, 256};
    const int rows[] = {29, 54, 95};
    // Slot s sits in column s / 3 and row s % 3, and its size comes from the row; for example,
    // slot 11 is column 3, row 2, so it is a 48 x 48 box at (256, 95).
    for (int s = 0; s < lumisk::BuilderSlots; ++s) {
        EXPECT_EQ(window.PicIco[s]->geometry(),
                  QRect(columns[s / 3], rows[s % 3], sizes[s % 3], sizes[s % 3]))
            << s;
        EXPECT_FALSE(window.PicIco[s]->used());
    }
    // The window's colour between the boxes, and each box's sunken edge one pixel around it.
    const QImage client = window.Client().image();
    // Only the low 24 bits are compared, so the alpha byte of the grabbed pixel cannot affect the
    // result.
    EXPECT_EQ(client.pixel(60, 120) & 0xFFFFFF, 0xFFC080u);
    // (18, 28) lies one pixel up and left of box 0 at (19, 29), which puts it on that box's edge
    // rather than on the window colour.
    EXPECT_NE(client.pixel(18, 28), client.pixel(60, 120));
}

// s16-b1 lands in slot 0, s48-b24 in slot 11 and s32-b4 in slot 4. mnuFile_Opening is called
// before each enabled check so that the Build item reflects the icon count at that moment.
TEST_F(FrmMirTest, OpenedIconsShowInTheirBoxesAndBuildWritesThem) {
    open("s16-b1.ico");
    EXPECT_FALSE(window.mnuBuild->isEnabled());
    open("s48-b24.ico");
    window.mnuFile_Opening();
    EXPECT_TRUE(window.mnuBuild->isEnabled());
    open("s32-b4.ico");
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(window.PicIco[0]->used());
    EXPECT_TRUE(window.PicIco[4]->used());
    EXPECT_TRUE(window.PicIco[11]->used());
    // The box shows the icon, not the empty box colour.
    EXPECT_NE(window.PicIco[11]->picture(), lumisk::IconBuilder().slot(0).preview);
    const QImage source = window.builder().slot(11).preview;
    // Both sides are in RGB32 before comparing, so a difference in image format alone cannot fail
    // the check.
    EXPECT_EQ(window.PicIco[11]->grab().toImage().convertToFormat(QImage::Format_RGB32), source);

    QTemporaryDir dir;
    const QString output = dir.filePath("three.ico");
    choose(output);
    window.mnuBuild->trigger();
    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // 6-byte header plus three 16-byte entries plus the blocks of slots 11, 4 and 0: 54 + 7336 +
    // 744 + 176 = 8310 bytes.
    EXPECT_EQ(bytes.size(), 6 + 3 * 16 + 7336 + 744 + 176);
    EXPECT_EQ(bytes, window.builder().Build());
}

TEST_F(FrmMirTest, RefusedFilesAreToldAndLeaveTheBoxes) {
    // s32-b8 fills slot 7 (column 2, row 1); every refusal below must leave it as the only used
    // box.
    open("s32-b8.ico");
    struct Case {
        const char* file;
        QString text;
    };
    const Case cases[] = {
        {"horse.ico", "horse.ico 是一个媒体图标.\n\n只能浏览一个图标."},
        {"s16-hot.cur", "s16-hot.cur 不是规范的图标文件."},
        {"s24-b4.ico", "无法读取图标资源."},
        {"s48-b32.ico", "无法读取图标资源."},
    };
    for (const Case& c : cases) {
        prompter.messages.clear();
        choose(dataFile(c.file));
        // Answers the warning box in advance, so each refusal shows exactly one message and the
        // test goes on.
        prompter.answer(platform::Answer::Ok);
        window.mnuOpen->trigger();
        ASSERT_EQ(prompter.messages.size(), 1) << c.file;
        EXPECT_EQ(prompter.messages.front().text, c.text);
        EXPECT_EQ(prompter.messages.front().title, "Vantorel图标工作室");
        EXPECT_EQ(prompter.messages.front().icon, platform::MessageIcon::Warning);
    }
    EXPECT_EQ(window.builder().Used(), 1);
    for (int s = 0; s < lumisk::BuilderSlots; ++s)
        EXPECT_EQ(window.PicIco[s]->used(), s == 7) << s;
}

TEST_F(FrmMirTest, RightClickDeletesAndTheTenthIconIsTheLast) {
    const char* names[] = {"s16-b1.ico", "s32-b1.ico", "s48-b1.ico", "s16-b4.ico", "s32-b4.ico",
                           "s48-b4.ico", "s16-b8.ico", "s32-b8.ico", "s48-b8.ico", "s16-b24.ico"};
    for (const char* name : names)
        open(name);
    prompter.answer(platform::Answer::Ok);
    // No file answer is queued here, because the ten-icon check refuses before any open dialog is
    // shown.
    window.mnuOpen->trigger(); // no dialog: the box count says no first
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages.front().text,
              "A maximum of ten icons has been reached.\n\n如果您想删除图标,请右击图标.");
    EXPECT_EQ(prompter.messages.front().icon, platform::MessageIcon::Information);

    // A right click on an empty box offers nothing; on a used one the delete item.
    QTest::mouseClick(window.PicIco[10], Qt::RightButton);
    // An empty box leaves DeleteSlot at -1, so a following Delete would have no target.
    EXPECT_EQ(window.DeleteSlot, -1);
    QTest::mouseClick(window.PicIco[4], Qt::RightButton);
    EXPECT_EQ(window.DeleteSlot, 4);
    EXPECT_TRUE(window.mnuPopup->isVisible());
    window.mnuPopup->close();
    // With DeleteSlot at 4 from the right click, the Delete action clears that box; the freed room
    // then lets s32-b24 fill slot 10.
    window.mnuDelete->trigger();
    EXPECT_FALSE(window.PicIco[4]->used());
    EXPECT_EQ(window.builder().Used(), 9);
    open("s32-b24.ico");
    EXPECT_TRUE(window.PicIco[10]->used());
}

TEST_F(FrmMirTest, BuildStaysOffWithOneIconAndFailedWritesAreTold) {
    open("s16-b1.ico");
    window.mnuFile_Opening();
    EXPECT_FALSE(window.mnuBuild->isEnabled());
    window.mnuBuild->trigger(); // disabled: no dialog, nothing written
    open("s32-b1.ico");
    window.mnuFile_Opening();
    ASSERT_TRUE(window.mnuBuild->isEnabled());
    QTemporaryDir dir;
    // The folder does not exist, so the file cannot be created and the full path appears in the
    // message.
    const QString output = dir.filePath("missing-folder/out.ico");
    choose(output);
    prompter.answer(platform::Answer::Ok);
    window.mnuBuild->trigger();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages.front().text, "无法创建文件 " + output);
    EXPECT_EQ(prompter.messages.front().title, "Vantorel图标工作室");
}

TEST_F(FrmMirTest, ABuildFailingMidwayIsToldAndKeepsTheOldFile) {
    open("s16-b1.ico");
    open("s32-b1.ico");
    // The joined file must be longer than the 256-byte limit set below, so the write fails partway
    // instead of succeeding.
    ASSERT_GT(window.builder().Build().size(), 256);
    QTemporaryDir dir;
    const QString output = dir.filePath("two.ico");
    const QByteArray old(1000, 'o');
    ASSERT_TRUE(testsupport::writeOldFile(output, old));
    choose(output);
    prompter.answer(platform::Answer::Ok);
    {
        // active() is asserted so the test cannot pass just because no limit was in force.
        const testsupport::FileSizeLimit limit(256);
        ASSERT_TRUE(limit.active());
        window.mnuBuild->trigger();
    }
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages.front().text, "无法创建文件 " + output);
    EXPECT_EQ(prompter.messages.front().icon, platform::MessageIcon::Warning);
    // The old 1000 bytes must survive unchanged, and the folder must hold no file other than
    // two.ico afterwards.
    EXPECT_EQ(testsupport::fileBytes(output), old);
    EXPECT_EQ(testsupport::folderEntries(dir.path()), QStringList{"two.ico"});
}
