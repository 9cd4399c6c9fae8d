// Where the programs find the data they ship: beside themselves (the build tree) first, then an
// install tree's share/vantorel beside their bin/.

#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path) {
    // Parent folders are created first. A failed open stops only this helper, and the calling test
    // goes on.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// The file is found beside the program first and in share/vantorel second. With neither present,
// the bin path is still returned. The folder lookup gives share/vantorel only in the cases that
// created it.
TEST(SuiteData, BesideTheProgramFirstThenTheInstallTreesShare) {
    struct Case {
        bool beside;
        bool shared;
        const char* expected; // relative to the prefix
    };
    const Case cases[] = {
        {true, false, "bin/english.leg"},
        {false, true, "share/vantorel/english.leg"},
        {true, true, "bin/english.leg"},
        {false, false, "bin/english.leg"}, // where it was expected, for the message
    };
    for (const Case& c : cases) {
        QTemporaryDir prefix;
        QDir().mkpath(prefix.filePath("bin"));
        if (c.beside) touch(prefix.filePath("bin/english.leg"));
        if (c.shared) touch(prefix.filePath("share/vantorel/english.leg"));
        // Makes the lookups treat prefix/bin as the program's folder for this iteration.
        platform::ScopedApplicationFolder folder(prefix.filePath("bin"));
        EXPECT_EQ(platform::suiteDataFile("english.leg"), prefix.filePath(c.expected))
            << c.beside << c.shared;
        EXPECT_EQ(platform::suiteDataFolder(),
                  c.shared ? prefix.filePath("share/vantorel") : prefix.filePath("bin"));
    }
}

// A folder is found in the share tree like a file. A name found nowhere resolves to the bin
// folder, never to a system path.
TEST(SuiteData, FindsFoldersAndNeverLeavesTheTreeForAnAbsentOne) {
    QTemporaryDir prefix;
    QDir().mkpath(prefix.filePath("bin"));
    QDir().mkpath(prefix.filePath("share/vantorel/glyphor-textures"));
    platform::ScopedApplicationFolder folder(prefix.filePath("bin"));
    EXPECT_EQ(platform::suiteDataFile("glyphor-textures"),
              prefix.filePath("share/vantorel/glyphor-textures"));
    EXPECT_EQ(platform::suiteDataFile("Shell32.dll"), prefix.filePath("bin/Shell32.dll"));
}

} // namespace
