// Opening icon files into the document: the open dialog, the loads, the image choice, and every
// refusal with its exact message and the document left as it was.

#include "editor/document/pixel_encoding.h"
#include "editor/files/file_messages.h"
#include "editor/files/ico_reader.h"
#include "editor/files/open_command.h"
#include "files_fixture.h"

#include <QBuffer>

using namespace filetest;
using namespace lumisk;

namespace {

// Everything of the document a failed open must leave alone.
struct DocumentState {
    std::vector<QString> planes;
    int iconSize;
    QString docPath, docName;
    bool modified, multi;
    size_t snapshots;
    explicit DocumentState(const Editor& e)
        : planes(describe(e.doc->PicMask, e.doc->PicImage)), iconSize(e.doc->IconSize),
          docPath(e.doc->DocPath), docName(e.doc->DocName), modified(e.doc->Modified),
          multi(e.doc->MultiImageSource), snapshots(e.history.UndoStack.size()) {}
    bool operator==(const DocumentState&) const = default;
};

class OpenTest : public testing::Test {
protected:
    QTemporaryDir dir;
    Editor editor;
    testsupport::ScriptedPrompter prompter;
    TestEnvironment env{editor, prompter};

    void SetUp() override {
        // A document with something on it, so that a refused open visibly keeps it.
        editor.doc->PicMask.SetPixelV(2, 2, platform::Black);
        editor.doc->PicImage.SetPixelV(2, 2, 0x00FF00);
        editor.doc->DocPath = QStringLiteral("/somewhere/previous.ico");
        editor.doc->DocName = QStringLiteral("previous.ico");
    }

    QString put(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    // Opens a file as the command line or a drop does.
    void open(const QString& path) {
        editor.doc->OpenPath = path;
        editor.doc->OpenName = QFileInfo(path).fileName();
        editor.doc->OpenWithoutDialog = true;
        editor.doc->OpenSucceeded = false;
        MnuOpen(*editor.doc, editor.fileIO, env);
        editor.doc->OpenWithoutDialog = false;
    }

    // Opens and expects one warning with the given text, the document unchanged.
    void expectRefused(const QString& path, const QString& message) {
        const DocumentState before(editor);
        const int timers = env.canvasTimers;
        prompter.messages.clear();
        prompter.answer(platform::Answer::Ok);
        open(path);
        ASSERT_EQ(prompter.messages.size(), 1);
        EXPECT_EQ(prompter.messages[0].text, message);
        EXPECT_EQ(prompter.messages[0].title, "Vantorel图标工作室 - 错误");
        EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Warning);
        EXPECT_EQ(prompter.messages[0].buttons, platform::Buttons::Ok);
        EXPECT_TRUE(DocumentState(editor) == before);
        EXPECT_FALSE(editor.doc->OpenSucceeded);
        EXPECT_TRUE(env.recentFiles.isEmpty());
        EXPECT_EQ(env.canvasTimers, timers + 1); // the canvas comes back whatever happened
    }
};

QString sizeMessage(const char* size) {
    return QStringLiteral("图标有与Vantorel图标工作室设计的不相容的尺寸.\n\n") +
           QString::fromUtf8(size) + QStringLiteral(" 像素.");
}

QByteArray pngEntryFile(int size, int alpha) {
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 100, 50, alpha));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    RawImage raw;
    raw.width = raw.height = size;
    raw.entryWidth = raw.entryHeight = size & 0xFF;
    QByteArray file = buildIconFile({raw}).left(22) + png;
    file.replace(14, 4, QByteArray(4, '\0'));
    for (int i = 0; i < 3; ++i)
        file[14 + i] = char((png.size() >> (8 * i)) & 0xFF);
    return file;
}

} // namespace

