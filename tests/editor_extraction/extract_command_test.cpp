// The extract command without a window: what it asks first, what the dialog's answer does to the
// document, and how animated cursors give their steps.

#include "editor/extraction/extract_command.h"
#include "editor/extraction/icon_source.h"
#include "editor_files/files_fixture.h"
#include "platform_icons/icon_builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using icontest::Cursor;
using icontest::Group;
using icontest::Image;
using icontest::Resources;
using icontest::solid;
using lumisk::ModPixmoorExtract;

// Stands in for the editor window: each hook appends its name to calls so tests can check which
// steps ran and in what order, and the selection, prompt and history hooks act on the shared test
// editor.
class RecordingExtract : public lumisk::ExtractEnvironment {
public:
    explicit RecordingExtract(filetest::Editor& editor) : editor_(editor) {}
    // The dialog's answer: nothing means cancelled.
    std::optional<ModPixmoorExtract> answer;
    // true answers the save prompt by going on; false stops the command there.
    bool promptAnswer = true;
    QStringList calls;
    QStringList captions;

    void CommitSelection() override {
        calls << QStringLiteral("commit");
        // Clears both selection flags, leaving no placed or floating selection behind.
        editor_.doc->SelectionPlaced = editor_.doc->SelectionFloating = false;
    }
    bool SaveChangesPrompt() override {
        calls << QStringLiteral("prompt");
        // Going on answers "No": the changes are dropped, as the window's prompt does.
        if (promptAnswer) editor_.doc->Modified = false;
        return promptAnswer;
    }
    void SetCaption(const QString& caption) override { captions << caption; }
    void PressPencilButton() override {}
    void ProcessPendingEvents() override {}
    void ClearHistory() override {
        calls << QStringLiteral("clear");
        // The history hooks call the real functions, so the UndoStack sizes checked in the tests
        // show what the command did.
        lumisk::ClearHistory(editor_.history);
    }
    void PushSnapshot() override {
        calls << QStringLiteral("push");
        lumisk::PushSnapshot(editor_.history, *editor_.doc);
    }
    // With no answer set, the dialog reports cancelled and choice keeps its old contents;
    // otherwise choice becomes the answer.
    void ShowIconsDialog(lumisk::EditorDocument& doc, ModPixmoorExtract& choice) override {
        calls << QStringLiteral("dialog");
        doc.DialogCancelled = !answer;
        if (answer) choice = *answer;
    }

private:
    filetest::Editor& editor_;
};

class ExtractCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // A 48 x 48 document with a name, modified.
        lumisk::QuietResetEnvironment quiet;
        // The tests below expect IconSize 48 after this reset.
        lumisk::ResetToBlankDocument(*editor.doc, 2, quiet);
        editor.doc->DocPath = dir.filePath(QStringLiteral("old.ico"));
        editor.doc->DocName = QStringLiteral("old.ico");
        editor.doc->Modified = true;

        // Icon 1: red with a transparent corner, an inverted-white pixel and an inverted red one.
        Image picture = solid(32, 32, 4, 0x0000FF);
        // Pixels 0 to 2 of the top row carry the three masked cases, and pixel 3 onwards stays
        // opaque.
        picture.mask[0] = 1;
        picture.at(0, 0) = platform::Black;
        picture.mask[1] = 1;
        picture.at(1, 0) = platform::White;
        picture.mask[2] = 1;
        picture.at(2, 0) = 0x0000FF;
        Resources r;
        // Group 1 shows the plain icon and group 2 the picture, so index 1, chosen below, is the
        // picture.
        r.icons = {{1, solid(32, 32, 4, 0x00FF00)}, {2, picture}};
        r.groups = {Group{{}, 1, {{1}}}, Group{{}, 2, {{2}}}};
        library = write(QStringLiteral("lib.dll"), icontest::peFile(r, false));
    }
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
    filetest::Editor editor;
    RecordingExtract env{editor};
    ModPixmoorExtract choice;
    QString library;
};

// The selection is committed before anything is asked; declining the save prompt ends the command
// with no dialog, leaving the document still 48 pixels and modified.
TEST_F(ExtractCommand, CommitsTheSelectionAndAsksBeforeTheDialog) {
    editor.doc->SelectionPlaced = true;
    env.promptAnswer = false;
    lumisk::MnuExtract(*editor.doc, choice, env);
    EXPECT_EQ(env.calls, (QStringList{"commit", "prompt"}));
    EXPECT_EQ(editor.doc->IconSize, 48);
    EXPECT_TRUE(editor.doc->Modified);
}

