// What happens before the main window: the display check, the paths the later commands rely on,
// and the whole routine ending in a loaded, visible editor.

#include "editor/shell/entry_routine.h"
#include "editor_fixture.h"
#include "platform/display_info.h"
#include "support/scoped_env.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::ScopedEnv;

TEST(DisplayCheck, EightBitsOrFewerEndTheProgramWithItsMessage) {
    // Depths up to 8 each show one critical message and make DisplayCheck return false. A new
    // prompter for each depth keeps each record separate.
    for (int depth : {1, 4, 8}) {
        SCOPED_TRACE(depth);
        testsupport::ScriptedPrompter prompter;
        prompter.answer(platform::Answer::Ok);
        EXPECT_FALSE(lumisk::DisplayCheck(depth));
        ASSERT_EQ(prompter.messages.size(), 1);
        const platform::MessageRequest& shown = prompter.messages.front();
        EXPECT_EQ(shown.text, QStringLiteral("Vantorel图标工作室要求更高的颜色模式！\n\n"
                                             "请调配你的颜色模式并且再试一试！"));
        EXPECT_EQ(shown.title, QStringLiteral("Vantorel图标工作室 － 错误"));
        EXPECT_EQ(shown.icon, platform::MessageIcon::Critical);
    }
    // From 15 bits per pixel upward the check passes without asking anything.
    for (int depth : {15, 16, 24, 32}) {
        testsupport::ScriptedPrompter quiet; // any question fails the test
        EXPECT_TRUE(lumisk::DisplayCheck(depth)) << depth;
    }
}

