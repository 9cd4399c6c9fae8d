/*
 * Parses the three forms of the extract command and sends each to its own path. --count goes to
 * CountIcons. --all goes to all(), which draws every icon onto 32 x 32 planes and writes the save
 * bytes itself. FILE --index N OUTPUT goes to one(), which drives the editor's extract and save-as
 * commands through two environments that answer their dialogs without a user. A file or icon that
 * fails sets ExitRefused but does not stop the others, and malformed command lines return through
 * UsageError with this command's usage text.
 */
#include "extract_command.h"

#include "cli.h"
#include "count_command.h"
#include "editor/document/palette.h"
#include "editor/document/shared_bitmaps.h"
#include "editor/extraction/extract_command.h"
#include "editor/files/file_environment.h"
#include "editor/files/save_bytes.h"
#include "editor/files/save_commands.h"
#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <memory>

namespace lumisk::cli {

namespace {

const QString ExtractUsage = QStringLiteral(
    "Usage: lumisk-cli extract --count FILE...\n"
    "       lumisk-cli extract FILE --index N OUTPUT.ico\n"
    "       lumisk-cli extract --all OUTDIR FILE...\n"
    "Icons of programs and libraries (.exe .dll .ocx .cpl), 16-bit programs and icon libraries\n"
    "(.icl), icon files and animated cursors (.ani; named so, their icons are the animation's\n"
    "steps). Indices count from 0.\n"
    "  --count  prints the number of icons: one file, the number alone; several, COUNT<TAB>FILE\n"
    "           per line. A file that cannot be read counts 0 and says why on standard error.\n"
    "  --index  writes icon N as the editor's extract command takes it (32 x 32) and its save\n"
    "           command writes it.\n"
    "  --all    writes every icon of every FILE as OUTDIR/<file name>-<index>.ico; a second file\n"
    "           of the same name writes <file name>~2-<index>.ico. Existing files are replaced.\n"
    "Exit status: 0 done, 1 a file was refused (the others are still done), 2 wrong usage.\n");

// Every usage error from this command prints ExtractUsage after the problem.
int usageError(QTextStream& err, const QString& problem) {
    return UsageError(err, problem, ExtractUsage);
}

void refused(QTextStream& err, const QString& path, const QString& why) {
    err << path << ": " << why << '\n';
}

// The folder is created before any file is opened, so an uncreatable folder refuses the whole run.
// The standard palettes are filled once and shared by every icon.
int all(const QString& folder, const QStringList& files, QTextStream& err) {
    if (!QDir().mkpath(folder)) {
        err << folder << ": cannot create the folder\n";
        return ExitRefused;
    }
    ModPalette palettes;
    FillStandardPalettes(palettes);
    // Counts how often each file name has come up, so equal names from different folders get
    // different stems. A first "a.dll" writes a.dll-0.ico, and a second one writes a.dll~2-0.ico.
    std::map<QString, int> seen;
    int status = ExitOk;
    for (const QString& path : files) {
        const QString name = QFileInfo(path).fileName();
        const int occurrence = ++seen[name];
        const QString stem = occurrence == 1 ? name : name + u'~' + QString::number(occurrence);
        QString why;
        const auto file = platform::IconResourceFile::open(path, &why);
        if (!file) {
            refused(err, path, why);
            status = ExitRefused;
            // A file that cannot be opened is skipped, and the remaining files are still written.
            continue;
        }
        const int n = file->count();
        for (int i = 0; i < n; ++i) {
            const auto icon = file->icon(i, &why);
            if (!icon) {
                refused(err, path, QStringLiteral("icon %1: ").arg(i) + why);
                status = ExitRefused;
                continue;
            }
            // Each icon gets fresh planes, the mask filled white and the image black, before its
            // planes are drawn onto them and encoded with the shared palettes.
            platform::Surface mask(32, 32, platform::White);
            platform::Surface image(32, 32, platform::Black);
            DrawExtractedPlanes(&*icon, mask, image);
            const QByteArray bytes = IconSaveBytes(mask, image, palettes);
            const QString out =
                folder + u'/' + stem + u'-' + QString::number(i) + QStringLiteral(".ico");
            // New files in a folder the user named are not synced one by one.
            if (!platform::writeFileAtomically(out, bytes,
                                               platform::Durability::NewFilesUnsynced)) {
                // A failed write only marks the status; the loop goes on to the next icon.
                refused(err, out, QStringLiteral("cannot be written"));
                status = ExitRefused;
            }
        }
    }
    return status;
}

// The editor's own road: the extract command with the dialog's answer, then save as.
class Extracting : public QuietReset<ExtractEnvironment> {
public:
    // The file and index that the dialog would have returned; one() fills these before calling
    // MnuExtract.
    ModPixmoorExtract answer;
    void ShowIconsDialog(EditorDocument& doc, ModPixmoorExtract& choice) override {
        choice = answer;
        // Clearing DialogCancelled lets the extract command go on as if the user had confirmed.
        doc.DialogCancelled = false;
    }
};

// Environment for MnuSaveAs with no windows. File requests are answered with the chosen output
// path, messages go to err and are counted, colours and fonts come back empty, the image choice is
// empty, the hot spot dialog is cancelled, and recent files are ignored.
class Saving : public QuietReset<FileCommandEnvironment> {
public:
    explicit Saving(QTextStream& err) : prompter_(err) {}
    class Answers : public platform::Prompter {
    public:
        explicit Answers(QTextStream& err) : err_(err) {}
        QString output;
        int messages = 0;
        // Every message is counted and answered Ok; one() reads any message at all as a refusal.
        platform::Answer message(QWidget*, const platform::MessageRequest& request) override {
            ++messages;
            err_ << request.text << '\n';
            return platform::Answer::Ok;
        }
        platform::FileAnswer file(QWidget*, const platform::FileRequest& request) override {
            // Accepts the request with the output path and keeps the filter index the request
            // offered.
            return {true, output, request.filterIndex};
        }
        platform::ColourAnswer colour(QWidget*, const platform::ColourRequest&) override {
            return {};
        }
        QStringList fontFamilies() override { return {}; }

