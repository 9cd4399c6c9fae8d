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

} // namespace lumisk::cli
