/*
 * Tests the platform shell helpers against real files and a private desktop configuration.
 * shellExecute is checked by starting a companion shell script placed beside the test program. It
 * must refuse names that carry arguments, path tricks or shell syntax, and hand documents, web
 * pages and mailto links to the desktop. ShellCompanion proves a run by pointing
 * VANTOREL_PROBE_OUT at a marker in a temporary folder, which waitForFile polls for. Associations
 * redirects the XDG folders and PATH into a temporary tree that borrows the system MIME database,
 * so findExecutable sees only the desktop entries each test writes.
 */
#include "platform/shell.h"
#include "support/scoped_env.h"
#include "support/url_catcher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <list>
#include <optional>

using platform::applicationFolder;
using platform::findExecutable;
using platform::shellExecute;

namespace {

using testsupport::UrlCatcher;

bool writeFile(const QString& path, const QByteArray& bytes, bool executable) {
    QFile file(path);
    // True means the bytes were written in full. The permission change below is not part of the
    // result.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    file.close();
    // Keeps the existing permissions and adds owner and user execute, which the companion script
    // needs to be started directly.
    if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return true;
}

// Polls every 20 ms for up to 10 s and returns the content only once it ends in a newline, so a
// partly written file is never taken. It returns nullopt on timeout. The companion writes to a
// .tmp name and renames it, so the marker normally appears complete at once.
std::optional<QByteArray> waitForFile(const QString& path) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (bytes.endsWith('\n')) return bytes;
        }
        QThread::msleep(20);
    }
    return std::nullopt;
}

// A companion program beside the test program that writes its argument count and arguments
// into the file the environment names.
class ShellCompanion : public testing::Test {
protected:
    // The name carries this process id, so test processes running beside the same binary use
    // different scripts and markers. The script writes "$# $*", the argument count followed by the
    // arguments, so a run with no arguments leaves exactly "0 \n". The variable is set in this
    // process before anything is started, so the started script inherits it.
    void SetUp() override {
        tag = QString::number(QCoreApplication::applicationPid());
        name = QStringLiteral("vantorel-probe-") + tag;
        program = applicationFolder() + "/" + name;
        qputenv("VANTOREL_PROBE_OUT", marker().toLocal8Bit());
        ASSERT_TRUE(writeFile(program,
                              "#!/bin/sh\n"
                              "{ echo \"$# $*\"; } > \"$VANTOREL_PROBE_OUT.tmp\"\n"
                              "mv \"$VANTOREL_PROBE_OUT.tmp\" \"$VANTOREL_PROBE_OUT\"\n",
                              true));
    }
    void TearDown() override {
        // Removes the script, every file a test registered in extras, and the variable, so no
        // later test sees them.
        QFile::remove(program);
        for (const QString& extra : extras)
            QFile::remove(extra);
        qunsetenv("VANTOREL_PROBE_OUT");
    }
    // Lies inside out, so it disappears with the fixture's temporary folder.
    QString marker() const { return out.filePath("ran"); }

    QTemporaryDir out;
    QString tag, name, program;
    // Files a test creates beside the test program, removed in TearDown whether the test passed or
    // not.
    QStringList extras;
};

} // namespace

