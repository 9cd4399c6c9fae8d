// The four save commands: their dialogs, what they write, the multi-image rewrite keeping every
// other image, and failures that leave the old file whole with the editor's message.

#include "editor/files/ico_reader.h"
#include "editor/files/ico_writer.h"
#include "editor/files/open_command.h"
#include "editor/files/save_commands.h"
#include "files_fixture.h"
#include "support/file_size_limit.h"

#include <csignal>
#include <map>
#include <sys/resource.h>

using namespace filetest;
using namespace lumisk;

namespace {

class SaveTest : public testing::Test {
protected:
    QTemporaryDir dir;
    Editor editor;
    testsupport::ScriptedPrompter prompter;
    TestEnvironment env{editor, prompter};

    QString path(const QString& name) const { return dir.filePath(name); }

    // Something of every kind on the document: opaque colours, a transparent area and an
    // inverted pixel.
    void draw() {
        Planes p = planesOfClass(32, 256);
        p.inverted(31, 31, 0x0000FF);
        editor.doc->PicMask.BitBlt(0, 0, 32, 32, p.mask, 0, 0);
        editor.doc->PicImage.BitBlt(0, 0, 32, 32, p.colour, 0, 0);
        editor.doc->Modified = true;
    }

    QByteArray expectedIcon() {
        ModPalette palettes;
        FillStandardPalettes(palettes);
        return icofile::EncodeIcon(editor.doc->PicMask, editor.doc->PicImage,
                                   ClassifyDepth(editor.doc->PicImage, true), palettes);
    }

    void open(const QString& file, std::optional<MultiIconChoice> choice = {}) {
        env.imageChoice = choice;
        editor.doc->OpenPath = file;
        editor.doc->OpenName = QFileInfo(file).fileName();
        editor.doc->OpenWithoutDialog = true;
        MnuOpen(*editor.doc, editor.fileIO, env);
        editor.doc->OpenWithoutDialog = false;
        ASSERT_TRUE(prompter.messages.isEmpty());
    }

    void expectWarning(const QString& text) {
        ASSERT_FALSE(prompter.messages.isEmpty());
        EXPECT_EQ(prompter.messages.back().text, text);
        EXPECT_EQ(prompter.messages.back().title, "Vantorel图标工作室 - 错误");
        EXPECT_EQ(prompter.messages.back().icon, platform::MessageIcon::Warning);
    }
};

// The images of an icon file in directory order, each its entry and its data.
struct Stored {
    icofile::IconDirEntry entry;
    QByteArray data;
};
std::vector<Stored> imagesOf(const QByteArray& file) {
    std::vector<Stored> images;
    const int count = le16(file, 4);
    for (int i = 0; i < count; ++i) {
        const auto entry = icofile::ReadDirEntry(file, i);
        EXPECT_TRUE(entry);
        if (!entry) break;
        EXPECT_LE(qint64(entry->imageOffset) + entry->bytesInRes, file.size());
        images.push_back({*entry, file.mid(entry->imageOffset, entry->bytesInRes)});
    }
    return images;
}

} // namespace

using testsupport::FileSizeLimit;

