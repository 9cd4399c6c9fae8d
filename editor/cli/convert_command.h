#pragma once

#include <QStringList>
#include <QTextStream>

namespace lumisk::cli {

// lumisk-cli convert: one file, or many into one folder (--to KIND --out-dir DIR).
int Convert(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace lumisk::cli
