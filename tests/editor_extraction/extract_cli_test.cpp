// lumisk-cli extract: counts, single icons written as the editor's commands write them, whole
// batches with their names, and the exit codes.

#include "editor/cli/cli.h"
#include "editor/files/ico_reader.h"
#include "platform_icons/icon_builder.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace icontest;

namespace {

const QString Data = QStringLiteral(ICON_TEST_DATA);

struct Outcome {
    int status;
    QString out;
    QString err;
};

// Every call here runs the extract subcommand, so tests pass only its own arguments; both streams
// are flushed before the strings are returned, because a QTextStream may hold text in its buffer
// until then.
Outcome run(const QStringList& arguments) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status =
        lumisk::cli::Run(QStringList{QStringLiteral("extract")} + arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// An output that cannot be opened reads as an empty array, so comparing it with a real file fails
// instead of stopping the test.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExtractCli : public ::testing::Test {
protected:
    // Builds four inputs in the temporary folder: a library of three icon groups, an animated
    // cursor, a library with no resources, and a file that is no program at all.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Resources r;
        // The three icons differ in size and depth (32 at 4 bits, 48 at 24, 16 at 8) and in
        // colour, so the single-icon test can tell by colour which one it got and can see each one
        // turned into the same 32-pixel, 4-bit form.
        r.icons = {{1, solid(32, 32, 4, 0x0000FF)},
                   {2, solid(48, 48, 24, 0x00FF00)},
                   {3, solid(16, 16, 8, 0xFF0000)}};
        // Only the first group has a name; the single-icon test expects indices 0, 1 and 2 to give
        // the colours of icons 1, 2 and 3, so the index follows the order in which the groups are
        // listed.
        r.groups = {Group{QStringLiteral("APP"), 0, {{1}}}, Group{{}, 2, {{2}}},
                    Group{{}, 3, {{3}}}};
        library = write(QStringLiteral("lib.dll"), peFile(r, false));
        // Two frames are played over three steps in the order 1, 0, 1, so counting gives 3 and
        // step 0 shows the second frame.
        Cursor cursor{
            {icoFile({solid(32, 32, 4, 0x0000FF)}), icoFile({solid(32, 32, 4, 0x00FF00)})},
            3,
            {1, 0, 1},
            true};
        cursor_ = write(QStringLiteral("spin.ani"), aniFile(cursor));
        empty = write(QStringLiteral("plain.dll"), peFile(Resources{}, true));
        // Giving text content an .exe name makes the refusal come from what the file holds, not
        // from its name.
        junk = write(QStringLiteral("junk.exe"), QByteArray("not a program at all"));
    }
    // Returns the absolute path written; it uses EXPECT rather than ASSERT because googletest's
    // fatal assertions can only be used in functions returning void.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
    // Both variables point into the temporary folder for the fixture's lifetime; since they are
    // declared after dir, they are built after it and put back before it is removed.
    testsupport::ScopedEnv home{"HOME", dir.path().toUtf8()};
    testsupport::ScopedEnv wine{"WINEPREFIX", dir.path().toUtf8()};
    QString library, cursor_, empty, junk;
};

TEST_F(ExtractCli, CountsOneFileAsANumberAndSeveralAsLines) {
    // One file prints the bare count; the cursor counts its steps, 3, not its two frames.
    EXPECT_EQ(run({QStringLiteral("--count"), library}).out, QStringLiteral("3\n"));
    EXPECT_EQ(run({QStringLiteral("--count"), cursor_}).out, QStringLiteral("3\n"));
    const Outcome several = run({QStringLiteral("--count"), library, empty, cursor_});
    EXPECT_EQ(several.status, 0);
    // Several files print count, tab and path per line in argument order; a library with no icons
    // counts 0 and is no failure.
    EXPECT_EQ(several.out, QStringLiteral("3\t%1\n0\t%2\n3\t%3\n").arg(library, empty, cursor_));
    // A refused file counts 0, says why, and the others are still counted.
    const Outcome refused = run({QStringLiteral("--count"), junk, library});
    // Status 1 marks the refusal even though the other file was still counted.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, QStringLiteral("0\t%1\n3\t%2\n").arg(junk, library));
    EXPECT_TRUE(refused.err.startsWith(junk + QStringLiteral(": "))) << refused.err.toStdString();
}

