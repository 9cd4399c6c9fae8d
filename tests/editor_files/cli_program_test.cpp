// The lumisk-cli program itself: it starts without Qt, converts plain PNGs on its own, counts
// icons with QtCore alone, and names a module it cannot find instead of failing silently.

#include "support/run_program.h"
#include "support/test_paths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

Outcome run(const QString& program, const QStringList& arguments) {
    const testsupport::Ran ran = testsupport::runProgram(program, arguments);
    return {ran.status, QString::fromUtf8(ran.out), QString::fromUtf8(ran.err)};
}

const QString Program = QStringLiteral(LUMISK_CLI_PROGRAM);
const QString CountModule = QStringLiteral(LUMISK_CLI_COUNT_MODULE);

} // namespace

TEST(LumiskCliProgram, StartsWithoutQt) {
    const Outcome needed = run(QStringLiteral("readelf"), {"-d", Program});
    ASSERT_EQ(needed.status, 0) << needed.err.toStdString();
    EXPECT_TRUE(needed.out.contains("(NEEDED)")) << needed.out.toStdString();
    EXPECT_FALSE(needed.out.contains("libQt6")) << needed.out.toStdString();
    const Outcome count = run(QStringLiteral("readelf"), {"-d", CountModule});
    EXPECT_TRUE(count.out.contains("libQt6Core.so")) << count.out.toStdString();
    EXPECT_FALSE(count.out.contains("libQt6Gui.so")) << count.out.toStdString();
}

// A copy of the program alone still converts a plain PNG to a new file, with the bytes the
// full program writes; with the count module beside it, it counts; what it cannot load it names.
TEST(LumiskCliProgram, WhatItDoesWithoutItsModules) {
    QTemporaryDir alone;
    const QString copy = alone.filePath("lumisk-cli");
    ASSERT_TRUE(QFile::copy(Program, copy));
    const QString png = testsupport::testDataPath("png-variants/rgba8.png");
    const Outcome convert = run(copy, {"convert", png, alone.filePath("alone.ico")});
    EXPECT_EQ(convert.status, 0) << convert.err.toStdString();
    QFile ours(alone.filePath("alone.ico"));
    ASSERT_TRUE(ours.open(QIODevice::ReadOnly));
    const QByteArray quickBytes = ours.readAll();
    ASSERT_EQ(run(Program, {"convert", "--to", "ico", "--out-dir", alone.path(), png}).status, 0);
    QFile full(alone.filePath("rgba8.ico"));
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    EXPECT_EQ(quickBytes, full.readAll());
    // Replacing a file is the full command's work.
    const Outcome replace = run(copy, {"convert", png, alone.filePath("alone.ico")});
    EXPECT_EQ(replace.status, 1);
    EXPECT_TRUE(replace.err.contains("lumisk-cli-commands.so")) << replace.err.toStdString();

    const QString library = testsupport::testDataPath("icons/pe32-groups.dll");
    const Outcome noCount = run(copy, {"extract", "--count", library});
    EXPECT_EQ(noCount.status, 1);
    EXPECT_TRUE(noCount.err.contains("lumisk-cli-count.so")) << noCount.err.toStdString();

    ASSERT_TRUE(QFile::copy(CountModule, alone.filePath("lumisk-cli-count.so")));
    const Outcome count = run(copy, {"extract", "--count", library});
    EXPECT_EQ(count.status, 0) << count.err.toStdString();
    EXPECT_EQ(count.out, run(Program, {"extract", "--count", library}).out);
    EXPECT_FALSE(count.out.isEmpty());

    // Help for the count is the full command's.
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"extract", "--count", library, "--help"}}) {
        const Outcome help = run(copy, arguments);
        EXPECT_EQ(help.status, 1);
        EXPECT_TRUE(help.err.startsWith("lumisk-cli: cannot load its commands:"))
            << help.err.toStdString();
        EXPECT_TRUE(help.err.contains("lumisk-cli-commands.so")) << help.err.toStdString();
    }
}
