// lumisk-cli convert --to KIND --out-dir DIR INPUT...: one run gives every file exactly what the
// single-file form gives it (bytes, or the refusal), names each refused file on standard error
// and still converts the others.

#include "editor/cli/cli.h"
#include "files_fixture.h"
#include "support/file_size_limit.h"

using namespace filetest;
using namespace lumisk;

namespace {

// Standard output is not kept; these tests look at the status, standard error and the files
// written.
struct Outcome {
    int status;
    QString err;
};

Outcome run(const QStringList& arguments) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = cli::Run(arguments, outStream, errStream);
    errStream.flush();
    return {status, err};
}

// Fixture files of a test data folder in name order, leaving out .md notes.
QStringList filesOf(const QString& folder) {
    QStringList files;
    const QDir dir(testsupport::testDataPath(folder));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (!name.endsWith(".md")) files << dir.filePath(name);
    return files;
}

// For each fixture folder and target kind, every input is first converted alone to count refusals;
// the batch run must then give status 1 exactly when some refusal happened, write a file exactly
// where the single form did and with the same bytes, and name each refused input on standard
// error.
TEST(LumiskCliBatch, EveryFileAsTheSingleFileFormWritesIt) {
    int converted = 0, refused = 0;
    for (const QString folder : {"fixtures/ico", "fixtures/cur"}) {
        const QStringList inputs = filesOf(folder);
        ASSERT_GE(inputs.size(), 5);
        for (const QString kind : {"ico", "cur", "bmp"}) {
            QTemporaryDir single, batch;
            int singleRefused = 0;
            for (const QString& input : inputs) {
                // completeBaseName drops only the last suffix, so the batch and single names
                // match.
                const QString name = QFileInfo(input).completeBaseName() + '.' + kind;
                singleRefused += run({"convert", input, single.filePath(name)}).status != 0;
            }
            const Outcome all =
                run(QStringList{"convert", "--to", kind, "--out-dir", batch.path()} + inputs);
            EXPECT_EQ(all.status, singleRefused > 0 ? 1 : 0) << all.err.toStdString();
            int written = 0;
            for (const QString& input : inputs) {
                const QString name = QFileInfo(input).completeBaseName() + '.' + kind;
                const bool done = QFileInfo::exists(single.filePath(name));
                EXPECT_EQ(QFileInfo::exists(batch.filePath(name)), done)
                    << kind.toStdString() << ' ' << name.toStdString();
                if (!done) {
                    EXPECT_TRUE(all.err.contains(input + ": ")) << input.toStdString();
                    continue;
                }
                ++written;
                EXPECT_EQ(readFile(batch.filePath(name)), readFile(single.filePath(name)))
                    << kind.toStdString() << ' ' << name.toStdString();
            }
            EXPECT_EQ(written + singleRefused, inputs.size());
            // The batch folder holds nothing besides those files.
            EXPECT_EQ(QDir(batch.path()).entryList(QDir::Files).size(), written);
            converted += written;
            refused += singleRefused;
        }
    }
    // The corpus holds icons the editor takes and icons it refuses (256 pixels, PNG images).
    EXPECT_GT(converted, 30);
    EXPECT_GT(refused, 0);
}

// --hotspot, given once before --to, applies to all three inputs, and a run with no refusals gives
// status 0 with nothing on standard error.
TEST(LumiskCliBatch, OptionsApplyToEveryFileAndAllGoodIsSuccess) {
    QTemporaryDir single, batch;
    const QStringList inputs{fixture("s16-b4.ico"), fixture("s32-b8.ico"), fixture("s48-b24.ico")};
    for (const QString& input : inputs)
        ASSERT_EQ(
            run({"convert", input, single.filePath(QFileInfo(input).completeBaseName() + ".cur"),
                 "--hotspot", "7,9"})
                .status,
            0);
    const Outcome all =
        run(QStringList{"convert", "--hotspot", "7,9", "--to", "cur", "--out-dir", batch.path()} +
            inputs);
    EXPECT_EQ(all.status, 0) << all.err.toStdString();
    EXPECT_EQ(all.err, QString());
    for (const QString& input : inputs) {
        const QString name = QFileInfo(input).completeBaseName() + ".cur";
        const QByteArray bytes = readFile(batch.filePath(name));
        ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
        EXPECT_EQ(bytes, readFile(single.filePath(name)));
        // In the cursor directory's first entry, bytes 10 to 13 hold the hot spot's x and y,
        // little-endian.
        EXPECT_EQ(quint8(bytes[10]) | quint8(bytes[11]) << 8, 7); // the hot spot's x
        EXPECT_EQ(quint8(bytes[12]) | quint8(bytes[13]) << 8, 9);
    }
}