    private:
        QTextStream& err_;
    } prompter_;

    platform::Prompter& prompter() override { return prompter_; }
    MultiIconChoice ChooseImage(const QStringList&, const std::vector<int>&) override { return {}; }
    void ChooseHotSpot(EditorDocument& doc) override { doc.DialogCancelled = true; }
    void AddRecentFile(const QString&) override {}
};

// The file is opened and icon N decoded before any editor document is built. An index past the end
// then becomes a usage error that names the count, and an unreadable icon is refused with its
// reason.
int one(const QString& path, int index, const QString& output, QTextStream& err) {
    QString why;
    const auto file = platform::IconResourceFile::open(path, &why);
    if (!file) {
        refused(err, path, why);
        return ExitRefused;
    }
    // The index is already known to be at least 0. With a file of 3 icons, "--index 3" reports
    // "--index 3: the file holds 3 icons".
    if (index >= file->count())
        return usageError(
            err,
            QStringLiteral("--index %1: the file holds %2 icons").arg(index).arg(file->count()));
    if (!file->icon(index, &why)) {
        refused(err, path, QStringLiteral("icon %1: ").arg(index) + why);
        return ExitRefused;
    }
    auto doc = std::make_unique<EditorDocument>();
    CreateSharedBitmaps(*doc);
    ModPalette palettes;
    FillStandardPalettes(palettes);
    ModPixmoorFileIO fileIO;
    ModPixmoorExtract choice;
    Extracting extracting;
    // The cast is lossless because extract() rejects indices above 0x7FFF.
    extracting.answer = {QFileInfo(path).absoluteFilePath(), std::int16_t(index)};
    MnuExtract(*doc, choice, extracting);
    Saving saving(err);
    saving.prompter_.output = QFileInfo(output).absoluteFilePath();
    MnuSaveAs(*doc, palettes, fileIO, saving);
    // The editor's save command reports problems through the prompter and not through a return
    // value, so any message it showed makes the status 1.
    return saving.prompter_.messages > 0 ? ExitRefused : ExitOk;
}

} // namespace

int extract(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // A help flag anywhere on the command line wins over every other argument.
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        out << ExtractUsage;
        return ExitOk;
    }
    if (arguments.isEmpty()) return usageError(err, QStringLiteral("extract needs a FILE"));
    // --count and --all are recognised only as the first argument.
    if (arguments.first() == QStringLiteral("--count")) {
        if (arguments.size() < 2) return usageError(err, QStringLiteral("--count needs a FILE"));
        return CountIcons(arguments.mid(1), out, err);
    }
    if (arguments.first() == QStringLiteral("--all")) {
        if (arguments.size() < 3)
            return usageError(err, QStringLiteral("--all needs OUTDIR and a FILE"));
        return all(arguments[1], arguments.mid(2), err);
    }
    // Anything else must be exactly FILE --index N OUTPUT, four arguments in all.
    if (arguments.size() != 4 || arguments[1] != QStringLiteral("--index"))
        return usageError(err, QStringLiteral("extract takes FILE --index N OUTPUT.ico"));
    bool ok = false;
    const int index = arguments[2].toInt(&ok);
    // 0x7FFF keeps the index within the 16-bit field that one() casts it to.
    if (!ok || index < 0 || index > 0x7FFF)
        return usageError(err, QStringLiteral("--index takes a number from 0"));
    // The suffix is lowercased, so "out.ICO" passes and "out.png" is refused.
    if (QFileInfo(arguments[3]).suffix().toLower() != QStringLiteral("ico"))
        return usageError(err, QStringLiteral("OUTPUT must end in .ico"));
    return one(arguments[0], index, arguments[3], err);
}

} // namespace lumisk::cli
