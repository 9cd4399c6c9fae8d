#pragma once
// lumisk-cli extract: icons out of programs, libraries, icon libraries and animated cursors.

#include <QStringList>
#include <QTextStream>

namespace lumisk::cli {

// extract --count FILE...            the icon count (an animated cursor: its steps)
// extract FILE --index N OUTPUT.ico  icon N as the editor's extract and save commands write it
// extract --all OUTDIR FILE...       every icon as OUTDIR/<name>-<index>.ico
// Exit 0; 1 when a file was refused (its reason on err; the other files are still done); 2 on
// wrong usage.
int extract(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace lumisk::cli
