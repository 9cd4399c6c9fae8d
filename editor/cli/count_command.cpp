/*
 * Counts the icons in each named file by opening it as an icon resource file, and recognises the
 * command line this count can answer without the rest of the commands.
 */
#include "count_command.h"

#include "editor/cli/cli.h"
#include "platform/icons/icon_resources.h"

namespace lumisk::cli {

int CountIcons(const QStringList& files, QTextStream& out, QTextStream& err) {
    int status = ExitOk;
    for (const QString& path : files) {
        QString why;
        const auto file = platform::IconResourceFile::open(path, &why);
        if (!file) {
            err << path << ": " << why << '\n';
            status = ExitRefused;
        }
        // A file that cannot be opened still prints a line with 0, so several files always give
        // one line each.
        const int n = file ? file->count() : 0;
        if (files.size() == 1)
            out << n << '\n';
        else
            out << n << '\t' << path << '\n';
    }
    return status;
}

// This needs "extract", then "--count", then at least one file, and no help request as WantsHelp
// judges it.
bool CountsIconsOnly(const QStringList& arguments) {
    return arguments.size() >= 3 && arguments[0] == QStringLiteral("extract") &&
           arguments[1] == QStringLiteral("--count") && !WantsHelp(arguments);
}

} // namespace lumisk::cli