TEST_F(SaveTest, SaveOfANewIconAsksForAName) {
    draw();
    prompter.cancelFile();
    MnuSave(*editor.doc, editor.palettes, editor.fileIO, env);
    ASSERT_EQ(prompter.files.size(), 1);
    const platform::FileRequest& request = prompter.files[0];
    EXPECT_EQ(request.kind, platform::FileRequest::Kind::Save);
    EXPECT_EQ(request.title, "Vantorel图标工作室 - 另存为");
    EXPECT_EQ(request.filter, "Windows图标格式 (*.ico)|*.ico");
    EXPECT_EQ(request.defaultExtension, "ico");
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_TRUE(request.pathMustExist);
    EXPECT_TRUE(request.hideReadOnly);
    EXPECT_FALSE(editor.doc->SaveSucceeded);
    EXPECT_TRUE(editor.doc->Modified);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    prompter.answerFile(path("new.ico"));
    MnuSave(*editor.doc, editor.palettes, editor.fileIO, env);
    EXPECT_EQ(readFile(path("new.ico")), expectedIcon());
    EXPECT_TRUE(editor.doc->SaveSucceeded);
    EXPECT_FALSE(editor.doc->Modified);
    EXPECT_EQ(editor.doc->DocPath, path("new.ico"));
    EXPECT_EQ(editor.doc->DocName, "new.ico");
    EXPECT_EQ(env.captions.back(), "Vantorel图标工作室 - new.ico");
    EXPECT_EQ(env.recentFiles, QStringList{path("new.ico")});
    EXPECT_EQ(env.maxBusy, 1);
    EXPECT_EQ(env.busy, 0);

    // The next save goes straight to the file.
    editor.doc->PicImage.SetPixelV(0, 0, 0x00FF00);
    editor.doc->PicMask.SetPixelV(0, 0, platform::Black);
    editor.doc->Modified = true;
    MnuSave(*editor.doc, editor.palettes, editor.fileIO, env);
    EXPECT_EQ(prompter.files.size(), 2);
    EXPECT_EQ(readFile(path("new.ico")), expectedIcon());
    EXPECT_FALSE(editor.doc->Modified);
}

TEST_F(SaveTest, ASelectionIsMergedBeforeSaving) {
    draw();
    editor.doc->SelectionFloating = true;
    prompter.answerFile(path("a.ico"));
    MnuSaveAs(*editor.doc, editor.palettes, editor.fileIO, env);
    EXPECT_EQ(env.commits, 1);
}

TEST_F(SaveTest, AFailedSaveLeavesTheOldFileWhole) {
    // The old file is small; the new one would not fit under the limit.
    const QByteArray old = readFile(fixture("s32-b1.ico"));
    writeFile(path("old.ico"), old);
    Planes p = planesOfClass(32, -1);
    editor.doc->PicMask.BitBlt(0, 0, 32, 32, p.mask, 0, 0);
    editor.doc->PicImage.BitBlt(0, 0, 32, 32, p.colour, 0, 0);
    editor.doc->DocPath = path("old.ico");
    editor.doc->DocName = QStringLiteral("old.ico");
    editor.doc->Modified = true;
    prompter.answer(platform::Answer::Ok);
    {
        FileSizeLimit limit(1000);
        MnuSave(*editor.doc, editor.palettes, editor.fileIO, env);
    }
    expectWarning("无法保存图标old.ico");
    EXPECT_EQ(readFile(path("old.ico")), old);
    EXPECT_FALSE(editor.doc->SaveSucceeded);
    EXPECT_TRUE(editor.doc->Modified);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.ico"}); // no leftovers
}

TEST_F(SaveTest, SaveAsIntoAFolderThatIsAFileFails) {
    draw();
    writeFile(path("plain"), "not a folder");
    prompter.answerFile(path("plain/new.ico")).answer(platform::Answer::Ok);
    MnuSaveAs(*editor.doc, editor.palettes, editor.fileIO, env);
    expectWarning("无法保存图标 new.ico");
    EXPECT_FALSE(editor.doc->SaveSucceeded);
    EXPECT_TRUE(editor.doc->DocPath.isEmpty());
    EXPECT_TRUE(env.recentFiles.isEmpty());
    EXPECT_EQ(readFile(path("plain")), "not a folder");
}