// applicationFolder must match Qt's application directory, and the running binary must be found
// there by its file name.
TEST(Shell, ApplicationFolderIsWhereTheProgramLives) {
    EXPECT_EQ(applicationFolder(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(QFile::exists(applicationFolder() + "/" +
                              QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

// The script's real name has no suffix, yet the test expects a leading slash plus the name, with
// .exe in either case or without it, to start it with zero arguments.
TEST_F(ShellCompanion, StartsTheProgramBesideUsWithoutArguments) {
    for (const QString& target : {"/" + name + ".exe", "/" + name, "/" + name + ".EXE"}) {
        // Removed before each attempt so the previous iteration's marker cannot satisfy the wait.
        QFile::remove(marker());
        ASSERT_TRUE(shellExecute(target)) << target.toStdString();
        const auto ran = waitForFile(marker());
        ASSERT_TRUE(ran.has_value()) << target.toStdString() << " did not run";
        EXPECT_EQ(*ran, QByteArray("0 \n")) << target.toStdString();
    }
}

// A file whose real name ends in .exe must be started too, not only a file found by dropping the
// suffix.
TEST_F(ShellCompanion, AProgramThatKeepsItsExeSuffixIsFoundToo) {
    const QString withSuffix = program + "x.exe";
    // Registered before the copy so TearDown removes it even if the copy assertion stops the test.
    extras << withSuffix;
    ASSERT_TRUE(QFile::copy(program, withSuffix));
    // The copy is given the script's permissions explicitly, including the execute bits.
    QFile::setPermissions(withSuffix, QFile::permissions(program));
    ASSERT_TRUE(shellExecute("/" + name + "x.exe"));
    const auto ran = waitForFile(marker());
    ASSERT_TRUE(ran.has_value());
    EXPECT_EQ(*ran, QByteArray("0 \n"));
}

// Every name here must return false. The checks after the loop show that none of them started the
// script (no marker), ran a command (no evidence file) or reached the desktop (catcher empty).
TEST_F(ShellCompanion, ANameCannotCarryArgumentsOrCommands) {
    const QString evidence = out.filePath("injected");
    // One entry leaves the application folder with /.. and comes back into it by the folder's own
    // name, so it points at the real script and must still be refused.
    const QString attempts[] = {
        "/" + name + ".exe --flag",
        "/" + name + " --flag",
        "/" + name + ";touch " + evidence,
        "/" + name + " && touch " + evidence,
        "/" + name + "\ntouch " + evidence,
        "/$(touch " + evidence + ")",
        "/`touch " + evidence + "`",
        "/../" + QFileInfo(applicationFolder()).fileName() + "/" + name,
        "/./" + name,
        "//" + name,
        "/" + name + "/",
        "/",
        "/..",
    };
    // Created before the calls so that a refused name handed to the desktop would still be
    // recorded.
    UrlCatcher catcher;
    for (const QString& target : attempts)
        EXPECT_FALSE(shellExecute(target)) << target.toStdString();
    QThread::msleep(200); // give a wrongly started program the chance to leave its mark
    EXPECT_FALSE(QFile::exists(marker()));
    EXPECT_FALSE(QFile::exists(evidence));
    EXPECT_TRUE(catcher.opened.isEmpty());
}

// A file in the application folder that is not a program is expected to reach the desktop once, as
// a local-file URL built from its full path.
TEST_F(ShellCompanion, ASuiteFileThatIsNoProgramOpensWithItsAssociation) {
    const QString help = applicationFolder() + "/vantorel-help-" + tag + ".chm";
    extras << help;
    ASSERT_TRUE(writeFile(help, "help", false));
    UrlCatcher catcher;
    ASSERT_TRUE(shellExecute("/vantorel-help-" + tag + ".chm"));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(help));
    // A missing program name returns false and reaches the desktop no further, so the count stays
    // at one.
    EXPECT_FALSE(shellExecute("/vantorel-missing-" + tag + ".exe"));
    EXPECT_EQ(catcher.opened.size(), 1);
}

// The page must arrive unchanged. The mailto link is checked by scheme, address path and fully
// decoded subject, so the non-ASCII subject can be percent-encoded in the URL without failing the
// test.
TEST(Shell, PagesAndMailLinksGoToTheDesktop) {
    UrlCatcher catcher;
    const QString page = QStringLiteral("http://www.example.com/path?a=1&b=2");
    const QString mail =
        QStringLiteral("mailto:support@example.com?subject=Vantorel图标工作室技术支持");
    ASSERT_TRUE(shellExecute(page));
    ASSERT_TRUE(shellExecute(mail));
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0], QUrl(page));
    EXPECT_EQ(catcher.opened[1].scheme(), "mailto");
    EXPECT_EQ(catcher.opened[1].path(), "support@example.com");
    EXPECT_EQ(QUrlQuery(catcher.opened[1]).queryItemValue("subject", QUrl::FullyDecoded),
              QStringLiteral("Vantorel图标工作室技术支持"));
}

// A name without a leading slash is resolved in the working folder. All results are stored and the
// folder is restored before any check, because a failing ASSERT returns early and would otherwise
// leave later tests in a deleted folder.
TEST(Shell, BareNamesAreFilesOfTheWorkingFolder) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ASSERT_TRUE(writeFile(dir.filePath("help.chm"), "help", false));
    UrlCatcher catcher;
    const bool opened = shellExecute("help.chm");
    const bool missing = shellExecute("nothing-here.chm");
    const bool empty = shellExecute(QString());
    QDir::setCurrent(previous);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(empty);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(dir.filePath("help.chm")));
}

