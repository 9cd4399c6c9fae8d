/*
 * Joins single-image icons into one multi-image icon. Each input is loaded into an IconBuilder,
 * and any input it refuses is reported with the builder's message. The result is written only when
 * the builder can build. Usage is checked before anything is loaded.
 */
#include "editor/cli/join.h"

#include "editor/builder/icon_builder.h"
#include "editor/cli/cli.h"

#include <QFileInfo>

namespace lumisk::cli {

namespace {

const QString JoinUsage = QStringLiteral(
    "Usage: lumisk-cli join OUTPUT.ico INPUT.ico...\n"
    "Joins single-image icons of 16, 32 or 48 pixels and 1, 4, 8 or 24 bits into one\n"
    "multi-image icon, as the editor's icon resource builder does: each INPUT takes the slot of\n"
    "its size and depth (a later INPUT replaces an earlier one of the same slot), at most ten\n"
    "slots, images written from 48 pixels true colour down to 16 pixels monochrome.\n"
    "A refused INPUT is skipped with the editor's message on standard error.\n"
    "Exit status: 0 written, 1 an INPUT was refused, fewer than two images remain (nothing is\n"
    "written) or OUTPUT could not be written, 2 wrong usage.\n");

} // namespace

int join(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // Help is given only when it is the sole argument; in "join out.ico --help", "--help" is taken
    // as an input.
    if (arguments.size() == 1 &&
        (arguments[0] == QStringLiteral("--help") || arguments[0] == QStringLiteral("-h"))) {
        out << JoinUsage;
        return ExitOk;
    }
    if (arguments.size() < 2) {
        err << "lumisk-cli: join takes OUTPUT and at least one INPUT\n\n" << JoinUsage;
        return ExitUsage;
    }
    const QString output = arguments[0];
    // The suffix check ignores case, so "OUT.ICO" is accepted.
    if (!output.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive)) {
        err << "lumisk-cli: OUTPUT must end in .ico\n\n" << JoinUsage;
        return ExitUsage;
    }

    IconBuilder builder;
    bool refused = false;
    for (const QString& input : arguments.mid(1)) {
        const BuilderLoad load = builder.LoadFile(input, QFileInfo(input).fileName());
        // A refused input does not stop the loop; later inputs still load, and a later one of the
        // same slot replaces an earlier one.
        if (load.loaded()) continue;
        err << input << ": " << load.message << '\n';
        refused = true;
    }
    // Nothing is written unless canBuild holds; Used() names how many slots were filled, so two
    // inputs of one size and depth fill one slot and are refused.
    if (!builder.canBuild()) {
        err << "lumisk-cli: " << builder.Used()
            << " image(s) to join; at least two are needed, nothing written\n";
        return ExitRefused;
    }
    if (!builder.WriteTo(output)) {
        err << BuilderWriteFailedMessage(output) << '\n';
        return ExitRefused;
    }
    // Output was written, but a refused input still makes the exit status 1.
    return refused ? ExitRefused : ExitOk;
}

} // namespace lumisk::cli
