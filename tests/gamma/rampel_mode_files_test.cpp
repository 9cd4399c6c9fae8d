// Saved modes: the file layout, what the reader refuses, the folder listing, overwriting a name
// in other letters, and files that are not files.

#include "gamma/mode_files.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace rampel;
using platform::GammaRamp;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one instead of failing the test here.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT only returns from this helper on failure; the calling test carries on, so a failed
// write shows up later as a wrong listing or load.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Joins the test data folder, given as a string literal by the VANTOREL_TEST_DATA macro, with a
// file name under its gamma subfolder.
QString dataFile(const char* name) {
    return QStringLiteral(VANTOREL_TEST_DATA "/gamma/") + QLatin1String(name);
}

// Neutral level i holds i*256, written as a signed 16-bit number: level 127 is 32512, level 128
// (32768) wraps to -32768, and level 255 (65280) becomes 65280-65536 = -256, with red, green and
// blue on each line.
TEST(ModeFile, NeutralRampIsWrittenLineByLine) {
    const QByteArray text = formatModeFile(platform::neutralRamp());
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 257); // 256 lines, each ended by CR LF
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines[0], "0,0,0\r");
    EXPECT_EQ(lines[1], "256,256,256\r");
    EXPECT_EQ(lines[127], "32512,32512,32512\r");
    EXPECT_EQ(lines[128], "-32768,-32768,-32768\r");
    EXPECT_EQ(lines[255], "-256,-256,-256\r");
    // The whole file equals the one kept with the tests.
    EXPECT_EQ(text, readAll(dataFile("neutral.GMM")));
}

TEST(ModeFile, ReadsWhatItWritesAndTheNumbersInOrder) {
    GammaRamp ramp{};
    // k*85+7 peaks at 767*85+7 = 65202, so the cast never wraps, and every entry differs, so a
    // channel or level read into the wrong place would show.
    for (size_t k = 0; k < ramp.size(); ++k)
        ramp[k] = std::uint16_t(k * 85 + 7);
    EXPECT_EQ(parseModeFile(formatModeFile(ramp)), ramp);

    // Commas and line ends both separate: one number a line reads the same.
    QByteArray oneALine;
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c)
            oneALine += QByteArray::number(i * 256 + c - (i >= 128 ? 65536 : 0)) + "\n";
    const std::optional<GammaRamp> read = parseModeFile(oneALine);
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)[0], 0);
    EXPECT_EQ((*read)[256 + 0], 1);       // green of level 0
    EXPECT_EQ((*read)[512 + 255], 65282); // blue of level 255
}

TEST(ModeFile, FractionsRoundHalfToEven) {
    QByteArray text = formatModeFile(platform::neutralRamp());
    // The first five bytes are "0,0,0", so level 0 becomes red 2.5, green 3.5 and blue -0.5, which
    // round to 2, 4 and 0.
    text.replace(0, 5, "2.5,3.5,-0.5");
    const std::optional<GammaRamp> read = parseModeFile(text);
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)[0], 2);
    EXPECT_EQ((*read)[256], 4);
    EXPECT_EQ((*read)[512], 0);
}

// One input the parser must refuse; name becomes the test's parameter name through the lambda at
// instantiation.
struct Refused {
    const char* name;
    QByteArray text;
};

class RefusedModeFile : public testing::TestWithParam<Refused> {};

TEST_P(RefusedModeFile, GivesNothing) {
    EXPECT_FALSE(parseModeFile(GetParam().text));
}

QByteArray neutralWith(const QByteArray& from, const QByteArray& to) {
    QByteArray text = formatModeFile(platform::neutralRamp());
    // Replaces only the first match; "256,256,256" is level 1, so the edit lands on the second
    // line.
    text.replace(text.indexOf(from), from.size(), to);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Bad, RefusedModeFile,
    testing::Values(Refused{"Lines255", formatModeFile(platform::neutralRamp()).chopped(15)},
                    Refused{"Letters", neutralWith("256,256,256", "256,abc,256")},
                    Refused{"Value65535", neutralWith("256,256,256", "65535,256,256")},
                    Refused{"Below16Bits", neutralWith("256,256,256", "-32769,256,256")},
                    Refused{"Huge",
                            neutralWith("256,256,256", "1" + QByteArray(400, '0') + ",0,0")},
                    Refused{"EmptyField", neutralWith("256,256,256", "256,,256")},
                    Refused{"TooFewNumbers", neutralWith("256,256,256", "256,256")},
                    Refused{"Empty", QByteArray()},
                    Refused{"Junk", QByteArray(300, '\n') + QByteArray(1000, '\xff')}),
    [](const auto& info) { return std::string(info.param.name); });

// Only regular files ending in .gmm in any case are kept: "notes.txt", a bare "GMM", "zeta.GMMX"
// and the folder "folder.GMM" are not, and the sort ignores case so "Alpha" comes before "beta".
TEST(ModeFolder, ListsGmmInAnyCaseSortedIgnoringCase) {
    QTemporaryDir dir;
    const QByteArray neutral = formatModeFile(platform::neutralRamp());
    for (const char* name : {"beta.GMM", "Alpha.gmm", "gamma.Gmm", "notes.txt", "GMM", "zeta.GMMX"})
        writeAll(dir.filePath(QLatin1String(name)), neutral);
    QDir(dir.path()).mkdir(QStringLiteral("folder.GMM"));
    const ModeFolder folder(dir.path());
    EXPECT_EQ(folder.files(), QStringList({"Alpha.gmm", "beta.GMM", "gamma.Gmm"}));
    EXPECT_EQ(folder.names(), QStringList({"Alpha", "beta", "gamma"}));
}

