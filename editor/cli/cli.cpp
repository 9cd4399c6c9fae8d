#include "cli.h"

#include "editor/cli/extract_command.h"
#include "editor/cli/join.h"
#include "editor/cli/wmf2bmp_command.h"
#include "editor/document/palette.h"
#include "editor/document/shared_bitmaps.h"
#include "editor/files/file_messages.h"
#include "editor/files/ico_reader.h"
#include "editor/files/open_command.h"
#include "editor/files/save_commands.h"
#include "platform/numbers.h"
#include "platform/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <optional>

namespace lumisk::cli {

namespace {

const QString MainUsage = QStringLiteral(
    "Usage: lumisk-cli COMMAND ...\n"
    "The icon editor's file engine.\n\n"
    "Commands:\n"
    "  info FILE                 list the images of an icon file\n"
    "  convert INPUT OUTPUT      open INPUT as the editor does and save it as OUTPUT\n"
    "  convert --to KIND --out-dir DIR INPUT...   the same for many files in one run\n"
    "  wmf2bmp INPUT OUTPUT.bmp  a metafile or picture written as the converter saves it\n"
    "  extract ...               icons out of programs, libraries and animated cursors\n"
    "  join OUTPUT INPUT...      join single-image icons into one multi-image icon\n\n"
    "lumisk-cli COMMAND --help shows a command's options.\n");

const QString InfoUsage = QStringLiteral(
    "Usage: lumisk-cli info FILE\n"
    "Prints one line per image of the icon file FILE, as the editor lists them when it asks\n"
    "which image to open (\"32 x 32 ... 256 Color\"). A file the editor refuses prints the\n"
    "editor's message on standard error and exits with 1.\n");

const QString ConvertUsage = QStringLiteral(
    "Usage: lumisk-cli convert INPUT OUTPUT [--image N] [--hotspot X,Y] [--keep-others]\n"
    "       lumisk-cli convert --to ico|cur|bmp --out-dir DIR [options] INPUT...\n"
    "INPUT is an icon file (.ico; image N, default 0, opened as the editor opens it) or a\n"
    "picture (.png .bmp .gif .jpg) of 16, 32 or 48 square pixels (PNG alpha below 128 is\n"
    "transparent, other pictures are opaque).\n"
    "OUTPUT's extension chooses what the editor's save commands write:\n"
    "  .ico  the image alone as a single-image icon (save as)\n"
    "  .cur  a cursor with the hot spot X,Y (default 0,0; save as cursor)\n"
    "  .bmp  a bitmap of the image over white (save as bitmap)\n"
    "--keep-others  for an image of a multi-image icon saved as .ico: rewrite the whole file\n"
    "               with the edited image first and every other image kept, as the editor\n"
    "               saves such a document.\n"
    "The second form converts every INPUT in one run to DIR/NAME.KIND (NAME: the INPUT's file\n"
    "name without its extension), each as the first form would; a refused INPUT is named on\n"
    "standard error with the reason and the others are still converted.\n"
    "Exit status: 0 saved, 1 the editor refused an input or could not save (its message is on\n"
    "standard error), 2 wrong usage.\n");

// Answers the editor's questions from the command line: the file dialogs with the output path,
// the image choice with --image, the hot spot with --hotspot; messages go to standard error.
class CliPrompter : public platform::Prompter {
public:
    explicit CliPrompter(QTextStream& err) : err_(err) {}
    QString outputPath;
    QString prefix; // names the file in a batch
    int messages = 0;

    platform::Answer message(QWidget*, const platform::MessageRequest& request) override {
        ++messages;
        err_ << prefix << request.text << '\n';
        err_.flush();
        return platform::Answer::Ok;
    }
    platform::FileAnswer file(QWidget*, const platform::FileRequest& request) override {
        return {true, outputPath, request.filterIndex};
    }
    platform::ColourAnswer colour(QWidget*, const platform::ColourRequest&) override { return {}; }
    QStringList fontFamilies() override { return {}; }

private:
    QTextStream& err_;
};

class CliEnvironment : public QuietReset<FileCommandEnvironment> {
public:
    explicit CliEnvironment(QTextStream& err) : prompter_(err) {}
    CliPrompter prompter_;
    int imageIndex = 0;
    QPoint hotSpot;
    bool imageAsked = false;
    std::optional<int> imageCount; // set when --image names no image

