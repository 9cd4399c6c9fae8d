// lumisk-cli: its listings, its conversions (byte for byte what the editor's commands write for
// the same document), its messages and exit codes.

#include "editor/cli/cli.h"
#include "editor/files/ico_writer.h"
#include "editor/files/open_command.h"
#include "editor/files/save_commands.h"
#include "files_fixture.h"

#include <sys/stat.h>

using namespace filetest;
using namespace lumisk;

namespace {

// Exit status and the two text streams of one in-process run; the cases below expect 0 on success,
// 1 when a file is refused or cannot be read or written, and 2 for usage mistakes.
struct Outcome {
    int status;
    QString out;
    QString err;
};

// Calls cli::Run in this process instead of starting the program, capturing standard output and
// error into strings; both streams are flushed before the strings are copied, because QTextStream
// buffers its writes and the strings could otherwise come back short.
Outcome run(const QStringList& arguments) {
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = cli::Run(arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// The bytes the editor wrote and the text of each message it showed; the bytes stay empty when the
// open was refused.
struct Saved {
    QByteArray bytes;
    QStringList messages;
};

// What the editor itself writes: open the file (choosing image `index`), then the command. With
// `refusal`, the open is expected to show one message and end there.
Saved editorSaves(const QString& input, int index, const QString& output,
                  const std::function<void(Editor&, TestEnvironment&)>& save,
                  bool refusal = false) {
    Editor editor;
    testsupport::ScriptedPrompter prompter;
    // One Ok is queued for the single message box a refused open shows, so the scripted prompter
    // can dismiss it.
    if (refusal) prompter.answer(platform::Answer::Ok);
    TestEnvironment env(editor, prompter);
    // Picks image `index` in the multi-icon dialog; its size and colour fields are filled in below
    // from the file itself.
    env.imageChoice = MultiIconChoice{index, 0, 0, 0};
    editor.doc->OpenPath = input;
    editor.doc->OpenName = QFileInfo(input).fileName();
    // With this set, MnuOpen goes straight to OpenPath and asks no open dialog.
    editor.doc->OpenWithoutDialog = true;
    // The listing's numbers for the chosen line, as the dialog reads them back.
    const QByteArray bytes = readFile(input);
    if (const auto info = icofile::ReadImageInfo(bytes, index)) {
        env.imageChoice->width = double(info->width);
        // An icon's header height covers both the colour and the mask plane, so it is halved: a 32
        // x 32 image stores 64.
        env.imageChoice->height = double(info->headerHeight / 2);
        env.imageChoice->bitCount = info->ItemData();
    }
    MnuOpen(*editor.doc, editor.fileIO, env);
    Saved saved;
    // The save runs only when the open showed no message; after a refusal the bytes stay empty and
    // only the messages are returned.
    if (prompter.messages.isEmpty()) {
        // The save dialog is answered with `output` before the command runs, so the command writes
        // there without asking.
        prompter.answerFile(output);
        save(editor, env);
        saved.bytes = readFile(output);
    }
    for (const platform::MessageRequest& message : prompter.messages)
        saved.messages << message.text;
    return saved;
}

// The editor's save command for the output's kind; `keepOthers` leaves a multi-image source to
// the rewrite.
void saveAsKind(Editor& e, TestEnvironment& env, const QString& kind, bool keepOthers) {
    if (kind == "ico") {
        // Clearing MultiImageSource makes the save write the opened image alone; left set, the
        // save keeps the source's other images, as KeepOthersRewritesTheWholeFile checks.
        if (!keepOthers) e.doc->MultiImageSource = false; // the image alone
        MnuSaveAs(*e.doc, e.palettes, e.fileIO, env);
    } else if (kind == "bmp") {
        MnuSaveAsBitmap(*e.doc, e.palettes, e.fileIO, env);
    } else {
        // The same hot spot the command line is given as --hotspot 4,9, so both cursors can match
        // byte for byte.
        env.hotSpot = {4, 9};
        MnuSaveAsCursor(*e.doc, e.palettes, e.fileIO, env);
    }
}

} // namespace

TEST(LumiskCli, InfoListsTheImagesAsTheEditorDoes) {
    const Outcome r = run({"info", fixture("multi-mixed.ico")});
    EXPECT_EQ(r.status, 0);
    // One line per image in file order: width x height, then the colour class by name.
    EXPECT_EQ(r.out, "32 x 32 ... 256 Color\n32 x 32 ... Monochrome\n48 x 48 ... True Color\n"
                     "16 x 16 ... 16 Color\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(run({"info", fixture("s16-b1.ico")}).out, "16 x 16 ... Monochrome\n");
}

TEST(LumiskCli, InfoOfARefusedFileGivesTheEditorsMessage) {
    Outcome r = run({"info", fixture("png256-first.ico")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "png256-first.ico 不是有效的图标文件.\n");
    QTemporaryDir dir;
    RawImage s24;
    s24.width = s24.height = 24;
    writeFile(dir.filePath("s24.ico"), buildIconFile({s24}));
    r = run({"info", dir.filePath("s24.ico")});
    EXPECT_EQ(r.status, 1);
    // The listing still reaches standard output before the size refusal goes to standard error.
    EXPECT_EQ(r.out, "24 x 24 ... 16 Color\n");
    EXPECT_EQ(r.err, "图标有与Vantorel图标工作室设计的不相容的尺寸.\n\n24 x 24 像素.\n");
    RawImage a, far;
    // An entry whose data lies far past the end of the file gives the read-write error, not the
    // not-an-icon one.
    far.offset = 99999;
    writeFile(dir.filePath("far.ico"), buildIconFile({a, far}));
    r = run({"info", dir.filePath("far.ico")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "读写时出现错误 far.ico\n");
}

// Every image of every icon of the corpus, as each save command: the same bytes as the editor's
// own open and save commands write, or the same refusal.
TEST(LumiskCli, ConvertWritesWhatTheEditorsCommandsWrite) {
    QTemporaryDir dir;
    const QDir corpus(testsupport::testDataPath("fixtures/ico"));
    QStringList inputs;
    // Sorted by name so the order of cases, and of any failures, is the same on every run.
    for (const QString& name : corpus.entryList({"*.ico"}, QDir::Files, QDir::Name))
        inputs << corpus.filePath(name);
    // Inverted pixels, white ones among them: the editor turns those black as it opens them.
    Planes inverted = planesOfClass(16, 16);
    // Odd columns are white and even columns navy, so row 5 holds eight inverted pixels of each.
    for (int x = 0; x < 16; ++x)
        inverted.inverted(x, 5, x % 2 ? platform::White : platform::rgb(0, 0, 128));
    ModPalette palettes;
    FillStandardPalettes(palettes);
    writeFile(dir.filePath("inverted.ico"),
              icofile::EncodeIcon(inverted.mask, inverted.colour, 16, palettes));
    inputs << dir.filePath("inverted.ico");
    int compared = 0, refusals = 0;
    for (const QString& input : inputs) {
        const QString name = QFileInfo(input).fileName();
        // A count that cannot be read, or a count of zero, still tries image 0 once, so files the
        // reader refuses still reach the refusal comparison.
        const int count = std::max(1, icofile::ReadImageCount(readFile(input)).value_or(1));
        for (int image = 0; image < count; ++image) {
            struct Way {
                const char* kind;
                bool keepOthers;
            };
            for (const Way way :
                 {Way{"ico", false}, Way{"ico", true}, Way{"cur", false}, Way{"bmp", false}}) {
                // Keeping the others differs from saving the image alone only when the source
                // holds two images or more.
                if (way.keepOthers && count < 2) continue;
                const QString kind = QString::fromLatin1(way.kind);
                // A tag such as multi-mixed.ico-2-alone names both output files, keeping the
                // command line's and the editor's outputs apart in the one folder.
                const QString tag = QStringLiteral("%1-%2-%3")
                                        .arg(name)
                                        .arg(image)
                                        .arg(way.keepOthers ? "kept" : "alone");
                SCOPED_TRACE(tag.toStdString() + "." + way.kind);
                const QString ours = dir.filePath("cli-" + tag + "." + kind);
                QStringList arguments{"convert", input, ours};
                // Image 0 is what the command takes when no --image is given, so the option is
                // passed only for later images.
                if (image > 0) arguments << "--image" << QString::number(image);
                if (kind == "cur")
                    arguments << "--hotspot"
                              << "4,9";
                if (way.keepOthers) arguments << "--keep-others";
                const Outcome r = run(arguments);
                const Saved expected = editorSaves(
                    input, image, dir.filePath("editor-" + tag + "." + kind),
                    [&](Editor& e, TestEnvironment& env) {
                        saveAsKind(e, env, kind, way.keepOthers);
                    },
                    r.status != 0);
                if (r.status != 0) {
                    EXPECT_EQ(r.status, 1);
                    // Each editor message becomes one line of standard error, the last one ending
                    // in a newline too.
                    EXPECT_EQ(r.err, expected.messages.join('\n') + '\n');
                    EXPECT_FALSE(QFile::exists(ours));
                    ++refusals;
                    continue;
                }
                ASSERT_EQ(r.status, 0) << r.err.toStdString();
                EXPECT_EQ(r.err, "");
                // An editor save that wrote nothing would otherwise let an empty command-line
                // output compare equal.
                ASSERT_FALSE(expected.bytes.isEmpty());
                EXPECT_EQ(readFile(ours), expected.bytes);
                ++compared;
            }
        }
    }
    // At least 81 successful comparisons across the corpus and the four ways of saving.
    EXPECT_GT(compared, 80);
    EXPECT_GT(refusals, 0); // 256-pixel and PNG images
}

TEST(LumiskCli, KeepOthersRewritesTheWholeFile) {
    QTemporaryDir dir;
    const QString input = fixture("multi-16-32-48-b4.ico");
    ASSERT_EQ(
        run({"convert", input, dir.filePath("kept.ico"), "--image", "1", "--keep-others"}).status,
        0);
    const QByteArray expected =
        editorSaves(input, 1, dir.filePath("editor.ico"), [](Editor& e, TestEnvironment& env) {
            MnuSaveAs(*e.doc, e.palettes, e.fileIO, env);
        }).bytes;
    EXPECT_EQ(readFile(dir.filePath("kept.ico")), expected);
    // Bytes 4 and 5 of an icon header hold the image count; all three images of the source remain
    // after the rewrite of image 1.
    EXPECT_EQ(le16(expected, 4), 3);
}

TEST(LumiskCli, PicturesBecomeIcons) {
    QTemporaryDir dir;
    // The left half (x < 8) gets alpha 40 and the right half alpha 200; the checks below expect
    // the first to become transparent and the second opaque.
    QImage picture(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixel(x, y, qRgba(x * 16, 0, 255, x < 8 ? 40 : 200));
    picture.save(dir.filePath("in.png"));
    picture.save(dir.filePath("in.bmp")); // no alpha in a bitmap: all opaque
    ASSERT_EQ(run({"convert", dir.filePath("in.png"), dir.filePath("png.ico")}).status, 0);
    ASSERT_EQ(run({"convert", dir.filePath("in.bmp"), dir.filePath("bmp.ico")}).status, 0);
    for (const char* name : {"png.ico", "bmp.ico"}) {
        const QByteArray file = readFile(dir.filePath(name));
        // Decodes image 0 of the written icon back into its mask and colour planes.
        const auto planes = icofile::DecodeImage(file, *icofile::ReadImageInfo(file, 0));
        ASSERT_TRUE(planes) << name;
        const bool alpha = QByteArray(name) == "png.ico";
        for (int x = 0; x < 16; ++x) {
            const bool opaque = !alpha || x >= 8;
            // Opaque pixels have a black mask and keep their colour, transparent ones a white mask
            // over black: at x = 10 the colour is rgb(160, 0, 255), at x = 3 it is black.
            EXPECT_EQ(planes->mask.pixel(x, 3), opaque ? 0xFF000000u : 0xFFFFFFFFu) << name << x;
            EXPECT_EQ(planes->colour.pixel(x, 3), opaque ? qRgb(x * 16, 0, 255) : qRgb(0, 0, 0));
        }
    }
    // 20 x 20 is not a size the editor accepts, so the conversion is refused with the size in the
    // message and no file written.
    QImage odd(20, 20, QImage::Format_RGB32);
    odd.fill(Qt::red);
    odd.save(dir.filePath("odd.png"));
    const Outcome r = run({"convert", dir.filePath("odd.png"), dir.filePath("odd.ico")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "图标有与Vantorel图标工作室设计的不相容的尺寸.\n\n20 x 20 像素.\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("odd.ico")));
}

TEST(LumiskCli, RefusalsAndUsageErrors) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.ico");
    struct Case {
        QStringList arguments;
        int status;
        const char* errorStart;
    };
    const QString mixed = fixture("multi-mixed.ico");
    // Only the start of the error text is compared; a nested path whose folder does not exist
    // stands for a file that cannot be saved, and a missing picture for one that cannot be loaded.
    const std::vector<Case> cases{
        {{}, 2, "lumisk-cli: no command"},
        {{"frobnicate"}, 2, "lumisk-cli: unknown command"},
        {{"info"}, 2, "lumisk-cli: info takes one FILE"},
        {{"convert", mixed}, 2, "lumisk-cli: convert takes INPUT and OUTPUT"},
        {{"convert", mixed, dir.filePath("out.png")}, 2, "lumisk-cli: OUTPUT must end in"},
        {{"convert", mixed, out, "--image", "9"}, 2, "lumisk-cli: --image 9: the file holds 4"},
        {{"convert", mixed, out, "--image", "x"}, 2, "lumisk-cli: --image takes a number"},
        {{"convert", fixture("s16-b1.ico"), out, "--image", "1"},
         2,
         "lumisk-cli: --image 1: the file holds 1 image"},
        {{"convert", mixed, dir.filePath("o.cur"), "--hotspot", "40,2"},
         2,
         "lumisk-cli: --hotspot lies outside the 32 x 32 image"},
        {{"convert", mixed, out, "--hotspot", "1"}, 2, "lumisk-cli: --hotspot takes X,Y"},
        {{"convert", mixed, out, "--bogus"}, 2, "lumisk-cli: unknown option --bogus"},
        {{"convert", fixture("png256-first.ico"), out}, 1, "png256-first.ico 不是有效的图标文件."},
        {{"convert", mixed, out, "--image", "2"}, 0, ""},
        {{"convert", mixed, dir.filePath("none/out.ico")}, 1, "无法保存图标 out.ico"},
        {{"convert", dir.filePath("missing.png"), out}, 1, "当装载图标时一个意外的错误发生！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.status, c.status);
        // A successful case must write nothing to standard error.
        if (c.status == 0) {
            EXPECT_TRUE(r.err.isEmpty());
        } else {
            EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.errorStart))) << r.err.toStdString();
        }
    }
}

TEST(LumiskCli, HelpForEachCommand) {
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"info", "--help"}, QStringList{"convert", "--help"}}) {
        const Outcome r = run(arguments);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.startsWith("Usage: lumisk-cli")) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
    }
    // The convert help goes further than the general usage line and lists the hot spot option.
    EXPECT_TRUE(run({"convert", "--help"}).out.contains("--hotspot X,Y"));
}

// Files that never end, block, or are far larger than any icon are refused as not icon files,
// before anything is read from them.
TEST(LumiskCli, SpecialAndOversizedFilesAreRefused) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.ico");
    // A named pipe with no writer would block an open for reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.filePath("huge.ico");
    {
        QFile file(huge); // sparse: 64 MiB and one byte, holding a valid icon header
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(readFile(fixture("s16-b4.ico")));
        // Resizing past the written bytes extends the file one byte beyond MaxIconFileBytes
        // without writing the zeros, so its start is still a valid icon.
        ASSERT_TRUE(file.resize(icofile::MaxIconFileBytes + 1));
    }
    // /dev/zero never ends, the pipe blocks and the huge file exceeds the size limit by one byte;
    // info refuses each with the same message.
    for (const QString& input : {QStringLiteral("/dev/zero"), fifo, huge}) {
        SCOPED_TRACE(input.toStdString());
        const QString name = QFileInfo(input).fileName();
        const Outcome info = run({"info", input});
        EXPECT_EQ(info.status, 1);
        EXPECT_EQ(info.err, QStringLiteral("%1 不是有效的图标文件.\n").arg(name));
        // A name without .ico is taken for a picture and gets the loader's message instead.
        const Outcome convert = run({"convert", input, dir.filePath("o.ico")});
        EXPECT_EQ(convert.status, 1);
        EXPECT_FALSE(convert.err.isEmpty());
    }
    // Neither of the refused conversions created the output.
    EXPECT_FALSE(QFile::exists(dir.filePath("o.ico")));
}

