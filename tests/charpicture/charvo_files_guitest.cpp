// The file commands of the charvo window: the dialogs they ask, cancelling, trailing spaces,
// the overwrite question, reading and writing .mdl files, importing and exporting pictures and
// creating the stereogram with the question to view it.

#include "charpicture/mdl_file.h"
#include "charpicture/stereo_render.h"
#include "charvo_window_fixture.h"
#include "platform/pictures.h"

#include <QDir>
#include <sys/stat.h>

using namespace charvo;
using namespace charvotest;
using platform::Answer;

namespace {

// One row per file command: the window method to run and what its file dialog request is expected
// to contain.
struct Command {
    const char* name;
    void (FrmMain::*run)();
    platform::FileRequest::Kind kind;
    const char* extension;
    const char* filter;
    const char* title;
};

// The expected kind, default extension, filter and title of each command's file dialog.
const Command Commands[] = {
    {"open", &FrmMain::OpenCharacters, platform::FileRequest::Kind::Open, "mdl",
     "字符文件(*.mdl)|*.mdl", "打开字符"},
    {"save", &FrmMain::SaveCharacters, platform::FileRequest::Kind::Save, "mdl",
     "字符文件(*.mdl)|*.mdl", "保存为字符"},
    {"import", &FrmMain::ImportPictureCommand, platform::FileRequest::Kind::Open, "bmp",
     "图片格式 (*.bmp,*.jpg,*.gif,*.ico)|*.bmp;*.jpg;*.gif;*.ico", "打开图片格式"},
    {"export", &FrmMain::ExportPictureCommand, platform::FileRequest::Kind::Save, "bmp",
     "位图格式(*.bmp)|*.bmp", "保存图片"},
    {"create", &FrmMain::CreateStereogram, platform::FileRequest::Kind::Save, "bmp",
     "立体ASCII图形(*.bmp)|*.bmp", "建立立体ASCII图形"},
};

// Runs every command with a cancelled file dialog. It checks each recorded request against the
// table, then checks that nothing changed: the grid, the messages, the viewed files and the
// folder.
TEST_F(WindowTest, EveryDialogAsksItsOwnQuestionAndCancellingChangesNothing) {
    const DepthGrid before = state.grid;
    for (const Command& c : Commands) {
        prompter.cancelFile();
        (window.*c.run)();
        // The request the fake prompter recorded for the command just run.
        const platform::FileRequest& asked = prompter.files.last();
        EXPECT_EQ(asked.kind, c.kind) << c.name;
        EXPECT_EQ(asked.defaultExtension, c.extension) << c.name;
        EXPECT_EQ(asked.filter, QString::fromUtf8(c.filter)) << c.name;
        EXPECT_EQ(asked.title, QString::fromUtf8(c.title)) << c.name;
        // Every dialog starts in the user's home folder.
        EXPECT_EQ(asked.initialFolder, QDir::homePath()) << c.name;
        EXPECT_TRUE(window.isEnabled()) << c.name;
    }
    EXPECT_EQ(state.grid, before);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_TRUE(viewed.isEmpty());
    // No file was written into the test folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    // Blank answers count as cancelled too.
    prompter.answerFile("   ");
    window.SaveCharacters();
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(WindowTest, SaveDropsTrailingSpacesAndAsksBeforeOverwriting) {
    // The blanks after the name are dropped, so the file written is exactly grid.mdl.
    prompter.answerFile(file("grid.mdl") + "   ");
    window.SaveCharacters();
    EXPECT_EQ(contents(file("grid.mdl")), MdlBytes(state.grid));
    EXPECT_TRUE(prompter.messages.isEmpty());

    // An existing file makes save ask first, and a No keeps its old contents byte for byte.
    put(file("old.mdl"), "0600A");
    prompter.answerFile(file("old.mdl")).answer(Answer::No);
    window.SaveCharacters();
    EXPECT_EQ(contents(file("old.mdl")), "0600A");
    ASSERT_EQ(prompter.messages.size(), 1);
    // The question names the file between CR LF line breaks.
    EXPECT_EQ(prompter.messages[0].text, "文件\r\n" + file("old.mdl") + "\r\n已经存在，是否覆盖？");
    EXPECT_EQ(prompter.messages[0].title, "覆盖？");
    EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(prompter.messages[0].buttons, platform::Buttons::YesNo);

    // A Yes replaces the old contents with the grid's .mdl bytes.
    prompter.answerFile(file("old.mdl")).answer(Answer::Yes);
    window.SaveCharacters();
    EXPECT_EQ(contents(file("old.mdl")), MdlBytes(state.grid));
}

// Opening a file loads the grid without adding a history entry and leaves Undo disabled. The first
// edit after it becomes entry 1.
TEST_F(WindowTest, OpeningLeavesTheHistoryAloneAndTheNextEditRecords) {
    DepthGrid saved = randomGrid(31);
    ASSERT_TRUE(WriteMdlFile(file("saved.mdl"), saved));
    prompter.answerFile(file("saved.mdl"));
    window.OpenCharacters();
    EXPECT_EQ(state.grid, saved);
    EXPECT_FALSE(window.MnuUndo->isEnabled());
    EXPECT_EQ(state.history.HistoryIndex(), 0);
    // A right click at (0, 0) paints cell 0 with depth 0, so the expected grid gets the same
    // change.
    click(0, 0, Qt::RightButton);
    saved.setDepth(0, 0);
    EXPECT_EQ(state.history.HistoryIndex(), 1);
    EXPECT_EQ(state.history.entries()[1], EncodeGrid(saved));
    EXPECT_TRUE(window.MnuUndo->isEnabled());
}

TEST_F(WindowTest, OpeningWhatIsNoFileShowsTheMessage) {
    // A missing file, a FIFO and a folder all count as no file, and each gives the same critical
    // message.
    ASSERT_EQ(mkfifo(QFile::encodeName(file("pipe.mdl")).constData(), 0600), 0);
    const DepthGrid before = state.grid;
    for (const QString& path : {file("missing.mdl"), file("pipe.mdl"), dir.path()}) {
        prompter.answerFile(path).answer(Answer::Ok);
        window.OpenCharacters();
        EXPECT_EQ(prompter.messages.last().text, "File doesn't exists!");
        EXPECT_EQ(prompter.messages.last().title, "Il file non esiste!");
        EXPECT_EQ(prompter.messages.last().icon, platform::MessageIcon::Critical);
    }
    EXPECT_EQ(state.grid, before);
}

// A 3×2 picture is imported after NewGrid. Its black pixels become '#' cells, while the one pixel
// of colour (1, 2, 3) leaves its cell at the white of the new grid.
TEST_F(WindowTest, ImportTakesColoursAndRecordsNothing) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(1, 2, 3));
    ASSERT_TRUE(platform::pictures::saveBitmap(picture, file("in.bmp")));
    window.NewGrid();
    prompter.answerFile(file("in.bmp"));
    window.ImportPictureCommand();
    DepthGrid expected;
    draw(expected, 0, 0, {"# #", "###"});
    EXPECT_EQ(state.grid, expected);
    // Importing records no history, so Undo stays disabled.
    EXPECT_FALSE(window.MnuUndo->isEnabled());

