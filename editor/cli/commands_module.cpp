// Every lumisk-cli command, as a module the program loads when a command needs the GUI
// libraries (images, fonts): the program itself starts without them.

#include "editor/cli/cli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

extern "C" __attribute__((visibility("default"))) int lumisk_cli_main(int argc, char** argv) {
    // Metafile text needs the font database, which comes with a GUI application; the other
    // commands start without one.
    const bool drawsText = argc > 1 && qstrcmp(argv[1], "wmf2bmp") == 0;
    if (drawsText && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application =
        drawsText ? std::make_unique<QGuiApplication>(argc, argv)
                  : std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = lumisk::cli::Run(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return status;
}