TEST_F(SaveTest, BitmapIsTheIconOverWhite) {
    draw();
    prompter.answerFile(path("pic.bmp"));
    MnuSaveAsBitmap(*editor.doc, editor.palettes, editor.fileIO, env);
    const platform::FileRequest& request = prompter.files[0];
    EXPECT_EQ(request.title, "Vantorel图标工作室 - 保存为位图格式");
    EXPECT_EQ(request.filter, "Windows位图格式 (*.bmp)|*.bmp");
    EXPECT_EQ(request.defaultExtension, "bmp");
    EXPECT_TRUE(request.overwritePrompt);

    platform::Surface composite(32, 32, platform::White);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            composite.SetPixelV(x, y,
                                (platform::White & editor.doc->PicMask.GetPixel(x, y)) ^
                                    editor.doc->PicImage.GetPixel(x, y));
    EXPECT_EQ(composite.GetPixel(31, 31), 0xFFFF00); // white XOR red
    ModPalette palettes;
    FillStandardPalettes(palettes);
    EXPECT_EQ(readFile(path("pic.bmp")),
              icofile::EncodeBitmap(composite, ClassifyDepth(composite, false), palettes));
    // The document keeps its name and its changes.
    EXPECT_TRUE(editor.doc->DocPath.isEmpty());
    EXPECT_TRUE(editor.doc->Modified);
    EXPECT_TRUE(env.captions.isEmpty());
    EXPECT_TRUE(env.recentFiles.isEmpty());
}

TEST_F(SaveTest, BitmapOfABlankIconIsWhiteAndOneBit) {
    for (int sizeIndex : {0, 1, 2}) {
        QuietResetEnvironment quiet;
        ResetToBlankDocument(*editor.doc, sizeIndex, quiet);
        const QString file = path(QStringLiteral("blank%1.bmp").arg(sizeIndex));
        prompter.answerFile(file);
        MnuSaveAsBitmap(*editor.doc, editor.palettes, editor.fileIO, env);
        const QByteArray bmp = readFile(file);
        const int size = editor.doc->IconSize;
        ASSERT_EQ(bmp.size(), (std::map<int, int>{{16, 126}, {32, 190}, {48, 446}}).at(size));
        EXPECT_EQ(le16(bmp, 28), 1);
        const int row = size == 32 ? 4 : size / 8 + 2;
        for (int r = 0; r < size; ++r) {
            EXPECT_EQ(bmp.mid(62 + r * row, size / 8), QByteArray(size / 8, char(0xFF)));
            EXPECT_EQ(bmp.mid(62 + r * row + size / 8, row - size / 8),
                      QByteArray(row - size / 8, '\0'));
        }
    }
}

TEST_F(SaveTest, BitmapWriteFailureShowsItsMessage) {
    draw();
    writeFile(path("plain"), "x");
    prompter.answerFile(path("plain/pic.bmp")).answer(platform::Answer::Ok);
    MnuSaveAsBitmap(*editor.doc, editor.palettes, editor.fileIO, env);
    expectWarning("无法将图标保存为位图文件.");
}

TEST_F(SaveTest, CursorAsksForTheHotSpotThenTheName) {
    draw();
    env.cancelHotSpot = true;
    MnuSaveAsCursor(*editor.doc, editor.palettes, editor.fileIO, env);
    EXPECT_EQ(env.hotSpotQuestions, 1);
    EXPECT_TRUE(prompter.files.isEmpty());

    env.cancelHotSpot = false;
    env.hotSpot = {5, 7};
    prompter.answerFile(path("arrow.cur"));
    MnuSaveAsCursor(*editor.doc, editor.palettes, editor.fileIO, env);
    const platform::FileRequest& request = prompter.files[0];
    EXPECT_EQ(request.title, "Vantorel图标工作室 - 保存为光标格式");
    EXPECT_EQ(request.filter, "Windows光标格式 (*.cur)|*.cur");
    EXPECT_EQ(request.defaultExtension, "cur");
    ModPalette palettes;
    FillStandardPalettes(palettes);
    const QByteArray expected =
        icofile::EncodeCursor(editor.doc->PicMask, editor.doc->PicImage,
                              ClassifyDepth(editor.doc->PicImage, true), palettes, 5, 7);
    const QByteArray cursor = readFile(path("arrow.cur"));
    EXPECT_EQ(cursor, expected);
    EXPECT_EQ(le16(cursor, 2), 2);
    EXPECT_EQ(le16(cursor, 10), 5);
    EXPECT_EQ(le16(cursor, 12), 7);
    EXPECT_TRUE(editor.doc->DocPath.isEmpty());
    EXPECT_TRUE(editor.doc->Modified);

    writeFile(path("plain"), "x");
    prompter.answerFile(path("plain/arrow.cur")).answer(platform::Answer::Ok);
    MnuSaveAsCursor(*editor.doc, editor.palettes, editor.fileIO, env);
    expectWarning("无法将图标保存为光标文件.");
}