    platform::Prompter& prompter() override { return prompter_; }
    MultiIconChoice ChooseImage(const QStringList& lines,
                                const std::vector<int>& itemData) override {
        imageAsked = true;
        if (imageIndex < 0 || imageIndex >= lines.size()) {
            imageCount = int(lines.size());
            return {};
        }
        // Read back from the line, as the dialog does.
        const QString& line = lines[imageIndex];
        const qsizetype x = line.indexOf(u'x');
        return {imageIndex, itemData[size_t(imageIndex)], platform::Val(line),
                x >= 0 ? platform::Val(line.mid(x + 1)) : 0};
    }
    void ChooseHotSpot(EditorDocument& doc) override {
        doc.HotSpotX = std::int16_t(hotSpot.x());
        doc.HotSpotY = std::int16_t(hotSpot.y());
        doc.DialogCancelled = false;
    }
    void AddRecentFile(const QString&) override {}
};

bool wantsHelp(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

int usageError(QTextStream& err, const QString& problem, const QString& usage) {
    err << "lumisk-cli: " << problem << "\n\n" << usage;
    return ExitUsage;
}

int info(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (wantsHelp(arguments)) {
        out << InfoUsage;
        return ExitOk;
    }
    if (arguments.size() != 1)
        return usageError(err, QStringLiteral("info takes one FILE"), InfoUsage);
    const QString name = QFileInfo(arguments[0]).fileName();
    auto refuse = [&](const QString& message) {
        err << message << '\n';
        return ExitRefused;
    };
    const auto file = icofile::ReadIconFileBytes(arguments[0]);
    if (!file || !icofile::CheckIconFile(*file)) return refuse(NotAnIconMessage(name));
    const auto count = icofile::ReadImageCount(*file);
    if (!count || *count <= 0) return refuse(CountUnreadableMessage(name));
    const auto images = icofile::ListImages(*file, *count);
    if (!images) return refuse(*count == 1 ? LoadFailedMessage : ListingFailedMessage(name));
    for (const icofile::ImageInfo& image : *images)
        out << image.Line() << '\n';
    out.flush();
    if (*count == 1) {
        // A single image is opened straight away: the editor refuses it here if it cannot.
        const icofile::ImageInfo& image = images->front();
        if (!icofile::PassesSizeRule(image))
            return refuse(SizeRuleMessage(image.WidthText(), image.HeightText()));
        if (!icofile::DecodeImage(*file, image)) return refuse(LoadFailedMessage);
    }
    return ExitOk;
}

std::optional<QPoint> parseHotSpot(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 2) return std::nullopt;
    bool okX = false, okY = false;
    const int x = parts[0].trimmed().toInt(&okX);
    const int y = parts[1].trimmed().toInt(&okY);
    if (!okX || !okY || x < 0 || y < 0) return std::nullopt;
    return QPoint(x, y);
}

// A picture of 16, 32 or 48 square pixels: PNG alpha below 128 is transparent, everything else
// opaque.
bool openPicture(EditorDocument& doc, const QString& path, CliEnvironment& env) {
    const QImage picture = platform::pictures::load(path);
    if (picture.isNull()) {
        env.prompter_.message(nullptr, {LoadFailedMessage, ErrorTitle});
        return false;
    }
    if (!icofile::PassesSizeRule(picture.width(), picture.height())) {
        env.prompter_.message(nullptr, {SizeRuleMessage(QString::number(picture.width()),
                                                        QString::number(picture.height())),
                                        ErrorTitle});
        return false;
    }
    // The picture loader goes by content, so does the alpha rule: PNG by its signature.
    QFile file(path);
    const bool png = file.open(QIODevice::ReadOnly) && file.read(8) == "\x89PNG\r\n\x1A\n";
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    icofile::IconPlanes planes{QImage(argb.size(), QImage::Format_RGB32),
                               QImage(argb.size(), QImage::Format_RGB32)};
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const bool opaque = !png || qAlpha(pixel) >= 128;
            planes.mask.setPixel(x, y, opaque ? 0xFF000000u : 0xFFFFFFFFu);
            planes.colour.setPixel(x, y, opaque ? (pixel | 0xFF000000u) : 0xFF000000u);
        }
    }
    return InstallLoadedImage(doc, planes, env);
}