TEST(LumiskCliBatch, PicturesByRelativeNamesAllConvert) {
    // The save commands move the working folder; the later names must still be found.
    QTemporaryDir work;
    QDir().mkpath(work.filePath("png"));
    QDir().mkpath(work.filePath("single"));
    QDir().mkpath(work.filePath("batch"));
    QStringList inputs;
    // Four pictures are named p0 to p3, the last the same size as the second; blue rises by 60 per
    // picture, and pixels where x + y is a multiple of 7 are fully transparent.
    for (const int size : {16, 32, 48, 32}) {
        QImage picture(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                picture.setPixel(x, y,
                                 qRgba(x * 5, y * 5, inputs.size() * 60, (x + y) % 7 ? 255 : 0));
        inputs << QStringLiteral("png/p%1.png").arg(inputs.size());
        ASSERT_TRUE(picture.save(work.filePath(inputs.back())));
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    for (const QString& input : inputs) {
        // The working folder is reset before each single run because the save command may have
        // moved it.
        QDir::setCurrent(work.path());
        EXPECT_EQ(run({"convert", input, "single/" + QFileInfo(input).completeBaseName() + ".ico"})
                      .status,
                  0);
    }
    QDir::setCurrent(work.path());
    const Outcome all = run(QStringList{"convert", "--to", "ico", "--out-dir", "batch"} + inputs);
    // The earlier working folder is restored before any assertion, so a failure does not leave it
    // changed for later tests.
    QDir::setCurrent(previous);
    EXPECT_EQ(all.status, 0) << all.err.toStdString();
    for (const QString& input : inputs) {
        const QString name = QFileInfo(input).completeBaseName() + ".ico";
        const QByteArray bytes = readFile(work.filePath("batch/" + name));
        EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
        EXPECT_EQ(bytes, readFile(work.filePath("single/" + name))) << name.toStdString();
    }
}

// --image 1, placed after the inputs, still applies to every input; each refusal is one line on
// standard error in argument order, and with all four refused nothing is written.
TEST(LumiskCliBatch, RefusalsNameTheirFileAndTheOthersAreDone) {
    QTemporaryDir work, out;
    const QString missing = work.filePath("missing.ico");
    const QString twin = work.filePath("s16-b4.png"); // same output name as s16-b4.ico
    writeFile(twin, "not a picture");
    const Outcome r = run({"convert", "--to", "bmp", "--out-dir", out.path(), missing,
                           fixture("s16-b4.ico"), twin, fixture("s32-b8.ico"), "--image", "1"});
    EXPECT_EQ(r.status, 1);
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << r.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(missing + ": "));
    EXPECT_TRUE(lines[1].startsWith(fixture("s16-b4.ico") + ": --image 1"))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(twin + ": ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(fixture("s32-b8.ico") + ": --image 1"));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList());

    // A refused file does not keep the good ones from being written; a second input of the
    // same name is refused rather than written over the first.
    const Outcome mixed = run({"convert", "--to", "ico", "--out-dir", out.path(), missing,
                               fixture("s16-b4.ico"), twin, fixture("s32-b8.ico")});
    EXPECT_EQ(mixed.status, 1);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList({"s16-b4.ico", "s32-b8.ico"}));
    EXPECT_TRUE(mixed.err.contains(twin + ": s16-b4.ico was already written"))
        << mixed.err.toStdString();
}

// In order: png is no kind, --out-dir is missing, --to is missing, and there are no inputs, each a
// usage error with status 2; an output folder that does not exist gives status 1, a refusal.
TEST(LumiskCliBatch, UsageErrors) {
    QTemporaryDir out;
    const struct {
        QStringList arguments;
        int status;
    } cases[] = {
        {{"--to", "png", "--out-dir", out.path(), fixture("s16-b4.ico")}, 2},
        {{"--to", "ico", fixture("s16-b4.ico")}, 2},
        {{"--out-dir", out.path(), fixture("s16-b4.ico")}, 2},
        {{"--to", "ico", "--out-dir", out.path()}, 2},
        {{"--to", "ico", "--out-dir", out.filePath("absent"), fixture("s16-b4.ico")}, 1},
    };
    for (const auto& c : cases) {
        const Outcome r = run(QStringList{"convert"} + c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    // None of these runs writes anything into out.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList());
}

} // namespace

// Writes that fail midway, as on a full disk: a new file leaves nothing under its name, an old
// one stays whole, each failure is told with the save command's message and the run goes on.
TEST(LumiskCliBatch, WritesFailingMidwayLeaveNoPartAndKeepOldFiles) {
    QTemporaryDir out;
    // An older 3000-byte file sits under the first output's name, and the failed write must leave
    // it as it was.
    const QByteArray old(3000, 'o');
    writeFile(out.filePath("s48-b24.ico"), old);
    const QStringList inputs{fixture("s48-b24.ico"), fixture("s48-b8.ico"), fixture("s16-b1.ico")};
    Outcome r;
    {
        // Caps the size of written files at 1024 bytes until the block ends, so only the
        // conversion run is limited.
        const testsupport::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active());
        r = run(QStringList{"convert", "--to", "ico", "--out-dir", out.path()} + inputs);
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(readFile(out.filePath("s48-b24.ico")), old);
    // 48 x 48 icons need more than the limit; the 16 x 16 monochrome one fits under it.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"s16-b1.ico", "s48-b24.ico"}));
    // Each failure line is the input path, ": " and the save command's message naming the output,
    // in argument order; the file that fits gives no line.
    EXPECT_EQ(r.err, fixture("s48-b24.ico") + ": 无法保存图标 s48-b24.ico\n" +
                         fixture("s48-b8.ico") + ": 无法保存图标 s48-b8.ico\n");
}