TEST_F(SaveTest, AnImageOfAThreeImageFileSavedTwiceKeepsTheOthers) {
    const QByteArray source = readFile(fixture("multi-16-32-48-b4.ico"));
    writeFile(path("three.ico"), source);
    const std::vector<Stored> before = imagesOf(source);
    open(path("three.ico"), MultiIconChoice{2, 4, 48, 48});
    ASSERT_TRUE(editor.doc->MultiImageSource);
    ASSERT_EQ(editor.doc->IconSize, 48);

    editor.doc->PicMask.SetPixelV(10, 10, platform::Black);
    editor.doc->PicImage.SetPixelV(10, 10, 0x0000FF);
    editor.doc->Modified = true;
    MnuSave(*editor.doc, editor.palettes, editor.fileIO, env);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_TRUE(editor.doc->SaveSucceeded);
    EXPECT_FALSE(editor.doc->Modified);
    EXPECT_EQ(editor.fileIO.ChosenIndex, 0);

    const auto checkFile = [&](Colour expectedAt10) {
        const int depth = ClassifyDepth(editor.doc->PicImage, true);
        const int bits = (std::map<int, int>{{2, 1}, {16, 4}, {256, 8}, {-1, 24}}).at(depth);
        const std::uint32_t bytes =
            (std::map<int, std::uint32_t>{{1, 816}, {4, 1640}, {8, 3752}, {24, 7336}}).at(bits);
        const QByteArray file = readFile(path("three.ico"));
        EXPECT_EQ(file.left(6), source.left(6));
        const std::vector<Stored> after = imagesOf(file);
        ASSERT_EQ(after.size(), 3u);
        // The edited image first, at 6 + 16n, with the remembered size.
        EXPECT_EQ(after[0].entry.imageOffset, 54u);
        EXPECT_EQ(after[0].entry.width, 48);
        EXPECT_EQ(after[0].entry.height, 48);
        EXPECT_EQ(after[0].entry.planes, 1);
        EXPECT_EQ(after[0].entry.bitCount, bits);
        EXPECT_EQ(after[0].entry.bytesInRes, bytes);
        EXPECT_EQ(le32(after[0].data, 20), bytes); // image size field of the header
        // The others byte for byte, in source order, entries unchanged but for the offset.
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(after[size_t(k + 1)].data, before[size_t(k)].data) << k;
            const qsizetype at = 6 + 16 * (k + 1);
            EXPECT_EQ(file.mid(at, 12), source.mid(6 + 16 * k, 12)) << k;
        }
        EXPECT_EQ(after[1].entry.imageOffset, 54u + bytes);
        EXPECT_EQ(after[2].entry.imageOffset, 54u + bytes + after[1].entry.bytesInRes);
        EXPECT_EQ(file.size(), 54 + bytes + before[0].data.size() + before[1].data.size());
        // And the edited pixel reads back.
        const auto planes = icofile::DecodeImage(file, *icofile::ReadImageInfo(file, 0));
        ASSERT_TRUE(planes);
        EXPECT_EQ(platform::fromQRgb(planes->colour.pixel(10, 10)), expectedAt10);
    };
    checkFile(0x0000FF);

    // The second save replaces entry 0 again.
    editor.doc->PicImage.SetPixelV(10, 10, 0x00FF00);
    editor.doc->Modified = true;
    MnuSave(*editor.doc, editor.palettes, editor.fileIO, env);
    EXPECT_TRUE(prompter.messages.isEmpty());
    checkFile(0x00FF00);
}