TEST(ModeFolder, SavesLoadsAndDeletes) {
    QTemporaryDir dir;
    const ModeFolder folder(dir.path());
    GammaRamp ramp = platform::neutralRamp();
    ramp[3] = 60000;
    // save takes a bare name and adds ".GMM"; load and remove take the file name with its suffix,
    // and load gives nothing once the file is gone.
    ASSERT_TRUE(folder.save(QStringLiteral("暗房"), ramp));
    EXPECT_EQ(folder.files(), QStringList({"暗房.GMM"}));
    EXPECT_EQ(folder.load(QStringLiteral("暗房.GMM")), ramp);
    EXPECT_TRUE(folder.remove(QStringLiteral("暗房.GMM")));
    EXPECT_TRUE(folder.files().isEmpty());
    EXPECT_FALSE(folder.load(QStringLiteral("暗房.GMM")));
}

TEST(ModeFolder, ANameInOtherLettersReplacesTheOldFile) {
    QTemporaryDir dir;
    const ModeFolder folder(dir.path());
    ASSERT_TRUE(folder.save(QStringLiteral("night"), platform::neutralRamp()));
    GammaRamp dark{};
    // The second save matches "night.GMM" ignoring case, so one file is left, in the new letters.
    ASSERT_TRUE(folder.save(QStringLiteral("NIGHT"), dark));
    EXPECT_EQ(folder.files(), QStringList({"NIGHT.GMM"}));
    EXPECT_EQ(folder.load(QStringLiteral("NIGHT.GMM")), dark);
}

// The disk filling up halfway through a mode file: the old mode, under the same name or the same
// name in other letters, stays whole and is not removed, and nothing else is left in the folder.
TEST(ModeFolder, ASaveFailingMidwayKeepsTheOldMode) {
    for (const QString& name : {QStringLiteral("night"), QStringLiteral("NIGHT")}) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        const ModeFolder folder(dir.path());
        GammaRamp old = platform::neutralRamp();
        old[7] = 12345;
        ASSERT_TRUE(folder.save(QStringLiteral("night"), old));
        const QByteArray oldBytes = readAll(dir.filePath(QStringLiteral("night.GMM")));
        ASSERT_GT(oldBytes.size(), 1024);
        bool saved = true;
        {
            // Every save here is over 1024 bytes (checked above), so this limit makes it fail
            // partway; leaving the scope lifts the limit before the checks.
            const testsupport::FileSizeLimit limit(1024);
            ASSERT_TRUE(limit.active());
            saved = folder.save(name, GammaRamp{});
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(readAll(dir.filePath(QStringLiteral("night.GMM"))), oldBytes);
        // Hidden entries are listed too, so a leftover temporary file from the failed save would
        // show.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("night.GMM")});
    }
}

TEST(ModeFolder, InvalidNamesWriteNothing) {
    QTemporaryDir dir;
    const ModeFolder folder(dir.path());
    // An empty name, a slash, a parent path, an embedded NUL and 247 letters are each refused.
    for (const QString& name :
         {QString(), QStringLiteral("a/b"), QStringLiteral("../up"),
          QStringLiteral("nul") + QChar(0) + QStringLiteral("x"), QString(247, QLatin1Char('n'))})
        EXPECT_FALSE(folder.save(name, platform::neutralRamp())) << name.size();
    // 246 letters is the longest name accepted.
    EXPECT_TRUE(folder.save(QString(246, QLatin1Char('n')), platform::neutralRamp()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    // Checks that "../up" put nothing outside the folder.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("../up.GMM"))));
}

TEST(ModeFolder, RefusesFilesThatAreTooLongOrNotRegular) {
    QTemporaryDir dir;
    const ModeFolder folder(dir.path());
    // A valid file followed by 10 MB of junk: beyond the cap.
    writeAll(dir.filePath(QStringLiteral("big.GMM")),
             formatModeFile(platform::neutralRamp()) + QByteArray(10 * 1024 * 1024, 'x'));
    EXPECT_FALSE(folder.load(QStringLiteral("big.GMM")));
    // A FIFO would block a reader for ever.
    const QString fifo = dir.filePath(QStringLiteral("pipe.GMM"));
    // The FIFO carries the .GMM suffix, so only a check on the file type keeps it from being
    // loaded or listed.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(folder.load(QStringLiteral("pipe.GMM")));
    EXPECT_FALSE(folder.files().contains(QStringLiteral("pipe.GMM")));
    EXPECT_FALSE(folder.load(QStringLiteral("missing.GMM")));
    // A full path to a valid file elsewhere is refused: load only takes names inside the folder.
    EXPECT_FALSE(folder.load(dataFile("neutral.GMM"))); // a path, not a name in the folder
    // The refused 65535 file kept with the tests.
    QFile::copy(dataFile("value65535.GMM"), dir.filePath(QStringLiteral("v.GMM")));
    EXPECT_FALSE(folder.load(QStringLiteral("v.GMM")));
}

} // namespace