TEST_F(OpenTest, TheOpenDialogAsksForAnIconInTheWorkingFolder) {
    QDir::setCurrent(dir.path());
    prompter.cancelFile();
    const DocumentState before(editor);
    MnuOpen(*editor.doc, editor.fileIO, env);
    ASSERT_EQ(prompter.files.size(), 1);
    const platform::FileRequest& request = prompter.files[0];
    EXPECT_EQ(request.kind, platform::FileRequest::Kind::Open);
    EXPECT_EQ(request.title, "Vantorel图标工作室 - 打开");
    EXPECT_EQ(request.filter, "Windows图标格式 (*.ico)|*.ico");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.defaultExtension, "");
    EXPECT_EQ(QDir(request.initialFolder), QDir(dir.path()));
    EXPECT_TRUE(request.fileMustExist);
    EXPECT_TRUE(request.hideReadOnly);
    EXPECT_FALSE(request.overwritePrompt);
    EXPECT_TRUE(DocumentState(editor) == before);
    EXPECT_EQ(env.canvasDisabled, 1);
    EXPECT_EQ(env.canvasTimers, 1);

    // A file chosen in a subfolder opens, and the working folder follows it.
    QDir(dir.path()).mkdir("icons");
    const QString path = put("icons/s16.ico", readFile(fixture("s16-b4.ico")));
    prompter.answerFile(path);
    MnuOpen(*editor.doc, editor.fileIO, env);
    EXPECT_EQ(editor.doc->DocPath, path);
    EXPECT_EQ(editor.doc->DocName, "s16.ico");
    EXPECT_EQ(QDir::current(), QDir(dir.filePath("icons")));
}

TEST_F(OpenTest, ASingleImageBecomesTheDocument) {
    const QByteArray bytes = readFile(fixture("s48-b8.ico"));
    const QString path = put("s48-b8.ico", bytes);
    editor.doc->Modified = false;
    open(path);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_TRUE(editor.doc->OpenSucceeded);
    EXPECT_EQ(editor.doc->IconSize, 48);
    EXPECT_EQ(editor.doc->CellSize, 8);
    EXPECT_EQ(editor.doc->PixelMax, 47);
    EXPECT_EQ(editor.doc->DocPath, path);
    EXPECT_EQ(editor.doc->DocName, "s48-b8.ico");
    EXPECT_EQ(env.captions, QStringList{"Vantorel图标工作室 - s48-b8.ico"});
    EXPECT_EQ(env.recentFiles, QStringList{path});
    EXPECT_FALSE(editor.doc->Modified);
    EXPECT_FALSE(editor.doc->MultiImageSource);
    ASSERT_EQ(editor.history.UndoStack.size(), 1u);
    EXPECT_EQ(editor.history.UndoStack[0].picture.size(), QSize(96, 48));

    const auto planes = icofile::DecodeImage(bytes, *icofile::ReadImageInfo(bytes, 0));
    platform::Surface mask, colour;
    mask.setImage(planes->mask);
    colour.setImage(planes->colour);
    NormaliseInvertedWhite(mask, colour);
    EXPECT_EQ(describe(editor.doc->PicMask, editor.doc->PicImage), describe(mask, colour));
    // The canvas shows it: every cell of an opaque pixel in its colour.
    int opaque = 0;
    for (int y = 0; y < 48; y += 5) {
        for (int x = 0; x < 48; x += 5) {
            if (mask.GetPixel(x, y) != platform::Black) continue;
            ++opaque;
            EXPECT_EQ(editor.doc->PicMainCopy.GetPixel(8 * x + 4, 8 * y + 4),
                      colour.GetPixel(x, y));
        }
    }
    EXPECT_GT(opaque, 10);
}

TEST_F(OpenTest, InvertedWhitePixelsBecomeOpaqueBlack) {
    RawImage raw;
    raw.width = raw.height = 16;
    raw.bitCount = 24;
    // Pixel (0, 15) white, (1, 15) red, the rest black; everything transparent in the mask.
    QByteArray colour(16 * 48, '\0');
    colour.replace(0, 6, QByteArray("\xFF\xFF\xFF\x00\x00\xFF", 6));
    raw.pixels = colour + QByteArray(16 * 4, char(0xFF));
    open(put("inverted.ico", buildIconFile({raw})));
    EXPECT_EQ(editor.doc->PicMask.GetPixel(0, 15), platform::Black);
    EXPECT_EQ(editor.doc->PicImage.GetPixel(0, 15), platform::Black);
    EXPECT_EQ(editor.doc->PicMask.GetPixel(1, 15), platform::White);
    EXPECT_EQ(editor.doc->PicImage.GetPixel(1, 15), 0x0000FF);
    EXPECT_EQ(editor.doc->PicMask.GetPixel(2, 15), platform::White);
    EXPECT_EQ(editor.doc->PicImage.GetPixel(2, 15), platform::Black);
}