// Whatever the source size and depth, each extracted icon is written 32 pixels wide at 4 bits; the
// colour at (5, 5) tells which icon or step came out, and cursor index 0 gives the second frame's
// colour because the step order starts at frame 1.
TEST_F(ExtractCli, OneIconIsA32PixelIconFileOfTheSmallestDepth) {
    struct Case {
        QString file;
        int index;
        platform::Colour colour;
        int bitCount;
    } cases[] = {{library, 0, 0x0000FF, 4},
                 {library, 1, 0x00FF00, 4},
                 {library, 2, 0xFF0000, 4},
                 {cursor_, 0, 0x00FF00, 4},
                 {cursor_, 1, 0x0000FF, 4}};
    for (const Case& c : cases) {
        // Each case writes over the same file, so only what this run wrote is read back.
        const QString out = dir.filePath(QStringLiteral("one.ico"));
        const Outcome o = run({c.file, QStringLiteral("--index"), QString::number(c.index), out});
        ASSERT_EQ(o.status, 0) << o.err.toStdString();
        const QByteArray bytes = readFile(out);
        // Image 0 is the first entry of the written icon directory; DecodeImage then yields its
        // colour plane for the pixel check.
        const auto info = lumisk::icofile::ReadImageInfo(bytes, 0);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->width, 32);
        EXPECT_EQ(info->bitCount, c.bitCount);
        const auto planes = lumisk::icofile::DecodeImage(bytes, *info);
        ASSERT_TRUE(planes);
        EXPECT_EQ(platform::fromQRgb(planes->colour.pixel(5, 5)), c.colour) << c.index;
    }
}

TEST_F(ExtractCli, AllWritesEveryIconNamedByFileAndIndexTheSameAsOneByOne) {
    const QString outdir = dir.filePath(QStringLiteral("out"));
    // The same library under a second folder: same name, so the later one is marked ~2.
    QDir(dir.path()).mkdir(QStringLiteral("again"));
    const QString twin = dir.filePath(QStringLiteral("again/lib.dll"));
    ASSERT_TRUE(QFile::copy(library, twin));
    // library comes before twin in the arguments, so twin is the later one and gets the ~2 mark.
    const Outcome o = run({QStringLiteral("--all"), outdir, library, cursor_, junk, empty, twin});
    EXPECT_EQ(o.status, 1); // junk.exe was refused
    EXPECT_TRUE(o.err.contains(junk));
    QStringList names = QDir(outdir).entryList(QDir::Files, QDir::Name);
    // The list is sorted by name, and '-' sorts before '~', so the three lib.dll-N files come
    // before the lib.dll~2-N ones.
    EXPECT_EQ(names, (QStringList{"lib.dll-0.ico", "lib.dll-1.ico", "lib.dll-2.ico",
                                  "lib.dll~2-0.ico", "lib.dll~2-1.ico", "lib.dll~2-2.ico",
                                  "spin.ani-0.ico", "spin.ani-1.ico", "spin.ani-2.ico"}));
    // One sample per source kind is extracted singly and must match the batch file byte for byte.
    for (const auto& [file, index, name] : std::vector<std::tuple<QString, int, QString>>{
             {library, 1, "lib.dll-1.ico"}, {cursor_, 2, "spin.ani-2.ico"}}) {
        const QString one = dir.filePath(QStringLiteral("one.ico"));
        ASSERT_EQ(run({file, QStringLiteral("--index"), QString::number(index), one}).status, 0);
        EXPECT_EQ(readFile(one), readFile(outdir + u'/' + name)) << name.toStdString();
    }
    // Nothing half-written is left behind.
    EXPECT_TRUE(QDir(outdir).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
}

TEST_F(ExtractCli, ReadableFileWithoutIconsIsNoError) {
    const Outcome count = run({QStringLiteral("--count"), empty});
    EXPECT_EQ(count.status, 0);
    EXPECT_EQ(count.out, QStringLiteral("0\n"));
    // A readable file with nothing to extract ends with status 0 and writes no message, for --all
    // as for --count.
    const Outcome all = run({QStringLiteral("--all"), dir.filePath(QStringLiteral("o")), empty});
    EXPECT_EQ(all.status, 0);
    EXPECT_TRUE(all.err.isEmpty());
}

TEST_F(ExtractCli, WrongUsageExitsTwoAndRefusalsOne) {
    const QString out = dir.filePath(QStringLiteral("x.ico"));
    // In order: no arguments, --count or --all without files, --index without a value, a negative
    // index, an index that is no number, index 3 past the library's last (0 to 2), and an output
    // that is not .ico; each is a usage error with status 2.
    const QStringList usage[] = {{},
                                 {QStringLiteral("--count")},
                                 {QStringLiteral("--all"), dir.path()},
                                 {library, QStringLiteral("--index")},
                                 {library, QStringLiteral("--index"), QStringLiteral("-1"), out},
                                 {library, QStringLiteral("--index"), QStringLiteral("x"), out},
                                 {library, QStringLiteral("--index"), QStringLiteral("3"), out},
                                 {library, QStringLiteral("--index"), QStringLiteral("0"),
                                  dir.filePath(QStringLiteral("x.png"))}};
    for (const QStringList& arguments : usage)
        EXPECT_EQ(run(arguments).status, 2) << arguments.join(u' ').toStdString();
    // A well-formed request on a file that is refused gives status 1, and no output file is left
    // at the given path.
    EXPECT_EQ(run({junk, QStringLiteral("--index"), QStringLiteral("0"), out}).status, 1);
    EXPECT_FALSE(QFile::exists(out));
    // --help is no error.
    EXPECT_EQ(run({QStringLiteral("--help")}).status, 0);
}

} // namespace
