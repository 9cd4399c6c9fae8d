#pragma once
// lumisk-cli join: the multi-image builder on the command line.

#include <QStringList>
#include <QTextStream>

namespace lumisk::cli {

// join OUTPUT.ico INPUT.ico...: every input loads into its slot as the builder window loads it
// (a later input replaces an earlier one of the same size and depth; a refused one is skipped
// with the window's message on err); then the used slots are written to OUTPUT as the builder
// writes them. Exit 1 when an input was refused or fewer than two slots are used (then nothing
// is written), 2 on wrong usage.
int join(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace lumisk::cli