TEST_F(OpenTest, AMultiImageFileAsksWhichImage) {
    const QString path = put("multi.ico", readFile(fixture("multi-mixed.ico")));
    env.imageChoice = MultiIconChoice{2, 24, 48, 48};
    open(path);
    EXPECT_EQ(env.imageLines, (QStringList{"32 x 32 ... 256 Color", "32 x 32 ... Monochrome",
                                           "48 x 48 ... True Color", "16 x 16 ... 16 Color"}));
    EXPECT_EQ(env.imageItemData, (std::vector<int>{8, 1, 24, 4}));
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(editor.doc->IconSize, 48);
    EXPECT_TRUE(editor.doc->MultiImageSource);
    EXPECT_EQ(editor.fileIO.ChosenIndex, 2);
    EXPECT_EQ(editor.fileIO.ChosenBitCount, 24);
    EXPECT_EQ(editor.fileIO.ChosenWidth, 48);
    EXPECT_EQ(editor.fileIO.ChosenHeight, 48);
    EXPECT_EQ(editor.doc->DocPath, path);
    EXPECT_EQ(env.recentFiles, QStringList{path});
}

TEST_F(OpenTest, CancellingTheImageChoiceKeepsDocumentAndRecentFile) {
    const QString path = put("multi.ico", readFile(fixture("multi-16-32-48-b4.ico")));
    env.cancelImage = true;
    const DocumentState before(editor);
    open(path);
    EXPECT_EQ(env.imageQuestions, 1);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_TRUE(DocumentState(editor) == before);
    EXPECT_TRUE(editor.doc->OpenSucceeded); // the recent-files command keeps the entry
    EXPECT_TRUE(env.recentFiles.isEmpty());
    EXPECT_EQ(env.canvasTimers, 1);
}

TEST_F(OpenTest, UnsavedChangesAreAskedAboutFirst) {
    const QString path = put("s16.ico", readFile(fixture("s16-b1.ico")));
    editor.doc->Modified = true;
    editor.doc->SelectionPlaced = true;
    env.promptAnswer = false;
    const DocumentState before(editor);
    open(path);
    EXPECT_EQ(env.commits, 1);
    EXPECT_EQ(env.prompts, 1);
    EXPECT_EQ(env.canvasDisabled, 0);
    EXPECT_EQ(env.canvasTimers, 0);
    EXPECT_TRUE(DocumentState(editor) == before);
}

TEST_F(OpenTest, PngEntriesOfEditorSizesOpen) {
    open(put("png32.ico", pngEntryFile(32, 255)));
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(editor.doc->IconSize, 32);
    EXPECT_EQ(editor.doc->PicImage.GetPixel(5, 5), platform::rgb(200, 100, 50));
    EXPECT_EQ(editor.doc->PicMask.GetPixel(5, 5), platform::Black);
}

TEST_F(OpenTest, FilesThatAreNotIconsAreRefusedByTheFileCheck) {
    RawImage good;
    const QByteArray icon = buildIconFile({good});
    expectRefused(dir.filePath("missing.ico"), "missing.ico 不是有效的图标文件.");
    expectRefused(put("empty.ico", {}), "empty.ico 不是有效的图标文件.");
    expectRefused(put("short.ico", icon.left(20)), "short.ico 不是有效的图标文件.");
    expectRefused(put("cursor.cur", readFile(testsupport::testDataPath("fixtures/cur/s16-hot.cur"))),
                  "cursor.cur 不是有效的图标文件.");
    expectRefused(put("zero.ico", buildIconFile({good}, 1, 0)), "zero.ico 不是有效的图标文件.");
    expectRefused(put("many.ico", buildIconFile({good}, 1, 65535)), "many.ico 不是有效的图标文件.");
    expectRefused(put("big.ico", readFile(fixture("png256-first.ico"))),
                  "big.ico 不是有效的图标文件.");
    RawImage reserved;
    reserved.reserved = 3;
    expectRefused(put("reserved.ico", buildIconFile({reserved})),
                  "reserved.ico 不是有效的图标文件.");
}

