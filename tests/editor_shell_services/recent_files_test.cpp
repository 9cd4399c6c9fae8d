// The recent-file list and the working folder in the registry stand-in: read and deleted at
// start, written back at the end, with the list rules the menu relies on.

#include "editor/recent/recent_files.h"
#include "platform/settings.h"
#include "support/test_paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using lumisk::RecentFilesKey;
using lumisk::RecentFolderKey;
using lumisk::RecentList;
using platform::Registry;
// Every test in this file reads and writes under the current-user root, where both the recent-file
// key and the working-folder key are kept.
constexpr auto User = Registry::Root::CurrentUser;

namespace {

// The key is created before the value is written, so a write into a fresh, empty settings home has
// a key to land in; a failed ASSERT here returns from this helper only, and the calling test
// carries on.
void writeRecent(const QString& name, const QString& value) {
    ASSERT_TRUE(Registry::createKey(User, RecentFilesKey));
    ASSERT_TRUE(Registry::writeString(User, RecentFilesKey, name, value));
}

// Paths fill the tags from slot 0 in the order given; slots beyond them keep what a default
// RecentList holds, so comparing whole tag arrays also compares that unused tail.
RecentList listOf(std::initializer_list<QString> paths) {
    RecentList list;
    int k = 0;
    for (const QString& path : paths)
        list.tags[k++] = path;
    return list;
}

// Keeps the test program's working folder as it was.
class KeepWorkingFolder {
public:
    // Restoring in the destructor puts the folder back even when a failed ASSERT leaves the test
    // early, so later tests start from the same current directory.
    ~KeepWorkingFolder() { QDir::setCurrent(saved_); }

private:
    // Captured by the member initializer when the guard is built, before the test moves the
    // current directory.
    QString saved_ = QDir::currentPath();
};

} // namespace

// Both slash and backslash count as separators, and a path ending in one gives an empty name.
TEST(RecentFiles, FileNameIsTheTextAfterTheLastSeparator) {
    EXPECT_EQ(lumisk::FileName("/home/a/b.ico"), "b.ico");
    EXPECT_EQ(lumisk::FileName("C:\\Icons\\c.ico"), "c.ico");
    EXPECT_EQ(lumisk::FileName("plain.ico"), "plain.ico");
    EXPECT_EQ(lumisk::FileName("/folder/"), "");
}

// Each test gets its own empty settings home, so values left by another test or by the real user
// are never read.
TEST(RecentFiles, NothingStoredGivesAnEmptyListAndNoSeparator) {
    testsupport::TemporaryConfigHome config;
    const RecentList list = lumisk::LoadRecentFiles();
    EXPECT_EQ(list.used(), 0);
    EXPECT_FALSE(list.separatorShown());
}

// Stored names "1." and "3." leave a gap at "2."; loading packs them into slots 0 and 1, and
// captions number by slot, so "three.ico" becomes "&2".
TEST(RecentFiles, GapsCloseOnLoadAndTheValuesLiveOnlyInTheProgram) {
    testsupport::TemporaryConfigHome config;
    writeRecent("1.", "/icons/one.ico");
    writeRecent("3.", "/icons/three.ico");
    RecentList list = lumisk::LoadRecentFiles();
    EXPECT_EQ(list.tags[0], "/icons/one.ico");
    EXPECT_EQ(list.tags[1], "/icons/three.ico");
    EXPECT_EQ(list.tags[2], "");
    EXPECT_EQ(list.caption(1), "&1 one.ico");
    EXPECT_EQ(list.caption(2), "&2 three.ico");
    EXPECT_TRUE(list.separatorShown());
    // Read means deleted: a second start without a proper end finds nothing.
    EXPECT_TRUE(Registry::valueNames(User, RecentFilesKey).isEmpty());
    EXPECT_EQ(lumisk::LoadRecentFiles().used(), 0);

    // Saving numbers values from "1." by slot and ignores the stored names, so the two entries
    // come back as "1." and "2.", not "1." and "3.".
    lumisk::SaveRecentFiles(list);
    EXPECT_EQ(Registry::valueNames(User, RecentFilesKey).size(), 2);
    EXPECT_EQ(Registry::readString(User, RecentFilesKey, "1."), "/icons/one.ico");
    EXPECT_EQ(Registry::readString(User, RecentFilesKey, "2."), "/icons/three.ico");
}

