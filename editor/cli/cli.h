#pragma once
// lumisk-cli: the editor's file engine on the command line. "info" lists the images of an icon
// file as the image choice lists them; "convert" opens an icon (or a small picture) the way the
// editor does and saves it the way the editor's save commands do.

#include <QStringList>
#include <QTextStream>

namespace lumisk::cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitRefused = 1; // the editor refused the input or could not save
inline constexpr int ExitUsage = 2;

// arguments without the program's name; messages go to err, listings to out.
int Run(const QStringList& arguments, QTextStream& out, QTextStream& err);

inline bool WantsHelp(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

// The problem, then the command's usage; exits with ExitUsage.
inline int UsageError(QTextStream& err, const QString& problem, const QString& usage) {
    err << "lumisk-cli: " << problem << "\n\n" << usage;
    return ExitUsage;
}

} // namespace lumisk::cli