TEST(SystemPaths, Shell32ComesFromTheCompatibilityLayerWhenItHasOne) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    // WINEPREFIX and HOME both point at the temporary folder, and WINEDLLPATH at a libraries
    // folder inside it that starts empty, so the lookup only sees files this test creates.
    ScopedEnv wine("WINEPREFIX", QFile::encodeName(prefix.path()));
    ScopedEnv home("HOME", QFile::encodeName(prefix.path()));
    const QString libraries = prefix.filePath(QStringLiteral("libraries"));
    ASSERT_TRUE(QDir().mkpath(libraries));
    ScopedEnv layer("WINEDLLPATH", QFile::encodeName(libraries));
    // No layer: the suite's own data folder, beside the programs.
    EXPECT_EQ(lumisk::Shell32PathOnThisSystem(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/Shell32.dll"));

    // An installed layer's own libraries come before ours...
    QFile installed(libraries + QStringLiteral("/shell32.dll"));
    // An empty file is enough for the lookup to choose it.
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.close();
    // A found library is returned under its own lower-case name. Only the fallback in the
    // program's folder is spelled Shell32.dll.
    EXPECT_EQ(lumisk::Shell32PathOnThisSystem(), installed.fileName());

    // The resulting order is the prefix's system32, then WINEDLLPATH, then the program's folder.
    const QString system32 = prefix.filePath(QStringLiteral("drive_c/windows/system32"));
    ASSERT_TRUE(QDir().mkpath(system32));
    QFile library(system32 + QStringLiteral("/shell32.dll"));
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.close();
    // ...and a prefix's before both.
    EXPECT_EQ(lumisk::Shell32PathOnThisSystem(), system32 + QStringLiteral("/shell32.dll"));
    // systemFolderFor returns the folder alone, without the file name.
    EXPECT_EQ(platform::systemFolderFor(QStringLiteral("Shell32.dll")), system32);
}

TEST(SystemPaths, TheTemporaryIconLivesInAPrivateFolder) {
    const QString path = lumisk::TempIconPathOnThisSystem();
    const QFileInfo file(path);
    EXPECT_EQ(file.fileName(), QStringLiteral("Abcdwxyz.ico"));
    const QFileInfo folder(file.absolutePath());
    EXPECT_TRUE(folder.isDir());
    EXPECT_NE(QDir::cleanPath(folder.absoluteFilePath()), QDir::cleanPath(QDir::tempPath()))
        << "a fixed name in the shared temporary folder";
    // Group and others get no read or write bits on the folder. The owner's bits are not checked.
    EXPECT_EQ(folder.permissions() &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
    EXPECT_TRUE(platform::temporaryFolder().endsWith(u'/'));
    // Called a second time, the function must give the same path, so the run does not create a
    // second folder.
    EXPECT_EQ(lumisk::TempIconPathOnThisSystem(), path) << "one folder for the whole run";
}

// shellDisplayName gives the last path component for an existing file or folder, after resolving a
// /./ segment. For a missing, empty or quoted path it gives an empty result.
TEST(ShellDisplayName, ExistingFilesAndFoldersHaveOneMissingOnesNone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("a b.ico")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(platform::shellDisplayName(file.fileName()), QStringLiteral("a b.ico"));
    EXPECT_EQ(platform::shellDisplayName(dir.path() + QStringLiteral("/./a b.ico")),
              QStringLiteral("a b.ico"));
    EXPECT_EQ(platform::shellDisplayName(dir.path()), QFileInfo(dir.path()).fileName());
    EXPECT_FALSE(platform::shellDisplayName(dir.filePath(QStringLiteral("gone.ico"))));
    EXPECT_FALSE(platform::shellDisplayName(QString()));
    // The quotes count as part of the name, so the quoted path names no existing file.
    EXPECT_FALSE(platform::shellDisplayName(u'"' + file.fileName() + u'"'));

    // A bare name is looked up in the working folder.
    const QString previous = QDir::currentPath();
    // A bare name resolves against the working folder. Once the previous folder is back, the same
    // name finds nothing.
    QDir::setCurrent(dir.path());
    EXPECT_EQ(platform::shellDisplayName(QStringLiteral("a b.ico")), QStringLiteral("a b.ico"));
    QDir::setCurrent(previous);
    EXPECT_FALSE(platform::shellDisplayName(QStringLiteral("a b.ico")));
}

using EntryRoutine = shelltest::EntryRoutineFixture;

TEST_F(EntryRoutine, StartsTheEditorWithItsPalettesAndPaths) {
    // The routine's own display check would stop the editor on 8 bits or fewer, so the test
    // refuses to run there.
    ASSERT_GT(platform::displayBitsPerPixel(), 8) << "this screen would stop the editor";

    // EntryRoutine returns the window it showed, and it fills doc and palettes through the
    // references passed in.
    auto editor = lumisk::EntryRoutine(doc, palettes, options);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    // The standard palettes: black and white, then the sixteen colours as files store them.
    EXPECT_EQ(palettes.MonoPalette, (std::array<std::uint8_t, 8>{0, 0, 0, 0, 255, 255, 255, 0}));
    // With four bytes per entry, entry 12 starts at byte 4 x 12 = 48.
    EXPECT_EQ(palettes.Palette16[4 * 12 + 0], 255) << "entry 12 is blue";
    // A case-insensitive suffix without the first letter matches both the fallback's Shell32.dll
    // and a found library's shell32.dll.
    EXPECT_TRUE(doc.Shell32Path.endsWith(QStringLiteral("hell32.dll"), Qt::CaseInsensitive));
    EXPECT_TRUE(doc.TempIconPath.endsWith(QStringLiteral("/Abcdwxyz.ico")));
    // The load handler ran through: a blank 32 x 32 icon with its canvas and pickers drawn.
    EXPECT_EQ(doc.IconSize, 32);
    EXPECT_EQ(doc.HatchTile.width(), 23);
    EXPECT_EQ(doc.PicGreyPal.GetPixel(91, 0), platform::White);
    EXPECT_EQ(doc.PicMain.GetPixel(384, 384), platform::Black);
    EXPECT_EQ(editor->fileIO.ExtractFilterIndex, 4);
    editor->close();
    // Closing runs the endProgram callback that quietOptions counts, exactly once, instead of
    // quitting the test.
    EXPECT_EQ(ends, 1);
}
