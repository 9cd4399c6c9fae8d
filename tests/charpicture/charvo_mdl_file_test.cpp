// .mdl files through real files: the round trip byte for byte, a file made elsewhere, and hostile
// input (huge counts, junk, 10 MB, lost characters, things that are not regular files).

#include "charpicture/grid_text.h"
#include "charpicture/mdl_file.h"
#include "charvo_test_support.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace charvo;
using namespace charvotest;

namespace {

// Uses ASSERT inside a void helper. A failed open or short write therefore fails the test but
// returns only from this helper, so the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Uses EXPECT because an ASSERT cannot return a value. If the open fails, readAll gives an empty
// array, so the caller's comparison fails as well.
QByteArray readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The bytes on disk must equal MdlBytes(grid), so WriteMdlFile writes exactly the in-memory
// encoding. Reading the file back must then restore every cell.
TEST(MdlFile, RoundTripThroughARealFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.mdl");
    DepthGrid grid = randomGrid(5);
    // Eight black cells make two packed characters of value 65 + 80 = 145 (0x91). The file
    // therefore begins with the count "02", zero-padded like every writer's first run, followed by
    // that byte.
    draw(grid, 0, 0, {"########"}); // two all-black groups: byte 145
    ASSERT_TRUE(WriteMdlFile(path, grid));
    const QByteArray bytes = readFile(path);
    EXPECT_EQ(bytes, MdlBytes(grid));
    EXPECT_TRUE(bytes.startsWith(QByteArray("02\x91", 3))) << bytes.left(8).toHex().toStdString();
    DepthGrid back;
    ASSERT_TRUE(ReadMdlFile(path, back));
    EXPECT_EQ(back, grid);

    // Writing a white grid over the same path must replace the longer random contents entirely,
    // not append to them.
    DepthGrid white;
    ASSERT_TRUE(WriteMdlFile(path, white));
    EXPECT_EQ(readFile(path), "0600A");
}

TEST(MdlFile, ReadsAFileMadeElsewhere) {
    DepthGrid grid = randomGrid(6);
    ASSERT_TRUE(ReadMdlFile(QStringLiteral(CHARVO_TEST_DATA "/bands.mdl"), grid));
    for (int i = 0; i < CellCount; ++i) {
        // Worked values: i = 799 gives 0, i = 800 gives 2, i = 1600 gives 2 and i = 1601 gives 0.
        const int expected = i < 800 ? 0 : (i < 1600 ? 2 : (i % 4 == 0 ? 2 : 0));
        ASSERT_EQ(grid.depth(i), expected) << i;
    }
}

struct HostileCase {
    const char* name;
    QByteArray bytes;
    // Cell i of the grid read from it.
    int (*expected)(int i);
};

// Each "0A" is a run of zero A's. Appending pairs to an even size stops at exactly 10 MiB. The
// trailing "600w" would paint every fourth cell black if the reader ever reached it.
QByteArray longFile() {
    // 10 MB whose first 64 KiB expand to nothing: what follows must not count.
    QByteArray bytes;
    while (bytes.size() < 10 * 1024 * 1024)
        bytes += "0A";
    return bytes + "600w";
}

// Gives 64 KiB of bytes from seed 99, so every run sees the same junk, with any byte value from 0
// to 255 possible.
QByteArray junk() {
    SeededRandom random(99);
    QByteArray bytes(1 << 16, '\0');
    for (char& b : bytes)
        b = char(RandomBelow(random, 256));
    return bytes;
}

TEST(MdlFile, HostileFilesDecodeIntoABoundedGrid) {
    // "count past 64 bits" must not wrap into a small count; its B run still fills the grid. In
    // "lost characters", each "?" stands for four white cells, so the second w lands on cell 12.
    const HostileCase cases[] = {
        {"huge count", "99999999999w", [](int i) { return i % 4 == 0 ? 2 : 0; }},
        {"count past 64 bits", "0184467440737095516170B", [](int i) { return i % 4 == 3 ? 1 : 0; }},
        {"lost characters", "1w1?1?1w", [](int i) { return i == 0 || i == 12 ? 2 : 0; }},
        {"only question marks", "0600?", [](int) { return 0; }},
        {"empty", "", [](int) { return 0; }},
        {"digits only", "12345678901234567890", [](int) { return 0; }},
        {"10 MB", longFile(), [](int) { return 0; }},
        {"10 MB of one count", QByteArray(10 * 1024 * 1024, '9'), [](int) { return 0; }},
    };
    QTemporaryDir dir;
    for (const HostileCase& c : cases) {
        const QString path = dir.filePath("hostile.mdl");
        writeFile(path, c.bytes);
        // Each case starts from a random grid, so a cell the reader left alone would show a stale
        // depth instead of the expected one.
        DepthGrid grid = randomGrid(8);
        ASSERT_TRUE(ReadMdlFile(path, grid)) << c.name;
        for (int i = 0; i < CellCount; ++i)
            ASSERT_EQ(grid.depth(i), c.expected(i)) << c.name << " cell " << i;
    }
}

// The file must read as the grid that RunLengthDecode and ApplyGridText build from the same bytes
// taken as Latin-1, one character per byte. The two grids start differently, so they agree only if
// both paths set every cell.
TEST(MdlFile, JunkGivesAGridOfDepthsTheJunkSpells) {
    QTemporaryDir dir;
    const QString path = dir.filePath("junk.mdl");
    const QByteArray bytes = junk();
    writeFile(path, bytes);
    DepthGrid grid;
    ASSERT_TRUE(ReadMdlFile(path, grid));
    DepthGrid expected = randomGrid(4);
    ApplyGridText(expected, RunLengthDecode(QString::fromLatin1(bytes)));
    EXPECT_EQ(grid, expected);
}

// A fifo, a directory, a missing name, /dev/zero and an empty path must each fail FileExists and
// ReadMdlFile. The grid must stay exactly as before.
TEST(MdlFile, WhatIsNoRegularFileCountsAsMissing) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.mdl");
    // A fifo with no writer would block a reader, and /dev/zero never ends, so rejecting them
    // before reading matters.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("folder.mdl");
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& path :
         {fifo, folder, dir.filePath("missing.mdl"), QString("/dev/zero"), QString()}) {
        const DepthGrid before = randomGrid(9);
        DepthGrid grid = before;
        EXPECT_FALSE(FileExists(path)) << path.toStdString();
        EXPECT_FALSE(ReadMdlFile(path, grid)) << path.toStdString();
        EXPECT_EQ(grid, before) << path.toStdString();
    }
}

// A write that fails half-way (the file-size limit stands in for a full disk) keeps the old file.
TEST(MdlFile, AFailedWriteLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.mdl");
    writeFile(path, "0600A");
    bool written = true;
    {
        const testsupport::FileSizeLimit limit(4);
        ASSERT_TRUE(limit.active());
        written = WriteMdlFile(path, randomGrid(11));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(path), "0600A");
    // The listing includes hidden entries, so the failed write must leave no side file in the
    // folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"keep.mdl"});
}

} // namespace
