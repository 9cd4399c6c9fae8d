// What a Linux tree holds that a Windows one does not: links that loop, FIFOs, kernel trees,
// names that are not UTF-8, folders that cannot be read or vanish during the walk.

#include "fake_search.h"
#include "iconsearch/folder_listing.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

using namespace seekratest;

namespace {

// "up" leads back to a, "root" leads to the tree's top and link-to-a is a second path into a. Each
// of the two files has one icon, so two images and two opens mean every real folder was read once.
TEST(SeekraLinuxTree, ASymlinkLoopEndsAndEachRealFolderIsVisitedOnce) {
    Tree t;
    t.file("a/a.exe", 1);
    t.file("a/b/b.exe", 1);
    ASSERT_EQ(symlink("..", t.path("a/b/up").constData()), 0); // back to a
    ASSERT_EQ(symlink(t.root().constData(), t.path("a/b/root").constData()), 0);
    ASSERT_EQ(symlink("a", t.path("link-to-a").constData()), 0); // a second way into a
    Searcher s;
    s.run(t.root());
    EXPECT_EQ(s.images.count(), 2);
    EXPECT_EQ(s.source.opened.size(), 2);
}

// The pattern is "*", so the FIFO and the link to it both match by name. Neither may reach the
// source, which would open them with fopen.
TEST(SeekraLinuxTree, AFifoInTheTreeIsNeverOpenedAndTheWalkFinishes) {
    Tree t;
    t.file("a.exe", 1);
    ASSERT_EQ(mkfifo(t.path("pipe.exe").constData(), 0600), 0);
    ASSERT_EQ(symlink("pipe.exe", t.path("link.exe").constData()), 0);
    Searcher s;
    s.run(t.root(), QStringLiteral("*"));
    EXPECT_EQ(s.keys(t.root()), QStringList({"a.exe(0)"}));
    EXPECT_EQ(s.source.opened, QList<QByteArray>({t.path("a.exe")}));
}

// The two names differ only in their bytes and decode to the same text with U+FFFD. Both must be
// kept, giving 2 + 1 = 3 icons, and both must be opened by their raw bytes.
TEST(SeekraLinuxTree, ANameThatIsNotUtf8IsShownWithReplacementAndOpenedByItsBytes) {
    Tree t;
    t.file("bad\xff\xfe.exe", 2);
    t.file("bad\xfe\xff.exe", 1); // shown the same: both must still be kept
    Searcher s;
    s.run(t.root());
    EXPECT_EQ(s.images.count(), 3);
    EXPECT_EQ(s.source.opened.size(), 2);
    EXPECT_TRUE(s.source.opened.contains(t.path("bad\xff\xfe.exe")));
    EXPECT_EQ(s.images.image(1).key,
              QFile::decodeName(t.root()) + QStringLiteral("/bad\uFFFD\uFFFD.exe(0)"));
    // The temporary folder cannot remove names it cannot spell.
    unlink(t.path("bad\xff\xfe.exe").constData());
    unlink(t.path("bad\xfe\xff.exe").constData());
}

// FolderGuard refuses /proc, any path under it, and /sys, and links pointing there from an
// ordinary tree are not followed either.
TEST(SeekraLinuxTree, KernelTreesAreNotEntered) {
    seekra::FolderGuard guard;
    EXPECT_FALSE(guard.enter("/proc"));
    EXPECT_FALSE(guard.enter("/proc/self"));
    EXPECT_FALSE(guard.enter("/sys"));
    // And a link into them from an ordinary tree leads nowhere.
    Tree t;
    t.file("a.exe", 1);
    ASSERT_EQ(symlink("/proc", t.path("proc").constData()), 0);
    ASSERT_EQ(symlink("/sys", t.path("sys").constData()), 0);
    Searcher s;
    s.run(t.root(), QStringLiteral("*"));
    EXPECT_EQ(s.source.opened, QList<QByteArray>({t.path("a.exe")}));
}

// /dev is only checked when mountinfo lists it as a devtmpfs mount, with " /dev " as the mount
// point and devtmpfs after the " - " separator.
TEST(SeekraLinuxTree, TheDeviceTreeIsNotEntered) {
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    ASSERT_TRUE(mounts.open(QIODevice::ReadOnly));
    const QByteArray table = mounts.readAll();
    bool devtmpfs = false;
    for (const QByteArray& line : table.split('\n'))
        devtmpfs |= line.contains(" /dev ") && line.contains(" - devtmpfs ");
    if (!devtmpfs) GTEST_SKIP() << "/dev is no devtmpfs here";
    seekra::FolderGuard guard;
    EXPECT_FALSE(guard.enter("/dev"));
}

// With mode 0 the folder cannot be listed, so b.exe is never found.
TEST(SeekraLinuxTree, AnUnreadableFolderIsPassedBy) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    Tree t;
    t.file("a.exe", 1);
    t.file("locked/b.exe", 1);
    ASSERT_EQ(chmod(t.path("locked").constData(), 0), 0);
    Searcher s;
    s.run(t.root());
    // Restoring the mode lets the temporary folder be removed, and it is done before the check so
    // that a failure cannot skip it.
    chmod(t.path("locked").constData(), 0700);
    EXPECT_EQ(s.keys(t.root()), QStringList({"a.exe(0)"}));
}

