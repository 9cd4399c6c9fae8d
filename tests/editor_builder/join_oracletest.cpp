// The joined file as outside readers see it: icotool lists every image with its size and depth
// in slot order, and Pillow decodes the largest one to the pixels of its source.

#include "builder_data.h"
#include "editor/cli/cli.h"
#include "support/run_program.h"

#include <QTemporaryDir>

using buildertest::dataFile;

namespace {

QString runTool(const QString& program, const QStringList& arguments) {
    const testsupport::Ran ran = testsupport::runProgram(program, arguments);
    if (ran.status != 0) {
        ADD_FAILURE() << program.toStdString() << ": " << ran.err.toStdString();
        return {};
    }
    return QString::fromUtf8(ran.out);
}

} // namespace

TEST(JoinOracle, IcotoolAndPillowReadEveryImage) {
    QTemporaryDir dir;
    const QString output = dir.filePath("all.ico");
    QStringList inputs;
    for (const char* name :
         {"s16-b1.ico", "s32-b4.ico", "s48-b8.ico", "s16-b8.ico", "s32-b24.ico", "s48-b24.ico",
          "s48-b1.ico", "s16-b24.ico", "s32-b1.ico", "s48-b4.ico"})
        inputs << dataFile(name);
    QString out, err;
    QTextStream o(&out), e(&err);
    ASSERT_EQ(lumisk::cli::Run(QStringList{"join", output} + inputs, o, e), 0);

    const QStringList listed = runTool("icotool", {"-l", output}).split('\n', Qt::SkipEmptyParts);
    // Slots 11 down to 0; slots 3 (16 x 16, 16 colours) and 7 (32 x 32, 256 colours) are empty.
    const QStringList expected{
        "--width=48 --height=48 --bit-depth=24", "--width=32 --height=32 --bit-depth=24",
        "--width=16 --height=16 --bit-depth=24", "--width=48 --height=48 --bit-depth=8",
        "--width=16 --height=16 --bit-depth=8",  "--width=48 --height=48 --bit-depth=4",
        "--width=32 --height=32 --bit-depth=4",  "--width=48 --height=48 --bit-depth=1",
        "--width=32 --height=32 --bit-depth=1",  "--width=16 --height=16 --bit-depth=1"};
    ASSERT_EQ(listed.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(listed[i].contains(expected[i])) << listed[i].toStdString();

    // Pillow picks the largest image; it must equal the 48 x 48 true-colour source.
    const QString script =
        QStringLiteral("import sys\nfrom PIL import Image\n"
                       "a = Image.open(sys.argv[1]); a.size = (48, 48); a = a.convert('RGBA')\n"
                       "b = Image.open(sys.argv[2]).convert('RGBA')\n"
                       "print(a.size, list(a.getdata()) == list(b.getdata()))\n");
    EXPECT_EQ(
        runTool("/usr/bin/python3", {"-c", script, output, dataFile("s48-b24.ico")}).trimmed(),
        "(48, 48) True");
}