TEST_F(SaveTest, SaveAsOntoTheSourceOfAMultiImageDocumentKeepsTheOthers) {
    const QByteArray source = readFile(fixture("multi-mixed.ico"));
    writeFile(path("mixed.ico"), source);
    open(path("mixed.ico"), MultiIconChoice{1, 1, 32, 32});
    editor.doc->Modified = true;

    // Save as a new file: the source stays as it was.
    prompter.answerFile(path("copy.ico"));
    MnuSaveAs(*editor.doc, editor.palettes, editor.fileIO, env);
    EXPECT_EQ(readFile(path("mixed.ico")), source);
    EXPECT_EQ(imagesOf(readFile(path("copy.ico"))).size(), 4u);
    EXPECT_EQ(editor.doc->DocPath, path("copy.ico"));
    EXPECT_TRUE(editor.doc->MultiImageSource);

    // Save as onto the very file the document now comes from.
    prompter.answerFile(path("copy.ico"));
    MnuSaveAs(*editor.doc, editor.palettes, editor.fileIO, env);
    EXPECT_TRUE(prompter.messages.isEmpty());
    const std::vector<Stored> after = imagesOf(readFile(path("copy.ico")));
    const std::vector<Stored> original = imagesOf(source);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[1].data, original[0].data);
    EXPECT_EQ(after[2].data, original[2].data);
    EXPECT_EQ(after[3].data, original[3].data);
}

// The rewrite of one image of a multi-image file in place: the disk filling up halfway must not
// cost the file's other images.
TEST_F(SaveTest, ARewriteFailingMidwayKeepsTheWholeSourceFile) {
    const QByteArray source = readFile(fixture("multi-mixed.ico"));
    writeFile(path("mixed.ico"), source);
    open(path("mixed.ico"), MultiIconChoice{2, 24, 48, 48});
    editor.doc->PicImage.SetPixelV(10, 10, 0x0000FF);
    editor.doc->Modified = true;
    prompter.answer(platform::Answer::Ok).answer(platform::Answer::Ok);
    {
        FileSizeLimit limit(2048); // the other three images alone are larger
        ASSERT_TRUE(limit.active());
        MnuSave(*editor.doc, editor.palettes, editor.fileIO, env);
    }
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[0].text, "路径/文件访问错误");
    expectWarning("无法保存图标mixed.ico");
    EXPECT_EQ(readFile(path("mixed.ico")), source);
    EXPECT_FALSE(editor.doc->SaveSucceeded);
    EXPECT_TRUE(editor.doc->Modified);
    EXPECT_EQ(editor.fileIO.ChosenIndex, 2); // nothing was rewritten
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"mixed.ico"});
}

TEST_F(SaveTest, AFailedRewriteSaysWhyThenWhat) {
    writeFile(path("mixed.ico"), readFile(fixture("multi-mixed.ico")));
    open(path("mixed.ico"), MultiIconChoice{2, 24, 48, 48});
    // The source vanished before the save.
    QFile::remove(path("mixed.ico"));
    prompter.answer(platform::Answer::Ok).answer(platform::Answer::Ok);
    MnuSave(*editor.doc, editor.palettes, editor.fileIO, env);
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_EQ(prompter.messages[0].text, "文件未找到");
    EXPECT_EQ(prompter.messages[0].title, "Vantorel图标工作室");
    EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::None);
    expectWarning("无法保存图标mixed.ico");
    EXPECT_FALSE(editor.doc->SaveSucceeded);
    EXPECT_FALSE(QFile::exists(path("mixed.ico")));

    // A destination that cannot be written: the rewrite's save-as names the file without a
    // space, and the old file there stays whole.
    writeFile(path("mixed.ico"), readFile(fixture("multi-mixed.ico")));
    writeFile(path("plain"), "x");
    prompter.answerFile(path("plain/out.ico"))
        .answer(platform::Answer::Ok)
        .answer(platform::Answer::Ok);
    MnuSaveAs(*editor.doc, editor.palettes, editor.fileIO, env);
    ASSERT_EQ(prompter.messages.size(), 4);
    EXPECT_EQ(prompter.messages[2].text, "路径未找到");
    expectWarning("无法保存图标out.ico");
    EXPECT_EQ(editor.doc->DocPath, path("mixed.ico"));
    EXPECT_EQ(editor.fileIO.ChosenIndex, 2); // nothing was rewritten
}
