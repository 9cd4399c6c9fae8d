// The lumisk-cli program itself: it starts without the GUI libraries, counts icons on its own
// and names the commands module it cannot find instead of failing silently.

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

} // namespace

TEST(LumiskCliProgram, StartsWithoutTheGuiLibraries) {
    const Outcome needed = run(QStringLiteral("readelf"), {"-d", Program});
    ASSERT_EQ(needed.status, 0) << needed.err.toStdString();
    EXPECT_TRUE(needed.out.contains("libQt6Core.so")) << needed.out.toStdString();
    EXPECT_FALSE(needed.out.contains("libQt6Gui.so")) << needed.out.toStdString();
}

TEST(LumiskCliProgram, AloneItStillCountsAndNamesTheMissingModule) {
    QTemporaryDir alone;
    const QString copy = alone.filePath("lumisk-cli");
    ASSERT_TRUE(QFile::copy(Program, copy));
    const QString library = testsupport::testDataPath("icons/pe32-groups.dll");
    const Outcome count = run(copy, {"extract", "--count", library});
    EXPECT_EQ(count.status, 0) << count.err.toStdString();
    EXPECT_EQ(count.out, run(Program, {"extract", "--count", library}).out);
    EXPECT_FALSE(count.out.isEmpty());

    const Outcome help = run(copy, {"--help"});
    EXPECT_EQ(help.status, 1);
    EXPECT_TRUE(help.err.startsWith("lumisk-cli: cannot load its commands:"))
        << help.err.toStdString();
    EXPECT_TRUE(help.err.contains("lumisk-cli-commands.so")) << help.err.toStdString();
}
