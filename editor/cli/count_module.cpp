// lumisk-cli's icon count as a module on QtCore alone: the program loads it for "extract
// --count" and so never loads the GUI libraries for counting.

#include "editor/cli/count_command.h"

#include <QCoreApplication>

// The count's exit status, or NotACount when the command line is not one the count answers by
// itself (a request for help, say): the program then loads the full commands.
extern "C" __attribute__((visibility("default"))) int lumisk_cli_count_main(int argc, char** argv) {
    constexpr int NotACount = -1;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!lumisk::cli::CountsIconsOnly(arguments)) return NotACount;
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = lumisk::cli::CountIcons(arguments.mid(2), out, err);
    out.flush();
    err.flush();
    return status;
}
