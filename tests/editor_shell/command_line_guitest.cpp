// A file named on the command line: the three ways it is turned away, each with its exact
// message, the open command's own refusal, and the icon it loads when the line passes.

#include "editor/canvas/reset.h"
#include "editor/shell/command_line.h"
#include "editor_fixture.h"
#include "icon_files.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using shelltest::EditorFixture;

namespace {

// Each test gets a new temporary folder that is both the working folder and the stored recent
// folder, so a bare name and a full path point at the same files.
class CommandLine : public EditorFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Real icons under the names the line gives, and files that only look like one.
        for (const char* name : {"smile.ico", "SHOUT.ICO", "with space.ico"})
            ASSERT_TRUE(shelltest::copyFile(shelltest::fixtureIcon(QStringLiteral("s16-b4.ico")),
                                            in(name)));
        // Both files hold plain text, so photo.png is refused for its extension and fake.ico only
        // once the open command reads it.
        for (const char* name : {"photo.png", "fake.ico"}) {
            QFile file(in(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not an icon");
        }
        // Saved before the switch so that TearDown can put the process-wide working folder back.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // The editor restores the working folder of its last run at load: make it this one.
        using platform::Registry;
        const QString key = QStringLiteral("Software\\Quellan\\Pixmoor\\Recent Folder");
        ASSERT_TRUE(Registry::createKey(Registry::Root::CurrentUser, key));
        ASSERT_TRUE(Registry::writeString(Registry::Root::CurrentUser, key,
                                          QStringLiteral("Folder"), folder.path()));
    }
    // When a test has already closed its window through the base teardown, window is null and only
    // the working folder is restored here.
    void TearDown() override {
        EditorFixture::TearDown();
        QDir::setCurrent(previousFolder);
    }
    // A full path inside the temporary folder; for example, in("smile.ico") gives the folder's
    // path, a slash, then smile.ico.
    QString in(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // After a rejection the editor goes on with the blank 32 x 32 icon.
    void expectBlankIcon() {
        EXPECT_EQ(doc.IconSize, 32);
        EXPECT_FALSE(doc.Modified);
        EXPECT_EQ(window->windowTitle(), lumisk::NewIconCaption);
        EXPECT_TRUE(doc.DocPath.isEmpty());
        EXPECT_TRUE(window->isVisible());
    }

    QTemporaryDir folder;
    QString previousFolder;
};

// One refused command line. label names the case in failure output, line is passed exactly as
// written, and text and title are the UTF-8 message the prompter must record.
struct Rejection {
    const char* label;
    QString line;
    const char* text;
    const char* title;
};

} // namespace

TEST_F(CommandLine, TurnedAwayLinesGetTheirOwnMessages) {
    // The quoted and missing cases share one message. The bare-name text lacks the trailing full
    // stop and has its own title. fake.ico has the right extension, so its refusal names the file.
    const Rejection cases[] = {
        {"quoted path", u'"' + in("smile.ico") + u'"', "无法打开文件.",
         "Vantorel图标工作室 - 错误"},
        {"missing file", in("gone.ico"), "无法打开文件.", "Vantorel图标工作室 - 错误"},
        {"other extension", in("photo.png"), "Invalid file extension.",
         "Vantorel图标工作室 - 错误"},
        {"bare name in the working folder", QStringLiteral("smile.ico"), "无法打开文件",
         "Vantorel图标工作室 - 操作错误"},
        {"no icon inside", in("fake.ico"), "fake.ico 不是有效的图标文件.",
         "Vantorel图标工作室 - 错误"},
    };
    for (const Rejection& c : cases) {
        SCOPED_TRACE(c.label);
        // An Ok answer is queued before each load because the warning comes while load runs.
        prompter.answer(platform::Answer::Ok);
        load(c.line);
        // Exactly one message is expected, so a refused line must not also raise a second warning.
        ASSERT_EQ(prompter.messages.size(), 1);
        const platform::MessageRequest& shown = prompter.messages.front();
        EXPECT_EQ(shown.text, QString::fromUtf8(c.text));
        EXPECT_EQ(shown.title, QString::fromUtf8(c.title));
        EXPECT_EQ(shown.icon, platform::MessageIcon::Warning);
        EXPECT_EQ(shown.buttons, platform::Buttons::Ok);
        expectBlankIcon();
        // The record is cleared and the window closed so that the next case starts with a new
        // window and nothing recorded.
        prompter.messages.clear();
        EditorFixture::TearDown();
    }
}

TEST_F(CommandLine, APassingLineOpensTheIconWithoutADialog) {
    struct Case {
        QString line;
        QString name;
    };
    const Case cases[] = {
        {in("smile.ico"), QStringLiteral("smile.ico")},
        {in("SHOUT.ICO"), QStringLiteral("SHOUT.ICO")},
        {in("with space.ico"), QStringLiteral("with space.ico")},
    };
    // All three files are copies of the same 16 x 16 fixture, so one read-back serves every case.
    const auto expected = shelltest::readBackIcon(in("smile.ico"));
    ASSERT_TRUE(expected);
    // The cases add an upper-case extension and a space in an unquoted path, and each must open
    // just as the plain lower-case name does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        load(c.line);
        EXPECT_TRUE(prompter.messages.isEmpty());
        EXPECT_TRUE(prompter.files.isEmpty());
        EXPECT_EQ(doc.IconSize, 16);
        EXPECT_EQ(shelltest::planesDiffer(doc, *expected), QString());
        // The stored path is the line unchanged, while the name and caption use only its last
        // component.
        EXPECT_EQ(doc.DocPath, c.line);
        EXPECT_EQ(doc.DocName, c.name);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Vantorel图标工作室 - ") + c.name);
        EXPECT_FALSE(doc.Modified);
        EXPECT_FALSE(doc.OpenWithoutDialog) << "the flag outlived the open";
        EditorFixture::TearDown();
    }
}

TEST_F(CommandLine, AnEmptyLineDoesNothing) {
    // An empty line is what CommandLineOf gives when only the program name was passed. It must
    // open nothing and warn of nothing.
    load(QString());
    EXPECT_TRUE(prompter.messages.isEmpty());
    expectBlankIcon();
}

// CommandLineOf drops the first argument and joins the rest with single spaces, keeping any
// quotes. A path split at its space, /tmp/my and icon.ico, comes back as one line.
TEST(CommandLineText, TheArgumentsAreJoinedAsTheLineWasTyped) {
    EXPECT_EQ(lumisk::CommandLineOf({QStringLiteral("lumisk")}), QString());
    EXPECT_EQ(lumisk::CommandLineOf({QStringLiteral("lumisk"), QStringLiteral("/tmp/my"),
                                     QStringLiteral("icon.ico")}),
              QStringLiteral("/tmp/my icon.ico"));
    EXPECT_EQ(lumisk::CommandLineOf({QStringLiteral("lumisk"), QStringLiteral("\"a.ico\"")}),
              QStringLiteral("\"a.ico\""));
}