struct ConvertOptions {
    int image = 0;
    QPoint hotSpot;
    bool keepOthers = false;
};

// One file's outcome: ExitOk, ExitRefused (the editor's message is already on standard error)
// or ExitUsage with the problem, which the caller reports in its own form.
struct FileOutcome {
    int status = ExitOk;
    QString problem;
};

FileOutcome convertFile(const QString& inputPath, const QString& outputPath, const QString& kind,
                        const ConvertOptions& options, QTextStream& err,
                        const QString& messagePrefix) {
    const QString input = QFileInfo(inputPath).absoluteFilePath();
    const QString output = QFileInfo(outputPath).absoluteFilePath();
    auto doc = std::make_unique<EditorDocument>();
    CreateSharedBitmaps(*doc);
    ModPalette palettes;
    FillStandardPalettes(palettes);
    ModPixmoorFileIO fileIO;
    CliEnvironment env(err);
    env.prompter_.prefix = messagePrefix;
    env.imageIndex = options.image;
    env.hotSpot = options.hotSpot;
    env.prompter_.outputPath = output;

    // Open.
    if (QFileInfo(input).suffix().toLower() == QStringLiteral("ico")) {
        doc->OpenPath = input;
        doc->OpenName = QFileInfo(input).fileName();
        doc->OpenWithoutDialog = true;
        doc->OpenSucceeded = false;
        MnuOpen(*doc, fileIO, env);
        if (env.imageCount)
            return {ExitUsage, QStringLiteral("--image %1: the file holds %2 images")
                                   .arg(options.image)
                                   .arg(*env.imageCount)};
        if (env.prompter_.messages > 0) return {ExitRefused, {}};
        if (!env.imageAsked && options.image != 0)
            return {ExitUsage,
                    QStringLiteral("--image %1: the file holds 1 image").arg(options.image)};
    } else if (!openPicture(*doc, input, env)) {
        return {ExitRefused, {}};
    }
    if (options.hotSpot.x() > doc->PixelMax || options.hotSpot.y() > doc->PixelMax)
        return {ExitUsage,
                QStringLiteral("--hotspot lies outside the %1 x %1 image").arg(doc->IconSize)};

    // Save, with the command the extension names.
    if (kind == QStringLiteral("ico")) {
        if (!options.keepOthers) doc->MultiImageSource = false;
        MnuSaveAs(*doc, palettes, fileIO, env);
    } else if (kind == QStringLiteral("cur")) {
        MnuSaveAsCursor(*doc, palettes, fileIO, env);
    } else {
        MnuSaveAsBitmap(*doc, palettes, fileIO, env);
    }
    return {env.prompter_.messages > 0 ? ExitRefused : ExitOk, {}};
}

bool isOutputKind(const QString& kind) {
    return kind == QStringLiteral("ico") || kind == QStringLiteral("cur") ||
           kind == QStringLiteral("bmp");
}

// Every INPUT into DIR/<name>.KIND in one run: each file as the single-file form converts it,
// a refused file named on standard error and the others still done.
int convertBatch(const QStringList& inputs, const QString& kind, const QString& outDir,
                 const ConvertOptions& options, QTextStream& err) {
    const QFileInfo folder(outDir);
    if (!folder.isDir()) {
        err << outDir << ": no such folder\n";
        return ExitRefused;
    }
#ifdef __GLIBC__
    // Every file of a batch builds the same large drawing surfaces: keep the memory one file
    // frees for the next instead of handing it back to the kernel and faulting it in again.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
    // The save commands move the working folder to what they saved: relative names are
    // resolved once, before the first file.
    const QString outFolder = folder.absoluteFilePath();
    QStringList absolute;
    for (const QString& input : inputs)
        absolute << QFileInfo(input).absoluteFilePath();
    int status = ExitOk;
    QSet<QString> written;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const QString& input = inputs[i];
        const QString output = outFolder + u'/' + QFileInfo(input).completeBaseName() + u'.' + kind;
        // Two inputs of one name would write one output: the second is refused, never lost.
        if (written.contains(output)) {
            err << input << ": " << QFileInfo(output).fileName()
                << " was already written from an earlier INPUT\n";
            status = ExitRefused;
            continue;
        }
        const FileOutcome outcome =
            convertFile(absolute[i], output, kind, options, err, input + QStringLiteral(": "));
        if (outcome.status == ExitOk) {
            written.insert(output);
            continue;
        }
        if (!outcome.problem.isEmpty()) err << input << ": " << outcome.problem << '\n';
        status = ExitRefused;
    }
    err.flush();
    return status;
}

