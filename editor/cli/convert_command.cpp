// lumisk-cli convert: icons and small pictures opened as the editor opens them and written as
// its save commands write them, straight from the planes, without a document or canvas (the
// tests hold the bytes to the editor's own commands).

#include "convert_command.h"

#include "editor/cli/cli.h"
#include "editor/document/palette.h"
#include "editor/document/pixel_encoding.h"
#include "editor/document/pixmoor.h"
#include "editor/files/colour_index.h"
#include "editor/files/file_messages.h"
#include "editor/files/icon_loading.h"
#include "editor/files/multi_image.h"
#include "editor/files/save_bytes.h"
#include "platform/atomic_file.h"
#include "platform/numbers.h"
#include "platform/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <optional>

namespace lumisk::cli {

namespace {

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
    void ChooseHotSpot(EditorDocument&) override {} // the hot spot comes with the command
    void AddRecentFile(const QString&) override {}
};

std::optional<QPoint> parseHotSpot(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 2) return std::nullopt;
    bool okX = false, okY = false;
    const int x = parts[0].trimmed().toInt(&okX);
    const int y = parts[1].trimmed().toInt(&okY);
    if (!okX || !okY || x < 0 || y < 0) return std::nullopt;
    return QPoint(x, y);
}

// A picture of 16, 32 or 48 square pixels as an icon's planes: PNG alpha below 128 is
// transparent, everything else opaque.
std::optional<icofile::IconPlanes> pictureAsPlanes(const QString& path, CliPrompter& prompter) {
    const QImage picture = platform::pictures::load(path);
    if (picture.isNull()) {
        prompter.message(nullptr, {LoadFailedMessage, ErrorTitle});
        return std::nullopt;
    }
    if (!icofile::PassesSizeRule(picture.width(), picture.height())) {
        prompter.message(nullptr, {SizeRuleMessage(QString::number(picture.width()),
                                                   QString::number(picture.height())),
                                   ErrorTitle});
        return std::nullopt;
    }
    // The picture loader goes by content, so does the alpha rule: PNG by its signature.
    QFile file(path);
    const bool png = file.open(QIODevice::ReadOnly) && file.read(8) == "\x89PNG\r\n\x1A\n";
    return icofile::PlanesOfPicture(picture, png);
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

// What one conversion shares with the others of its run.
struct ConvertRun {
    ConvertOptions options;
    ModPalette standardPalettes;
    // A batch leaves its new files to the system's own write-back; a file it replaces is synced.
    platform::Durability durability = platform::Durability::NewFilesUnsynced;
};

// The save command the output's kind names, with its message when the file cannot be written.
FileOutcome save(const platform::Surface& mask, const platform::Surface& colour,
                 const LoadedIcon& loaded, const QString& input, const QString& output,
                 const QString& kind, const ConvertRun& run, CliEnvironment& env) {
    CliPrompter& prompter = env.prompter_;
    const QString title = QFileInfo(output).fileName();
    auto refuse = [&](const QString& message) {
        prompter.message(nullptr, {message, ErrorTitle});
        return FileOutcome{ExitRefused, {}};
    };
    ModPalette palettes = run.standardPalettes;
    if (kind == QStringLiteral("ico") && run.options.keepOthers && loaded.multiImage) {
        // The whole file again, with the image first and every other image kept.
        ModPixmoorFileIO fileIO;
        fileIO.ChosenIndex = std::int16_t(loaded.choice.index);
        fileIO.ChosenBitCount = std::int16_t(loaded.choice.bitCount);
        fileIO.ChosenWidth = std::int16_t(loaded.choice.width);
        fileIO.ChosenHeight = std::int16_t(loaded.choice.height);
        QString why;
        if (icofile::RewriteMultiImageFile(mask, colour,
                                           icofile::ClassifyDepthOf(colour.image(), true), palettes,
                                           fileIO, input, output, &why))
            return {};
        prompter.message(nullptr, {why, ProductTitle});
        return refuse(SaveFailedMessage(title));
    }
    QByteArray bytes;
    QString failure;
    if (kind == QStringLiteral("ico")) {
        bytes = IconSaveBytes(mask, colour, palettes);
        failure = SaveAsIconFailedMessage(title);
    } else if (kind == QStringLiteral("cur")) {
        bytes = CursorSaveBytes(mask, colour, palettes, run.options.hotSpot.x(),
                                run.options.hotSpot.y());
        failure = SaveCursorFailedMessage;
    } else {
        platform::Surface scratch;
        bytes = BitmapSaveBytes(mask, colour, palettes, scratch);
        failure = SaveBitmapFailedMessage;
    }
    if (bytes.isEmpty() || !platform::writeFileAtomically(output, bytes, run.durability))
        return refuse(failure);
    return {};
}

FileOutcome convertFile(const QString& inputPath, const QString& outputPath, const QString& kind,
                        const ConvertRun& run, QTextStream& err, const QString& messagePrefix) {
    const QString input = QFileInfo(inputPath).absoluteFilePath();
    const QString output = QFileInfo(outputPath).absoluteFilePath();
    const ConvertOptions& options = run.options;
    CliEnvironment env(err);
    env.prompter_.prefix = messagePrefix;
    env.imageIndex = options.image;

    // Open.
    LoadedIcon loaded;
    if (QFileInfo(input).suffix().toLower() == QStringLiteral("ico")) {
        const IconLoad outcome = LoadIconFile(input, QFileInfo(input).fileName(), env, loaded);
        if (env.imageCount)
            return {ExitUsage, QStringLiteral("--image %1: the file holds %2 images")
                                   .arg(options.image)
                                   .arg(*env.imageCount)};
        if (outcome != IconLoad::Loaded) return {ExitRefused, {}};
        if (!loaded.multiImage && options.image != 0)
            return {ExitUsage,
                    QStringLiteral("--image %1: the file holds 1 image").arg(options.image)};
    } else if (auto planes = pictureAsPlanes(input, env.prompter_)) {
        loaded.planes = std::move(*planes);
    } else {
        return {ExitRefused, {}};
    }

    // The planes as the editor holds them once opened.
    platform::Surface mask, colour;
    mask.setImage(loaded.planes.mask);
    colour.setImage(loaded.planes.colour);
    const int size = colour.width();
    if (SizeIndexOf(size) < 0 || colour.height() != size || mask.width() != size ||
        mask.height() != size) {
        env.prompter_.message(nullptr, {LoadFailedMessage, ErrorTitle});
        return {ExitRefused, {}};
    }
    NormaliseInvertedWhite(mask, colour);
    if (options.hotSpot.x() >= size || options.hotSpot.y() >= size)
        return {ExitUsage, QStringLiteral("--hotspot lies outside the %1 x %1 image").arg(size)};

    return save(mask, colour, loaded, input, output, kind, run, env);
}

bool isOutputKind(const QString& kind) {
    return kind == QStringLiteral("ico") || kind == QStringLiteral("cur") ||
           kind == QStringLiteral("bmp");
}

// Every INPUT into DIR/<name>.KIND in one run: each file as the single-file form converts it,
// a refused file named on standard error and the others still done.
int convertBatch(const QStringList& inputs, const QString& kind, const QString& outDir,
                 const ConvertRun& run, QTextStream& err) {
    const QFileInfo folder(outDir);
    if (!folder.isDir()) {
        err << outDir << ": no such folder\n";
        return ExitRefused;
    }
    const QString outFolder = folder.absoluteFilePath();
    int status = ExitOk;
    QSet<QString> written;
    for (const QString& input : inputs) {
        const QString output = outFolder + u'/' + QFileInfo(input).completeBaseName() + u'.' + kind;
        // Two inputs of one name would write one output: the second is refused, never lost.
        if (written.contains(output)) {
            err << input << ": " << QFileInfo(output).fileName()
                << " was already written from an earlier INPUT\n";
            status = ExitRefused;
            continue;
        }
        const FileOutcome outcome =
            convertFile(input, output, kind, run, err, input + QStringLiteral(": "));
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

} // namespace

int Convert(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (WantsHelp(arguments)) {
        out << ConvertUsage;
        return ExitOk;
    }
    QStringList paths;
    ConvertRun run;
    ConvertOptions& options = run.options;
    FillStandardPalettes(run.standardPalettes);
    QString to, outDir;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QStringLiteral("--image") || a == QStringLiteral("--hotspot") ||
            a == QStringLiteral("--to") || a == QStringLiteral("--out-dir")) {
            if (i + 1 >= arguments.size())
                return UsageError(err, a + QStringLiteral(" needs a value"), ConvertUsage);
            const QString value = arguments[++i];
            if (a == QStringLiteral("--image")) {
                bool ok = false;
                options.image = value.toInt(&ok);
                if (!ok || options.image < 0)
                    return UsageError(err, QStringLiteral("--image takes a number from 0"),
                                      ConvertUsage);
            } else if (a == QStringLiteral("--hotspot")) {
                const auto point = parseHotSpot(value);
                if (!point)
                    return UsageError(err, QStringLiteral("--hotspot takes X,Y"), ConvertUsage);
                options.hotSpot = *point;
            } else if (a == QStringLiteral("--to")) {
                to = value.toLower();
                if (!isOutputKind(to))
                    return UsageError(err, QStringLiteral("--to takes ico, cur or bmp"),
                                      ConvertUsage);
            } else {
                outDir = value;
            }
        } else if (a == QStringLiteral("--keep-others")) {
            options.keepOthers = true;
        } else if (a.startsWith(QStringLiteral("--"))) {
            return UsageError(err, QStringLiteral("unknown option ") + a, ConvertUsage);
        } else {
            paths << a;
        }
    }
    if (!to.isEmpty() || !outDir.isEmpty()) {
        if (to.isEmpty() || outDir.isEmpty())
            return UsageError(err, QStringLiteral("--to and --out-dir go together"), ConvertUsage);
        if (paths.isEmpty())
            return UsageError(err, QStringLiteral("convert --to needs at least one INPUT"),
                              ConvertUsage);
        return convertBatch(paths, to, outDir, run, err);
    }
    if (paths.size() != 2)
        return UsageError(err, QStringLiteral("convert takes INPUT and OUTPUT"), ConvertUsage);
    const QString kind = QFileInfo(paths[1]).suffix().toLower();
    if (!isOutputKind(kind))
        return UsageError(err, QStringLiteral("OUTPUT must end in .ico, .cur or .bmp"),
                          ConvertUsage);
    const FileOutcome outcome = convertFile(paths[0], paths[1], kind, run, err, {});
    if (outcome.status == ExitUsage) return UsageError(err, outcome.problem, ConvertUsage);
    return outcome.status;
}

} // namespace lumisk::cli