// Worked limit: "/" plus 258 letters is 259 characters, which with its terminating NUL still fits
// the 260-character buffer and is kept; one letter more is dropped, and so is the 100001-character
// value.
TEST(RecentFiles, ValuesTooLongForTheBufferAreDroppedAndNulsCut) {
    testsupport::TemporaryConfigHome config;
    const QString fits = "/" + QString(258, u'a');
    writeRecent("1.", "/" + QString(259, u'a')); // 260 characters: no room for the NUL
    writeRecent("2.", fits);
    writeRecent("3.", QStringLiteral("/x/cut.ico") + QChar(0) + "rest");
    writeRecent("4.", "/" + QString(100000, u'b'));
    const RecentList list = lumisk::LoadRecentFiles();
    EXPECT_EQ(list.used(), 2);
    EXPECT_EQ(list.tags[0], fits);
    EXPECT_EQ(list.tags[1], "/x/cut.ico");
    // Dropped values are deleted together with the kept ones, so none of them is read again at the
    // next start.
    EXPECT_TRUE(Registry::valueNames(User, RecentFilesKey).isEmpty());
}

// remove takes the 1-based menu position: removing 2 drops "/a/2.ico", and the later paths move up
// one slot and are renumbered.
TEST(RecentFiles, RemovingCompactsAndAddingGoesToTheTop) {
    RecentList list = listOf({"/a/1.ico", "/a/2.ico", "/a/3.ico", "/a/4.ico"});
    list.remove(2);
    EXPECT_EQ(list.tags, listOf({"/a/1.ico", "/a/3.ico", "/a/4.ico"}).tags);
    EXPECT_EQ(list.caption(2), "&2 3.ico");
    EXPECT_EQ(list.caption(3), "&3 4.ico");

    struct Case {
        const char* what;
        RecentList before;
        QString added;
        RecentList after;
    };
    // The table covers add's rules: a new path goes to slot 0, an already listed path moves up
    // with no duplicate, at most four remain, and an empty path changes nothing.
    const Case cases[] = {
        {"into an empty list", {}, "/n.ico", listOf({"/n.ico"})},
        {"a new path on top", listOf({"/a.ico", "/b.ico"}), "/n.ico",
         listOf({"/n.ico", "/a.ico", "/b.ico"})},
        {"a listed path moves up", listOf({"/a.ico", "/b.ico", "/c.ico"}), "/c.ico",
         listOf({"/c.ico", "/a.ico", "/b.ico"})},
        {"the first stays first", listOf({"/a.ico", "/b.ico"}), "/a.ico",
         listOf({"/a.ico", "/b.ico"})},
        {"the fifth drops off", listOf({"/a.ico", "/b.ico", "/c.ico", "/d.ico"}), "/n.ico",
         listOf({"/n.ico", "/a.ico", "/b.ico", "/c.ico"})},
        {"nothing for an empty path", listOf({"/a.ico"}), "", listOf({"/a.ico"})},
    };
    for (const Case& c : cases) {
        // Each case works on a copy, so the const table stays as written.
        RecentList l = c.before;
        l.add(c.added);
        EXPECT_EQ(l.tags, c.after.tags) << c.what;
    }
}

TEST(WorkingFolder, TheRememberedFolderComesBackAndAVanishedOneFallsBack) {
    testsupport::TemporaryConfigHome config;
    KeepWorkingFolder keep;
    QTemporaryDir application, remembered;
    // Both folders are compared in canonical form, the form in which the current-directory checks
    // below are made.
    const QString applicationPath = QDir(application.path()).canonicalPath();
    const QString rememberedPath = QDir(remembered.path()).canonicalPath();

    // First start: the application folder, nothing remembered.
    lumisk::RestoreWorkingFolder(applicationPath);
    EXPECT_EQ(QDir::currentPath(), applicationPath);

    // Saving records the directory current at that moment, not the application folder.
    QDir::setCurrent(rememberedPath);
    lumisk::SaveWorkingFolder();
    EXPECT_EQ(Registry::readString(User, RecentFolderKey, "Folder"), rememberedPath);
    // Restoring switches to the remembered folder and then deletes the value, so a start that does
    // not end properly falls back to the application folder.
    lumisk::RestoreWorkingFolder(applicationPath);
    EXPECT_EQ(QDir::currentPath(), rememberedPath);
    EXPECT_FALSE(Registry::readString(User, RecentFolderKey, "Folder").has_value());

    // A remembered folder that no longer exists is ignored: the application folder is used and the
    // stale value is still deleted.
    Registry::writeString(User, RecentFolderKey, "Folder", rememberedPath + "/gone");
    lumisk::RestoreWorkingFolder(applicationPath);
    EXPECT_EQ(QDir::currentPath(), applicationPath);
    EXPECT_FALSE(Registry::readString(User, RecentFolderKey, "Folder").has_value());
}