int convert(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (wantsHelp(arguments)) {
        out << ConvertUsage;
        return ExitOk;
    }
    QStringList paths;
    ConvertOptions options;
    QString to, outDir;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QStringLiteral("--image") || a == QStringLiteral("--hotspot") ||
            a == QStringLiteral("--to") || a == QStringLiteral("--out-dir")) {
            if (i + 1 >= arguments.size())
                return usageError(err, a + QStringLiteral(" needs a value"), ConvertUsage);
            const QString value = arguments[++i];
            if (a == QStringLiteral("--image")) {
                bool ok = false;
                options.image = value.toInt(&ok);
                if (!ok || options.image < 0)
                    return usageError(err, QStringLiteral("--image takes a number from 0"),
                                      ConvertUsage);
            } else if (a == QStringLiteral("--hotspot")) {
                const auto point = parseHotSpot(value);
                if (!point)
                    return usageError(err, QStringLiteral("--hotspot takes X,Y"), ConvertUsage);
                options.hotSpot = *point;
            } else if (a == QStringLiteral("--to")) {
                to = value.toLower();
                if (!isOutputKind(to))
                    return usageError(err, QStringLiteral("--to takes ico, cur or bmp"),
                                      ConvertUsage);
            } else {
                outDir = value;
            }
        } else if (a == QStringLiteral("--keep-others")) {
            options.keepOthers = true;
        } else if (a.startsWith(QStringLiteral("--"))) {
            return usageError(err, QStringLiteral("unknown option ") + a, ConvertUsage);
        } else {
            paths << a;
        }
    }
    if (!to.isEmpty() || !outDir.isEmpty()) {
        if (to.isEmpty() || outDir.isEmpty())
            return usageError(err, QStringLiteral("--to and --out-dir go together"), ConvertUsage);
        if (paths.isEmpty())
            return usageError(err, QStringLiteral("convert --to needs at least one INPUT"),
                              ConvertUsage);
        return convertBatch(paths, to, outDir, options, err);
    }
    if (paths.size() != 2)
        return usageError(err, QStringLiteral("convert takes INPUT and OUTPUT"), ConvertUsage);
    const QString kind = QFileInfo(paths[1]).suffix().toLower();
    if (!isOutputKind(kind))
        return usageError(err, QStringLiteral("OUTPUT must end in .ico, .cur or .bmp"),
                          ConvertUsage);
    const FileOutcome outcome = convertFile(paths[0], paths[1], kind, options, err, {});
    if (outcome.status == ExitUsage) return usageError(err, outcome.problem, ConvertUsage);
    return outcome.status;
}

} // namespace

int Run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (arguments.isEmpty()) return usageError(err, QStringLiteral("no command"), MainUsage);
    const QString command = arguments.first();
    const QStringList rest = arguments.mid(1);
    if (command == QStringLiteral("--help") || command == QStringLiteral("-h") ||
        command == QStringLiteral("help")) {
        out << MainUsage;
        return ExitOk;
    }
    if (command == QStringLiteral("info")) return info(rest, out, err);
    if (command == QStringLiteral("convert")) return convert(rest, out, err);
    if (command == QStringLiteral("wmf2bmp")) return Wmf2Bmp(rest, out, err);
    if (command == QStringLiteral("extract")) return extract(rest, out, err);
    if (command == QStringLiteral("join")) return join(rest, out, err);
    return usageError(err, QStringLiteral("unknown command ") + command, MainUsage);
}

} // namespace lumisk::cli