    prompter.answerFile(file("nothing.bmp")).answer(Answer::Ok);
    window.ImportPictureCommand();
    EXPECT_EQ(prompter.messages.last().text, "文件不存在");
    EXPECT_EQ(prompter.messages.last().title, "文件不存在");
    EXPECT_EQ(prompter.messages.last().icon, platform::MessageIcon::Critical);

    // A file that starts like a bitmap but has no picture gives a warning naming the file and
    // leaves the grid as it was.
    put(file("junk.bmp"), "BM but nothing else");
    prompter.answerFile(file("junk.bmp")).answer(Answer::Ok);
    window.ImportPictureCommand();
    EXPECT_TRUE(prompter.messages.last().text.contains(file("junk.bmp")));
    EXPECT_EQ(prompter.messages.last().icon, platform::MessageIcon::Warning);
    EXPECT_EQ(state.grid, expected);
}

// The export is one pixel per cell, so the bitmap is 80×30.
TEST_F(WindowTest, ExportWritesTheGridAndKeepsAFileTheUserKeeps) {
    prompter.answerFile(file("grid.bmp"));
    window.ExportPictureCommand();
    const QImage written = platform::pictures::load(file("grid.bmp"));
    ASSERT_EQ(written.size(), QSize(80, 30));
    EXPECT_EQ(written.pixel(40, 3), 0xFF999999u);
    EXPECT_EQ(written.pixel(0, 0), 0xFFFFFFFFu);

    put(file("keep.bmp"), "mine");
    // A No to the overwrite question keeps the user's file untouched.
    prompter.answerFile(file("keep.bmp")).answer(Answer::No);
    window.ExportPictureCommand();
    EXPECT_EQ(contents(file("keep.bmp")), "mine");
}

TEST_F(WindowTest, CreateWritesTheStereogramAndOffersToShowIt) {
    prompter.answerFile(file("stereo.bmp")).answer(Answer::Yes);
    // F5 runs the create command.
    QTest::keyClick(&window, Qt::Key_F5);
    const QImage written = platform::pictures::load(file("stereo.bmp"));
    ASSERT_EQ(written.size(), QSize(StereoWidth, StereoHeight));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, "是否查看保存？");
    EXPECT_EQ(prompter.messages[0].title, "保存图片");
    EXPECT_EQ(prompter.messages[0].buttons, platform::Buttons::YesNo);
    // The Yes to "view?" passes the written file to the viewer.
    EXPECT_EQ(viewed, QStringList{file("stereo.bmp")});
    // Black characters on white, from (2, 2) on.
    int ink = 0;
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x) {
            const QRgb p = written.pixel(x, y);
            ASSERT_TRUE(p == 0xFF000000u || p == 0xFFFFFFFFu) << x << "," << y;
            if (p == 0xFF000000u) {
                ++ink;
                ASSERT_TRUE(x >= 2 && y >= 2 && x < 578 && y < 242) << x << "," << y;
            }
        }
    // The stereogram must have more than 30 × 96 × 7 = 20160 black pixels.
    EXPECT_GT(ink, 30 * 96 * 7);

    // Overwriting asks first; No keeps the old picture; a No to viewing opens nothing.
    prompter.answerFile(file("stereo.bmp")).answer(Answer::No);
    window.CreateStereogram();
    EXPECT_EQ(platform::pictures::load(file("stereo.bmp")), written);
    // The first Yes answers the overwrite question and the No declines viewing, so the viewer
    // count stays at 1.
    prompter.answerFile(file("stereo.bmp")).answer(Answer::Yes).answer(Answer::No);
    window.CreateStereogram();
    EXPECT_EQ(viewed.size(), 1);
}

// Saving into a folder that does not exist fails. The failure shows a warning whose title is the
// save dialog's title.
TEST_F(WindowTest, AFailedWriteSaysSo) {
    const QString folder = file("sub");
    ASSERT_TRUE(QDir().mkdir(folder));
    prompter.answerFile(folder + "/missing/x.mdl").answer(Answer::Ok);
    window.SaveCharacters();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(prompter.messages[0].title, "保存为字符");
}

} // namespace
