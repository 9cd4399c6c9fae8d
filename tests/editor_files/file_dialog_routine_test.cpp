// The editor's file dialog routine: what each of the five kinds asks, the remembered filter of
// the program-or-library dialog, and the working folder following the chosen file.

#include "editor/files/common_file_dialog.h"
#include "files_fixture.h"

using namespace filetest;
using namespace lumisk;

TEST(FileDialogRoutine, EachKindAsksItsOwnQuestion) {
    struct Expected {
        FileDialogKind kind;
        platform::FileRequest::Kind dialog;
        const char* title;
        const char* filter;
        const char* extension;
    };
    const Expected kinds[] = {
        {FileDialogKind::OpenIcon, platform::FileRequest::Kind::Open, "Vantorel图标工作室 - 打开",
         "Windows图标格式 (*.ico)|*.ico", ""},
        {FileDialogKind::SaveIcon, platform::FileRequest::Kind::Save, "Vantorel图标工作室 - 另存为",
         "Windows图标格式 (*.ico)|*.ico", "ico"},
        {FileDialogKind::SaveBitmap, platform::FileRequest::Kind::Save,
         "Vantorel图标工作室 - 保存为位图格式", "Windows位图格式 (*.bmp)|*.bmp", "bmp"},
        {FileDialogKind::SaveCursor, platform::FileRequest::Kind::Save,
         "Vantorel图标工作室 - 保存为光标格式", "Windows光标格式 (*.cur)|*.cur", "cur"},
        {FileDialogKind::OpenProgram, platform::FileRequest::Kind::Open,
         "Vantorel图标工作室 - 释放图标",
         "ActiveX Control (*.ocx)|*.ocx|Animated Cursor (*.ani)|*.ani|Dynamic Link Library "
         "(*.dll)|*.dll|Executable (*.exe)|*.exe|Icon Library (*.icl)|*.icl|All Files (*.*)|*.*",
         ""},
    };
    for (const Expected& e : kinds) {
        SCOPED_TRACE(e.title);
        // The 4 is the remembered filter index; only the program-or-library dialog starts on it,
        // every other kind starts on filter 1.
        const platform::FileRequest r = FileDialogRequest(e.kind, 4);
        const bool save = e.dialog == platform::FileRequest::Kind::Save;
        EXPECT_EQ(r.kind, e.dialog);
        EXPECT_EQ(r.title, QString::fromUtf8(e.title));
        EXPECT_EQ(r.filter, QString::fromUtf8(e.filter));
        EXPECT_EQ(r.defaultExtension, QString::fromUtf8(e.extension));
        EXPECT_EQ(r.filterIndex, e.kind == FileDialogKind::OpenProgram ? 4 : 1);
        // Open dialogs require the file to exist; save dialogs require only its folder and ask
        // before overwriting.
        EXPECT_EQ(r.fileMustExist, !save);
        EXPECT_EQ(r.pathMustExist, save);
        EXPECT_EQ(r.overwritePrompt, save);
        EXPECT_TRUE(r.hideReadOnly);
        EXPECT_TRUE(r.fileName.isEmpty());
    }
}

TEST(FileDialogRoutine, TheExtractDialogRemembersItsFilter) {
    testsupport::ScriptedPrompter prompter;
    std::int16_t remembered = 4;
    // A cancelled dialog reports Success 0 and leaves the remembered filter as it was.
    prompter.cancelFile();
    FileDialogResult result =
        ShowFileDialog(prompter, nullptr, FileDialogKind::OpenProgram, remembered);
    EXPECT_FALSE(result.chosen());
    EXPECT_EQ(result.Success, 0);
    EXPECT_EQ(remembered, 4);
    EXPECT_EQ(prompter.files.back().filterIndex, 4);

    QTemporaryDir dir;
    // The answer comes with filter 2, which becomes the remembered one.
    prompter.answerFile(dir.filePath("horse3.ani"), 2);
    int processed = 0;
    // The callback runs once after a file is chosen.
    result = ShowFileDialog(prompter, nullptr, FileDialogKind::OpenProgram, remembered,
                            [&processed] { ++processed; });
    // Success is -1 when a file was chosen.
    EXPECT_EQ(result.Success, -1);
    EXPECT_EQ(result.FullPath, dir.filePath("horse3.ani"));
    EXPECT_EQ(result.FileTitle, "horse3.ani");
    EXPECT_EQ(remembered, 2);
    EXPECT_EQ(processed, 1);
    EXPECT_EQ(QDir::current(), QDir(dir.path())); // the working folder follows the choice

    // The next extract dialog starts there; the other kinds leave the remembered filter alone.
    prompter.cancelFile();
    // Cancelled, yet its request still shows the filter and folder left by the previous choice.
    ShowFileDialog(prompter, nullptr, FileDialogKind::OpenProgram, remembered);
    EXPECT_EQ(prompter.files.back().filterIndex, 2);
    EXPECT_EQ(QDir(prompter.files.back().initialFolder), QDir(dir.path()));
    prompter.answerFile(dir.filePath("a.ico"), 1);
    // Choosing with filter 1 in a save-icon dialog leaves the program dialog's remembered filter
    // unchanged.
    ShowFileDialog(prompter, nullptr, FileDialogKind::SaveIcon, remembered);
    EXPECT_EQ(remembered, 2);
}

TEST(FileDialogRoutine, ARelativeAnswerBecomesAWholePath) {
    QTemporaryDir dir;
    // Sets the process's working folder, which the relative answer is resolved against; the dialog
    // then moves it into the folder of the answer.
    QDir::setCurrent(dir.path());
    QDir(dir.path()).mkdir("sub");
    testsupport::ScriptedPrompter prompter;
    std::int16_t remembered = 4;
    prompter.answerFile("sub/x.ico");
    const FileDialogResult result =
        ShowFileDialog(prompter, nullptr, FileDialogKind::SaveIcon, remembered);
    EXPECT_EQ(result.FullPath, dir.filePath("sub/x.ico"));
    EXPECT_EQ(QDir::current(), QDir(dir.filePath("sub")));
}