TEST_F(OpenTest, ImagesOfOtherSizesAreRefusedByTheSizeRule) {
    RawImage s24;
    s24.width = s24.height = 24;
    expectRefused(put("s24.ico", buildIconFile({s24})), sizeMessage("24 x 24"));
    RawImage s64;
    s64.width = s64.height = 64;
    s64.bitCount = 1;
    expectRefused(put("s64.ico", buildIconFile({s64})), sizeMessage("64 x 64"));
    RawImage flat; // a header height that is not twice the width
    flat.headerHeight = 32;
    flat.entryHeight = 16;
    expectRefused(put("flat.ico", buildIconFile({flat})), sizeMessage("32 x 16"));
    RawImage odd;
    odd.headerHeight = 65;
    expectRefused(put("odd.ico", buildIconFile({odd})), sizeMessage("32 x 32.5"));
    // A 256-pixel PNG chosen from a multi-image file.
    env.imageChoice = MultiIconChoice{3, 24, 256, 256};
    expectRefused(put("idle.ico", readFile(fixture("idle.ico"))), sizeMessage("256 x 256"));
    // Not square.
    RawImage tall;
    tall.width = 16;
    tall.height = 32;
    tall.entryWidth = 16;
    tall.entryHeight = 32;
    expectRefused(put("tall.ico", buildIconFile({tall})), sizeMessage("16 x 32"));
}

TEST_F(OpenTest, DamagedSingleImagesFailToLoad) {
    RawImage good;
    const QByteArray icon = buildIconFile({good});
    ASSERT_EQ(icon.size(), 22 + 744);
    const QString load = QStringLiteral("当装载图标时一个意外的错误发生！");
    expectRefused(put("cut-planes.ico", icon.left(700)), load);
    expectRefused(put("cut-palette.ico", icon.left(22 + 40 + 30)), load);
    expectRefused(put("cut-header.ico", icon.left(40)), load);
    RawImage far;
    far.offset = 1 << 20;
    expectRefused(put("far.ico", buildIconFile({far})), load);
    RawImage beyond; // an offset that wraps past 2^31
    beyond.offset = 0x7FFFFFFF;
    expectRefused(put("beyond.ico", buildIconFile({beyond})), load);
    RawImage disagree;
    disagree.entryWidth = 16;
    expectRefused(put("disagree.ico", buildIconFile({disagree})), load);
    RawImage small;
    small.bytesInRes = 300; // smaller than its planes
    expectRefused(put("small.ico", buildIconFile({small})), load);
    RawImage depth;
    depth.bitCount = 16;
    expectRefused(put("depth.ico", buildIconFile({depth})), load);
}

TEST_F(OpenTest, DamagedMultiImageFilesFailAtTheirStage) {
    RawImage a, b;
    b.width = b.height = 16;
    const QByteArray good = buildIconFile({a, b});
    const QString listing = QStringLiteral("读写时出现错误 ");
    RawImage far = b;
    far.offset = 100000;
    expectRefused(put("far.ico", buildIconFile({a, far})), listing + "far.ico");
    RawImage disagree = b;
    disagree.entryWidth = 32;
    expectRefused(put("disagree.ico", buildIconFile({a, disagree})), listing + "disagree.ico");
    // More images counted than the directory holds: entries run into the image data.
    expectRefused(put("count.ico", buildIconFile({a, b}, 1, 300)), listing + "count.ico");
    EXPECT_EQ(env.imageQuestions, 0);

    // The second image cut off: listed, chosen, then it fails to load.
    env.imageChoice = MultiIconChoice{1, 4, 16, 16};
    expectRefused(put("cut.ico", good.left(good.size() - 10)),
                  QStringLiteral("当装载图标时一个意外的错误发生！"));
    EXPECT_EQ(env.imageQuestions, 1);
}
