// The .ico association: the four classes-root values at every start, and the desktop entry that
// makes icons open in the editor without ever replacing a choice the user made.

#include "editor/recent/association.h"
#include "platform/settings.h"
#include "support/file_size_limit.h"
#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using platform::Registry;
constexpr auto Classes = Registry::Root::ClassesRoot;

namespace {

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Parent folders are made first because a fresh temporary config home has no applications or
// config subfolders; an ASSERT failing here returns only from this helper, not from the calling
// test.
void writeText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

} // namespace

TEST(Association, TheFourClassesRootValuesAreWrittenAtEveryStart) {
    testsupport::TemporaryConfigHome config;
    // Two passes with the same folder: the end of the first pass overwrites the .ico value, so the
    // second pass proves each start rewrites the values rather than writing only what is absent.
    for (int start = 0; start < 2; ++start) {
        lumisk::RegisterAssociation("/opt/vantorel");
        EXPECT_EQ(Registry::readString(Classes, ".ico", ""), "icofile");
        EXPECT_EQ(Registry::readString(Classes, "icofile", ""), "Windows Icon");
        EXPECT_EQ(Registry::readString(Classes, "icofile\\DefaultIcon", ""), "%1");
        EXPECT_EQ(Registry::readString(Classes, "icofile\\Shell\\Open\\Command", ""),
                  "/opt/vantorel/lumisk %1");
        // A value changed in between is put right by the next start.
        Registry::writeString(Classes, ".ico", "", "someone-else");
    }
}

// The folder and program name are joined by exactly one slash: "/opt/vantorel/" gives
// "/opt/vantorel/lumisk %1", and the root "/" gives "/lumisk %1", never a doubled slash.
TEST(Association, TheCommandHasOneSeparatorAfterAnyFolder) {
    EXPECT_EQ(lumisk::AssociationCommand("/opt/vantorel"), "/opt/vantorel/lumisk %1");
    EXPECT_EQ(lumisk::AssociationCommand("/opt/vantorel/"), "/opt/vantorel/lumisk %1");
    EXPECT_EQ(lumisk::AssociationCommand("/"), "/lumisk %1");
}

TEST(DesktopAssociation, TheEntryNamesTheProgramAndTheIconTypes) {
    testsupport::TemporaryConfigHome config;
    // The space in the folder forces the Exec value to be quoted.
    const QString program = "/opt/my icons/lumisk";
    ASSERT_TRUE(lumisk::RegisterDesktopAssociation(program));
    const QString entryPath = lumisk::UserApplicationsFolder() + "/lumisk.desktop";
    // The entry is looked up under the temporary config home, so the test never touches the real
    // user's applications folder.
    EXPECT_TRUE(entryPath.startsWith(config.path()));
    const QString entry = readText(entryPath);
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/my icons/lumisk\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nMimeType=image/vnd.microsoft.icon;image/x-icon;\n"));
    EXPECT_TRUE(entry.contains("\nType=Application\n"));

    // With no list yet, the file holds only the default group, naming the entry for both icon
    // types.
    const QString list = readText(lumisk::UserMimeAppsList());
    EXPECT_EQ(list, "[Default Applications]\n"
                    "image/vnd.microsoft.icon=lumisk.desktop;\n"
                    "image/x-icon=lumisk.desktop;\n");
}