namespace {

// A private desktop: its own configuration and data folders with one viewer associated.
class Associations : public testing::Test {
protected:
    // Saves the XDG variables and PATH, then points each into the temporary tree. The tree has a
    // private config home, a config dir list naming a folder never created, a private data home,
    // and a system data folder that borrows only the MIME database. PATH holds just the folder
    // where the stub viewer lives.
    void SetUp() override {
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "PATH"})
            saved.emplace_back(name);
        // The type database stays the system's; only the associations are private.
        const QString types = QStandardPaths::locate(QStandardPaths::GenericDataLocation, "mime",
                                                     QStandardPaths::LocateDirectory);
        // Without a MIME database file types cannot be told apart, so the fixture stops here.
        ASSERT_FALSE(types.isEmpty()) << "no shared MIME database installed";
        root = dir.path();
        for (const char* sub : {"config", "data/applications", "system/applications", "bin dir"})
            QDir().mkpath(root + "/" + sub);
        // The link makes the real type database appear under the private system folder, the only
        // entry in XDG_DATA_DIRS.
        ASSERT_TRUE(QFile::link(types, root + "/system/mime"));
        qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", (root + "/none").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (root + "/data").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (root + "/system").toLocal8Bit());
        // The folder name holds a space, so programs found through PATH and quoted Exec paths are
        // exercised with one.
        qputenv("PATH", (root + "/bin dir").toLocal8Bit());
        viewer = root + "/bin dir/page-viewer";
        ASSERT_TRUE(writeFile(viewer, "#!/bin/sh\n", true));
    }
    // Writes an entry into <folder>/applications; exec may carry further keys after a newline. The
    // action section's Exec=/bin/false follows, and the tests expect only the [Desktop Entry] Exec
    // line to count.
    void desktop(const QString& folder, const QString& id, const QByteArray& exec) {
        ASSERT_TRUE(writeFile(root + "/" + folder + "/applications/" + id,
                              "[Desktop Entry]\nType=Application\nName=Viewer\nExec=" + exec +
                                  "\n[Desktop Action New]\nExec=/bin/false\n",
                              false));
    }
    // Creates the file under the temporary root and returns its absolute path, the form
    // findExecutable needs.
    QString file(const QString& name, const QByteArray& content = "x") {
        writeFile(root + "/" + name, content, false);
        return root + "/" + name;
    }

    // Put back when the test ends.
    std::list<testsupport::ScopedEnv> saved;
    QTemporaryDir dir;
    QString root, viewer;
};

} // namespace

// The default list names a missing entry before the viewer, and the broken entry appears only
// under Added Associations, so the viewer must win. The result is the Exec program with its quotes
// and %U removed. Empty results are expected for a relative name, a missing file and a type with
// no association.
TEST_F(Associations, TheDefaultApplicationOfTheFilesTypeIsFound) {
    desktop("data", "vantorel-viewer.desktop", "\"" + viewer.toUtf8() + "\" %U");
    writeFile(root + "/config/mimeapps.list",
              "[Added Associations]\ntext/html=broken.desktop;\n"
              "[Default Applications]\ntext/html=missing.desktop;vantorel-viewer.desktop\n",
              false);
    const QString page = file("index.htm", "<html><body></body></html>");
    EXPECT_EQ(findExecutable(page), viewer);
    EXPECT_EQ(findExecutable("index.htm"), QString()) << "relative to the working folder";
    EXPECT_EQ(findExecutable(root + "/absent.htm"), QString()) << "the file must exist";
    EXPECT_EQ(findExecutable(file("notes.txt", "plain words")), QString()) << "no association";
}

// The editor's Exec names page-viewer without a folder, so the expected full path comes from the
// PATH set in SetUp.
TEST_F(Associations, CachedAssociationsAndParentTypesCount) {
    // Only the system cache knows the plain-text editor; a C source is plain text too.
    desktop("system", "editor.desktop", "page-viewer %F");
    writeFile(root + "/system/applications/mimeinfo.cache",
              "[MIME Cache]\ntext/plain=editor.desktop;\n", false);
    EXPECT_EQ(findExecutable(file("notes.txt", "plain words")), viewer);
    EXPECT_EQ(findExecutable(file("main.c", "int main(void) { return 0; }\n")), viewer);
}

// Neither default qualifies: gone.desktop's program is on no PATH and hidden.desktop is marked
// Hidden=true, so the result is empty.
TEST_F(Associations, ADesktopEntryWhoseProgramIsMissingIsPassedOver) {
    desktop("data", "gone.desktop", "no-such-program %f");
    desktop("data", "hidden.desktop", "page-viewer %f\nHidden=true");
    writeFile(root + "/config/mimeapps.list",
              "[Default Applications]\ntext/plain=gone.desktop;hidden.desktop;\n", false);
    EXPECT_EQ(findExecutable(file("notes.txt", "plain words")), QString());
}