// The expected order shows c before a and the top-level file after the subfolders.
TEST(SeekraLinuxTree, AFolderThatVanishesDuringTheWalkIsPassedBy) {
    Tree t;
    t.file("a/a.exe", 1);
    t.file("b/b.exe", 1);
    t.file("c/c.exe", 1);
    t.file("top.exe", 1);
    Searcher s;
    // c is entered first; before b is entered, b disappears.
    s.environment.onEvents = [&](int runs) {
        // The second call of processEvents removes b, after c has been entered and before b is.
        if (runs == 2) QDir(QFile::decodeName(t.path("b"))).removeRecursively();
    };
    s.run(t.root());
    EXPECT_EQ(s.keys(t.root()), QStringList({"c/c.exe(0)", "a/a.exe(0)", "top.exe(0)"}));
}

// The dangling link matches *.exe but cannot be read, so it yields no icon and the walk carries on
// to b.exe.
TEST(SeekraLinuxTree, AFileThatCannotBeReadIsPassedBy) {
    Tree t;
    t.file("a.exe", 1);
    t.file("b.exe", 1);
    QFile::remove(QFile::decodeName(t.path("a.exe")));
    ASSERT_EQ(symlink("missing", t.path("a.exe").constData()), 0); // dangling
    Searcher s;
    s.run(t.root());
    EXPECT_EQ(s.keys(t.root()), QStringList({"b.exe(0)"}));
}

// 5000 files are made, half of them .exe, to be listed with "*.EXE". The 2500 matches ignore case,
// and the list must be sorted by case-insensitive comparison of the names read as UTF-8.
TEST(SeekraLinuxTree, AFolderOfThousandsOfFilesIsReadWithPulsesForTheWindow) {
    Tree t;
    for (int i = 0; i < 5000; ++i)
        t.file("F" + QByteArray::number(i) + (i % 2 ? ".exe" : ".txt"), 0);
    int pulses = 0;
    const auto patterns = seekra::FilePatterns::parse("*.EXE");
    const std::vector<QByteArray> names =
        seekra::ListMatchingFiles(t.root(), *patterns, [&] { ++pulses; });
    ASSERT_EQ(names.size(), 2500u);
    EXPECT_EQ(pulses, 2 + 2 + 1); // 5,002 entries read, two sorted runs, one merge
    EXPECT_TRUE(
        std::is_sorted(names.begin(), names.end(), [](const QByteArray& a, const QByteArray& b) {
            return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) < 0;
        }));
}

} // namespace
