#pragma once
// lumisk-cli extract --count: the number of icons of each file, from the resource directories
// alone. It needs QtCore and nothing of the GUI libraries, so lumisk-cli runs it without loading
// them.

#include <QStringList>
#include <QTextStream>

namespace lumisk::cli {

// One file: the number alone; several: COUNT<TAB>FILE per line. A file that cannot be read
// counts 0 and says why on standard error (exit status 1).
int CountIcons(const QStringList& files, QTextStream& out, QTextStream& err);

// True for "extract --count FILE..." without a request for help: the command line CountIcons
// answers by itself.
bool CountsIconsOnly(const QStringList& arguments);

} // namespace lumisk::cli
