// lumisk-cli's quick path (a plain PNG to a new file, without Qt) writes what the full convert
// command writes, byte for byte, and leaves every other picture, option and output to it.

#include "editor/cli/cli.h"
#include "editor/cli/quick_convert.h"
#include "support/file_size_limit.h"
#include "support/test_paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using lumisk::cli::QuickConvert;
using lumisk::cli::QuickOutcome;

namespace {

QuickOutcome quick(const QStringList& arguments) {
    std::vector<QByteArray> bytes{"lumisk-cli"};
    for (const QString& a : arguments)
        bytes.push_back(QFile::encodeName(a));
    std::vector<const char*> argv;
    for (const QByteArray& b : bytes)
        argv.push_back(b.constData());
    return QuickConvert(int(argv.size()), argv.data());
}

int fullCommand(const QStringList& arguments, QString* messages = nullptr) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = lumisk::cli::Run(arguments, outStream, errStream);
    errStream.flush();
    if (messages) *messages = err;
    return status;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString variant(const char* name) {
    return testsupport::testDataPath(QStringLiteral("png-variants/") + QLatin1String(name));
}

struct Case {
    const char* picture;
    bool quick; // whether the quick path takes it
};

// Every colour type and the bit depths below 16, the four colour classes, transparency by alpha
// and by a transparent entry or level, interlacing and chunks that leave the pixels be; then
// what only the full command may judge.
const Case Cases[] = {
    {"rgba8.png", true},
    {"rgb8.png", true},
    {"rgba-few-colours.png", true},
    {"rgb-standard16.png", true},
    {"gray1-mono.png", true},
    {"palette8-trns.png", true},
    {"palette4.png", true},
    {"palette1.png", true},
    {"gray8.png", true},
    {"gray-alpha8.png", true},
    {"gray8-trns.png", true},
    {"gray2.png", true},
    {"gray4-trns.png", true},
    {"rgb8-trns.png", true},
    {"rgba8-interlaced.png", true},
    {"rgba8-gamma-profile-text.png", true},
    {"rgba16.png", false},
    {"rgba8-24px.png", false},
    {"rgba8-32x16.png", false},
    {"rgba8-cut.png", false},
    {"rgba8-exif.png", false},
    {"palette1-second-plte.png", false},
    {"rgba8-bad-crc.png", false},
};

} // namespace

TEST(QuickConvert, WritesTheFullCommandsBytesOrLeavesThePicture) {
    QTemporaryDir dir;
    for (const Case& c : Cases) {
        for (const char* kind : {"ico", "cur", "bmp"}) {
            SCOPED_TRACE(std::string(c.picture) + " to " + kind);
            const QString quickOut = dir.filePath(QStringLiteral("quick.") + kind);
            const QString fullOut = dir.filePath(QStringLiteral("full.") + kind);
            QFile::remove(quickOut);
            QFile::remove(fullOut);
            const QuickOutcome outcome = quick({"convert", variant(c.picture), quickOut});
            EXPECT_EQ(outcome == QuickOutcome::Converted, c.quick);
            const int status = fullCommand({"convert", variant(c.picture), fullOut});
            if (outcome == QuickOutcome::Converted) {
                ASSERT_EQ(status, lumisk::cli::ExitOk);
                EXPECT_EQ(fileBytes(quickOut), fileBytes(fullOut));
            } else {
                EXPECT_FALSE(QFile::exists(quickOut)); // nothing half done for the full command
            }
        }
    }
}

TEST(QuickConvert, LeavesOptionsIconsExistingFilesAndOddNamesToTheFullCommand) {
    QTemporaryDir dir;
    const QString png = variant("rgba8.png");
    const QString existing = dir.filePath("existing.ico");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QFile::copy(png, dir.filePath("picture.ico"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.png")).constData(), 0600), 0);
    const struct {
        QStringList arguments;
        const char* why;
    } left[] = {
        {{"convert", png, dir.filePath("a.ico"), "--hotspot"}, "an option"},
        {{"convert", png, "--help"}, "help"},
        {{"convert", png, dir.filePath("a.png")}, "an output kind it does not write"},
        {{"convert", png, dir.filePath("a")}, "an output without a kind"},
        {{"convert", dir.filePath("picture.ico"), dir.filePath("b.ico")}, "an .ico input"},
        {{"convert", png, existing}, "an existing output, replaced by the synced writer"},
        {{"convert", png, dir.filePath("no-folder/a.ico")}, "a missing folder"},
        {{"convert", dir.filePath("missing.png"), dir.filePath("c.ico")}, "a missing input"},
        {{"convert", "/dev/zero", dir.filePath("d.ico")}, "a device"},
        {{"convert", dir.filePath("fifo.png"), dir.filePath("e.ico")}, "a FIFO, never waited on"},
        {{"info", png}, "another command"},
    };
    for (const auto& l : left) {
        SCOPED_TRACE(l.why);
        EXPECT_EQ(quick(l.arguments), QuickOutcome::LeftToFullCommand);
    }
    EXPECT_EQ(fileBytes(existing), "old");
    EXPECT_FALSE(QFile::exists(dir.filePath("a.ico")));
    EXPECT_FALSE(QFile::exists(dir.filePath("b.ico")));
}

TEST(QuickConvert, KindsAreCaseBlindAsTheFullCommandsAre) {
    QTemporaryDir dir;
    const QString png = variant("rgb8.png");
    ASSERT_EQ(quick({"convert", png, dir.filePath("UPPER.ICO")}), QuickOutcome::Converted);
    ASSERT_EQ(fullCommand({"convert", png, dir.filePath("lower.ico")}), lumisk::cli::ExitOk);
    EXPECT_EQ(fileBytes(dir.filePath("UPPER.ICO")), fileBytes(dir.filePath("lower.ico")));
}

// A write that fails midway (a full disk) names nothing and leaves the file to the full command,
// which then says why.
TEST(QuickConvert, AFailedWriteNamesNothing) {
    QTemporaryDir dir;
    const QString output = dir.filePath("a.ico");
    {
        const testsupport::FileSizeLimit limit(100);
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(quick({"convert", variant("rgba8.png"), output}),
                  QuickOutcome::LeftToFullCommand);
    }
    EXPECT_EQ(testsupport::folderEntries(dir.path()), QStringList());
}