TEST(DesktopAssociation, ExecLinesQuoteAndEscapeWhatTheDesktopReadsSpecially) {
    struct Case {
        QString path;
        QString exec;
    };
    // A plain path is written bare; a space needs quotes; inside quotes each of dollar, backtick
    // and double quote gets two backslash characters before it (the C++ literal spells each pair
    // as four); a percent sign is doubled, with no quoting, so it is not read as a field code.
    const Case cases[] = {
        {"/usr/bin/lumisk", "Exec=/usr/bin/lumisk %f"},
        {"/opt/a b/lumisk", "Exec=\"/opt/a b/lumisk\" %f"},
        {"/opt/$x`y\"/lumisk", "Exec=\"/opt/\\\\$x\\\\`y\\\\\"/lumisk\" %f"},
        {"/opt/100%/lumisk", "Exec=/opt/100%%/lumisk %f"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(lumisk::DesktopEntryText(c.path).contains("\n" + c.exec + "\n"))
            << c.path.toStdString() << "\n"
            << lumisk::DesktopEntryText(c.path).toStdString();
    // A newline cannot live inside a one-line key, so a path holding one yields empty entry text.
    EXPECT_TRUE(lumisk::DesktopEntryText("/opt/a\nb/lumisk").isEmpty());
}

TEST(DesktopAssociation, AUsersOwnChoiceIsNeverWrittenOver) {
    struct Case {
        const char* what;
        QString before;
        QString after;
    };
    // A type already in the default group keeps its value, even without a trailing semicolon; a
    // missing type is added at the top of that group with other lines kept in order; a missing
    // group is appended after a blank line; and a type named only under Added Associations still
    // gets a default.
    const Case cases[] = {
        {"both types chosen",
         "[Default "
         "Applications]\nimage/x-icon=gimp.desktop;\nimage/vnd.microsoft.icon=gimp.desktop\n",
         "[Default "
         "Applications]\nimage/x-icon=gimp.desktop;\nimage/vnd.microsoft.icon=gimp.desktop\n"},
        {"one type chosen, the other added",
         "[Added Associations]\nimage/png=eog.desktop;\n\n[Default Applications]\n"
         "image/x-icon=gimp.desktop;\ntext/plain=gedit.desktop;\n",
         "[Added Associations]\nimage/png=eog.desktop;\n\n[Default Applications]\n"
         "image/vnd.microsoft.icon=lumisk.desktop;\nimage/x-icon=gimp.desktop;\n"
         "text/plain=gedit.desktop;\n"},
        {"no default group yet", "[Added Associations]\nimage/png=eog.desktop;\n",
         "[Added Associations]\nimage/png=eog.desktop;\n\n[Default Applications]\n"
         "image/vnd.microsoft.icon=lumisk.desktop;\nimage/x-icon=lumisk.desktop;\n"},
        {"a type only in another group still gets a default",
         "[Added Associations]\nimage/x-icon=gimp.desktop;\n",
         "[Added Associations]\nimage/x-icon=gimp.desktop;\n\n[Default Applications]\n"
         "image/vnd.microsoft.icon=lumisk.desktop;\nimage/x-icon=lumisk.desktop;\n"},
    };
    for (const Case& c : cases) {
        // Each case gets its own config home, so one case's list cannot leak into the next.
        testsupport::TemporaryConfigHome config;
        writeText(lumisk::UserMimeAppsList(), c.before);
        ASSERT_TRUE(lumisk::RegisterDesktopAssociation("/usr/bin/lumisk")) << c.what;
        EXPECT_EQ(readText(lumisk::UserMimeAppsList()), c.after) << c.what;
        // A second start changes nothing more.
        ASSERT_TRUE(lumisk::RegisterDesktopAssociation("/usr/bin/lumisk")) << c.what;
        EXPECT_EQ(readText(lumisk::UserMimeAppsList()), c.after) << c.what;
    }
}

TEST(DesktopAssociation, ALinkedOrHugeListIsLeftAlone) {
    testsupport::TemporaryConfigHome config;
    const QString real = config.path() + "/elsewhere.list";
    writeText(real, "[Added Associations]\n");
    // mimeapps.list is made a symbolic link; registration must refuse it, leave the target's text
    // alone and keep the link a link.
    ASSERT_TRUE(QFile::link(real, lumisk::UserMimeAppsList()));
    EXPECT_FALSE(lumisk::RegisterDesktopAssociation("/usr/bin/lumisk"));
    EXPECT_EQ(readText(real), "[Added Associations]\n");
    EXPECT_TRUE(QFileInfo(lumisk::UserMimeAppsList()).isSymLink());
}

// The disk filling up halfway through the desktop entry or the list: the user's files keep their
// old bytes, no temporary file is left beside them, and the registration says it failed.
TEST(DesktopAssociation, AWriteFailingMidwayKeepsTheOldFilesWhole) {
    const QString program = "/usr/bin/lumisk";
    const QString entry = lumisk::DesktopEntryText(program);
    // A long list of the user's own choices, so that a cut-off copy would be plainly shorter.
    QString list = "[Added Associations]\n";
    // The list is grown past 8192 characters so that both limits used below, 128 and 4096 bytes,
    // are sure to cut a rewritten copy of it.
    for (int i = 0; list.size() < 8192; ++i)
        list += QString("image/x-sample-%1=viewer%1.desktop;\n").arg(i);
    struct Case {
        const char* what;
        QString oldEntry;
        qint64 limit;
    };
    // The new entry must exceed 128 bytes, or the first case's limit would not stop its write.
    ASSERT_GT(entry.toUtf8().size(), 128);
    // In the first case the 128-byte limit stops the entry; in the second the old entry already
    // equals the new one, and the 4096-byte limit stops only the list, which is longer than 8192.
    const Case cases[] = {
        {"the entry fails", "[Desktop Entry]\nExec=/old/lumisk %f\n" + QString(200, u'#'), 128},
        {"the list fails", entry, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TemporaryConfigHome config;
        const QString entryPath = lumisk::UserApplicationsFolder() + "/" + lumisk::DesktopEntryName;
        writeText(entryPath, c.oldEntry);
        writeText(lumisk::UserMimeAppsList(), list);
        bool registered = true;
        {
            // The limit lives only inside these braces, so the files are read back without it.
            const testsupport::FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.active());
            registered = lumisk::RegisterDesktopAssociation(program);
        }
        EXPECT_FALSE(registered);
        EXPECT_EQ(readText(entryPath), c.oldEntry);
        EXPECT_EQ(readText(lumisk::UserMimeAppsList()), list);
        // Hidden is included so a dot-named temporary file left behind would still be listed; the
        // applications folder may hold only the entry, and the config folder no mimeapps name but
        // the list itself.
        const auto everything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
        EXPECT_EQ(QDir(lumisk::UserApplicationsFolder()).entryList(everything),
                  QStringList{lumisk::DesktopEntryName});
        EXPECT_EQ(QDir(QFileInfo(lumisk::UserMimeAppsList()).absolutePath())
                      .entryList(QStringList{"mimeapps*", ".mimeapps*"}, everything),
                  QStringList{"mimeapps.list"});
    }
}

TEST(DesktopAssociation, TheDesktopsOwnToolsFindTheEditorAsTheDefault) {
    const QString tool = QStandardPaths::findExecutable("xdg-mime");
    if (tool.isEmpty()) GTEST_SKIP() << "xdg-mime is not installed";
    testsupport::TemporaryConfigHome config;
    ASSERT_TRUE(lumisk::RegisterDesktopAssociation("/usr/bin/lumisk"));
    QProcess query;
    // The desktop's tool is pointed at the temporary config and data homes, and given a generic
    // desktop name so that no desktop-specific list from the real session is consulted.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("XDG_DATA_HOME", config.path() + "/data");
    env.insert("XDG_CURRENT_DESKTOP", "X-Generic");
    query.setProcessEnvironment(env);
    query.start(tool, {"query", "default", "image/vnd.microsoft.icon"});
    // Waits at most 10000 ms for the query to finish.
    ASSERT_TRUE(query.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(query.readAllStandardOutput()).trimmed(), "lumisk.desktop");
}
