// Keys, paths, captions and the pattern check.

#include "iconsearch/drive_list.h"
#include "iconsearch/file_patterns.h"
#include "iconsearch/search_keys.h"

#include <gtest/gtest.h>

namespace {

// The root "/" and folders that already end in a slash are left unchanged.
TEST(SeekraKeys, AFolderGetsASlashUnlessItEndsInOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/"}, {"/ab", "/ab/"}, {"/home/u/", "/home/u/"}};
    for (const auto& [folder, joined] : cases)
        EXPECT_EQ(seekra::JoinFolder(folder), QByteArray(joined)) << folder;
}

// The path is cut at the last '(', so "a(b)" keeps its own bracket. The name is the text after the
// last '/', index included. A key with no bracket gives both empty, and one with no slash gives an
// empty name.
TEST(SeekraKeys, PathAndNameComeFromTheLastBracketAndSlash) {
    struct Case {
        QString key, path, name;
    };
    const Case cases[] = {
        {"/usr/lib/a(b).exe(12)", "/usr/lib/a(b).exe", "a(b).exe(12)"},
        {"/x.dll(0)", "/x.dll", "x.dll(0)"},
        {"nobracket", "", ""},
        {"plain(3)", "plain", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seekra::FPathFromKey(c.key), c.path) << c.key.toStdString();
        EXPECT_EQ(seekra::FNameFromPath(c.key), c.name) << c.key.toStdString();
    }
    EXPECT_EQ(seekra::ImageKey("/a/b.exe", 7), QStringLiteral("/a/b.exe(7)"));
}

// True gives the list number, while false gives the file name with the icon index from the key.
TEST(SeekraKeys, CaptionsAreNumberedOrTheFileNameWithItsIndex) {
    EXPECT_EQ(seekra::CaptionText(3, true, "/a/b.exe(0)"), QStringLiteral("Icon 3"));
    EXPECT_EQ(seekra::CaptionText(3, false, "/a/b.exe(0)"), QStringLiteral("b.exe(0)"));
}

// Empty text, separators only, blanks, a slash or a tab are refused. Matching covers the whole
// name and ignores case, '?' stands for exactly one character, and repeated '*' still matches.
TEST(SeekraKeys, PatternsThatAreNoPatternAreRefused) {
    for (const char* bad : {"", ";;", " ; ", "a/b.exe", "*.exe;x\ty"})
        EXPECT_FALSE(seekra::FilePatterns::parse(QString::fromUtf8(bad))) << bad;
    const auto patterns = seekra::FilePatterns::parse(QStringLiteral("*.EXE;图标?.ico"));
    ASSERT_TRUE(patterns);
    EXPECT_TRUE(patterns->matches("setup.exe"));
    EXPECT_TRUE(patterns->matches("图标1.ICO"));
    EXPECT_FALSE(patterns->matches("图标12.ico"));
    EXPECT_FALSE(patterns->matches("setup.exe.bak"));
    EXPECT_TRUE(seekra::FilePatterns::parse("**a*b*")->matches("xxaxxbxx"));
    EXPECT_FALSE(seekra::FilePatterns::parse("**a*b*c")->matches("xxaxxbxx"));
}

// The list must start at "/", hold no duplicates, and contain nothing equal to or under /proc,
// /sys or /dev.
TEST(SeekraKeys, TheDriveListIsTheRootThenVolumesWithoutTheKernelTrees) {
    const QStringList drives = seekra::DriveList();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), QStringLiteral("/"));
    QStringList unique = drives;
    EXPECT_EQ(unique.removeDuplicates(), 0);
    for (const QString& drive : drives)
        for (const char* kernel : {"/proc", "/sys", "/dev"})
            EXPECT_FALSE(drive == kernel || drive.startsWith(QLatin1String(kernel) + '/'))
                << drive.toStdString();
}

} // namespace