// Four thousand entries sharing one 1 MiB block pass every check of the reader; keeping them
// all would write about 4 GiB. The rewrite is refused instead, and no file appears.
TEST(LumiskCli, KeepOthersRefusesAFileThatWouldMultiplyItsBlocks) {
    QTemporaryDir dir;
    const QByteArray single = readFile(fixture("s32-b4.ico"));
    const auto info = icofile::ReadImageInfo(single, 0);
    ASSERT_TRUE(info);
    const int count = 4000;
    const std::uint32_t blockSize = 1u << 20;
    // A 6-byte header and a 16-byte directory entry per image put the shared block at 6 + 16 x
    // 4000 = 64006.
    const std::uint32_t blockOffset = 6 + 16 * count;
    QByteArray file = single.left(6);
    // The image count is little-endian in bytes 4 and 5: 4000 is 0x0FA0, so byte 4 gets 0xA0 and
    // byte 5 gets 0x0F.
    file[4] = char(count & 0xFF);
    file[5] = char(count >> 8);
    for (int i = 0; i < count; ++i) {
        // Each entry copies the single icon's entry, keeping its width, height and colour fields,
        // then points bytes 8 to 11 (size) and 12 to 15 (offset) at the one shared block.
        QByteArray entry = single.mid(6, 16);
        for (int k = 0; k < 4; ++k) {
            entry[8 + k] = char((blockSize >> (8 * k)) & 0xFF);
            entry[12 + k] = char((blockOffset >> (8 * k)) & 0xFF);
        }
        file += entry;
    }
    // The single icon's image data starts at the offset stored at byte 18, the offset field of its
    // only entry; padding it with zeros to 1 MiB puts every entry's full size inside the file.
    QByteArray block = single.mid(qsizetype(le32(single, 18)));
    block.resize(blockSize, '\0');
    file += block;
    writeFile(dir.filePath("shared.ico"), file);

    const Outcome r = run({"convert", dir.filePath("shared.ico"), dir.filePath("out.ico"),
                           "--image", "0", "--keep-others"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("文件太大"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("out.ico")));
}