// Without unsaved changes no prompt is shown; a cancelled dialog then leaves the history as it
// was, with its one entry.
TEST_F(ExtractCommand, CancelledDialogChangesNothing) {
    editor.doc->Modified = false; // no question then
    lumisk::MnuExtract(*editor.doc, choice, env);
    EXPECT_EQ(env.calls, (QStringList{"dialog"}));
    EXPECT_EQ(editor.doc->IconSize, 48);
    EXPECT_EQ(editor.doc->DocName, QStringLiteral("old.ico"));
    EXPECT_EQ(editor.history.UndoStack.size(), 1u);
}

// After the dialog the history is cleared and one snapshot is pushed, so the new document has a
// single undo entry; it loses its path and name and counts as unmodified.
TEST_F(ExtractCommand, ChosenIconBecomesANamelessNormalised32PixelDocument) {
    env.answer = ModPixmoorExtract{library, 1};
    lumisk::MnuExtract(*editor.doc, choice, env);
    EXPECT_EQ(env.calls, (QStringList{"prompt", "dialog", "clear", "push"}));
    EXPECT_TRUE(env.captions.isEmpty()); // the caption stays as it was
    const lumisk::EditorDocument& doc = *editor.doc;
    EXPECT_EQ(doc.IconSize, 32);
    EXPECT_EQ(doc.PicImage.width(), 32);
    EXPECT_TRUE(doc.DocPath.isEmpty());
    EXPECT_TRUE(doc.DocName.isEmpty());
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(editor.history.UndoStack.size(), 1u);
    struct Pixel {
        int x;
        platform::Colour mask, colour;
    } pixels[] = {{0, platform::White, platform::Black}, // transparent
                  {1, platform::Black, platform::Black}, // inverted white becomes black
                  {2, platform::White, 0x0000FF},        // other inverted pixels stay
                  {3, platform::Black, 0x0000FF}};       // opaque
    for (const Pixel& p : pixels) {
        EXPECT_EQ(doc.PicMask.GetPixel(p.x, 0), p.mask) << p.x;
        EXPECT_EQ(doc.PicImage.GetPixel(p.x, 0), p.colour) << p.x;
    }
    // The preview shows the icon as drawn.
    EXPECT_EQ(doc.PicIcon.GetPixel(3, 0), 0x0000FF);
}

TEST_F(ExtractCommand, AnimatedCursorIndexIsTheStep) {
    // Four frames play over eight steps in the order 0, 1, 2, 3, 3, 2, 1, 0; the upper-case .ANI
    // name still opens as animated, and Count gives steps, not frames.
    const std::vector<platform::Colour> colours{0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
    Cursor cursor;
    for (platform::Colour c : colours)
        cursor.frames.push_back(icontest::icoFile({solid(32, 32, 4, c)}));
    cursor.steps = 8;
    cursor.withSeq = true;
    cursor.seq = {0, 1, 2, 3, 3, 2, 1, 0};
    const QString path = write(QStringLiteral("spin.ANI"), icontest::aniFile(cursor));

    const lumisk::IconSource source = lumisk::IconSource::Open(path);
    EXPECT_TRUE(source.Animated());
    EXPECT_EQ(source.Count(), 8);

    // Index 6 is a step: seq[6] is 1, so the document gets the colour of frame 1.
    env.answer = ModPixmoorExtract{path, 6};
    lumisk::MnuExtract(*editor.doc, choice, env);
    EXPECT_EQ(editor.doc->PicImage.GetPixel(10, 10), colours[1]);
}

// The second frame is not an icon, so counting stops after step 0 and gives 1 rather than 2.
TEST(IconSource, CountsAnimatedStepsUntilOneCannotBeDrawn) {
    QTemporaryDir dir;
    Cursor cursor;
    cursor.frames = {icontest::icoFile({solid(32, 32, 4, 0x0000FF)}), QByteArray("broken frame")};
    cursor.steps = 2;
    QFile file(dir.filePath(QStringLiteral("half.ani")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(icontest::aniFile(cursor));
    file.close();
    EXPECT_EQ(lumisk::IconSource::Open(file.fileName()).Count(), 1);
    // A file that cannot be read counts 0.
    EXPECT_EQ(lumisk::IconSource::Open(dir.filePath(QStringLiteral("missing.dll"))).Count(), 0);
}

} // namespace
