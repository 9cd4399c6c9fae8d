/*
 * Dispatches the first argument to a lumisk-cli command and implements info itself. info reads the
 * icon file, checks it and its image count, and prints the line the image choice shows for each
 * image. For a single-image file it also applies the size rule and decodes the image. Each refusal
 * writes the editor's message to err and returns ExitRefused; usage problems return ExitUsage with
 * the usage text.
 */
#include "cli.h"

#include "editor/cli/convert_command.h"
#include "editor/cli/extract_command.h"
#include "editor/cli/join.h"
#include "editor/cli/wmf2bmp_command.h"
#include "editor/files/file_messages.h"
#include "editor/files/ico_reader.h"

#include <QFileInfo>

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

// Help wins over any other argument, so "info --help extra" still prints the usage.
int info(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (WantsHelp(arguments)) {
        out << InfoUsage;
        return ExitOk;
    }
    if (arguments.size() != 1)
        return UsageError(err, QStringLiteral("info takes one FILE"), InfoUsage);
    const QString name = QFileInfo(arguments[0]).fileName();
    auto refuse = [&](const QString& message) {
        err << message << '\n';
        return ExitRefused;
    };
    const auto file = icofile::ReadIconFileBytes(arguments[0]);
    // A file that cannot be read and one that fails the icon check get the same message.
    if (!file || !icofile::CheckIconFile(*file)) return refuse(NotAnIconMessage(name));
    const auto count = icofile::ReadImageCount(*file);
    // A count of zero or less counts as unreadable, so the listing is never asked for zero images.
    if (!count || *count <= 0) return refuse(CountUnreadableMessage(name));
    const auto images = icofile::ListImages(*file, *count);
    // With one image, a failed listing reads as a failed load rather than a failed listing.
    if (!images) return refuse(*count == 1 ? LoadFailedMessage : ListingFailedMessage(name));
    for (const icofile::ImageInfo& image : *images)
        out << image.Line() << '\n';
    // Flushed before the checks below, so the listing is out before any refusal appears on err.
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

} // namespace

int Run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // Help words are recognised only in the command position; each command checks its own
    // arguments for --help.
    if (arguments.isEmpty()) return UsageError(err, QStringLiteral("no command"), MainUsage);
    const QString command = arguments.first();
    const QStringList rest = arguments.mid(1);
    if (command == QStringLiteral("--help") || command == QStringLiteral("-h") ||
        command == QStringLiteral("help")) {
        out << MainUsage;
        return ExitOk;
    }
    if (command == QStringLiteral("info")) return info(rest, out, err);
    if (command == QStringLiteral("convert")) return Convert(rest, out, err);
    if (command == QStringLiteral("wmf2bmp")) return Wmf2Bmp(rest, out, err);
    if (command == QStringLiteral("extract")) return extract(rest, out, err);
    if (command == QStringLiteral("join")) return join(rest, out, err);
    return UsageError(err, QStringLiteral("unknown command ") + command, MainUsage);
}

} // namespace lumisk::cli
