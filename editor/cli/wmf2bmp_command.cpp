/*
 * Loads INPUT and writes it to OUTPUT as a bitmap: a file that looks like a metafile is played by
 * the platform renderer, anything else goes to the converter's picture loader. Help is checked
 * before anything else, a wrong argument count or an option-like argument gives the usage text and
 * ExitUsage, and a null picture or a failed save gives a message on err and ExitRefused.
 */
#include "editor/cli/wmf2bmp_command.h"

#include "editor/cli/cli.h"
#include "editor/wmf2bmp/wmf2bmp_engine.h"
#include "platform/metafile/metafile.h"

#include <QFileInfo>

namespace lumisk::cli {

const QString Wmf2BmpUsage = QStringLiteral(
    "Usage: lumisk-cli wmf2bmp INPUT OUTPUT.bmp\n"
    "Writes what the WMF to BMP converter saves: INPUT, a Windows metafile (placeable or plain\n"
    ".wmf, .emf) played at its natural size, or a picture (.bmp .png .gif .jpg) at its own\n"
    "size, as a 24-bit bitmap. An existing OUTPUT is replaced.\n"
    "Exit status: 0 written, 1 INPUT could not be loaded or OUTPUT not written (the reason is\n"
    "on standard error), 2 wrong usage.\n");

int Wmf2Bmp(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // Checked before the count, so -h or --help anywhere prints the usage and succeeds, even
    // alongside extra arguments.
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        out << Wmf2BmpUsage;
        return ExitOk;
    }
    // Either path starting with "--" is taken as an unknown option, not as a file name.
    if (arguments.size() != 2 || arguments[0].startsWith(QStringLiteral("--")) ||
        arguments[1].startsWith(QStringLiteral("--"))) {
        err << "lumisk-cli: wmf2bmp takes INPUT and OUTPUT\n\n" << Wmf2BmpUsage;
        return ExitUsage;
    }
    const QString input = arguments[0], output = arguments[1];
    QImage picture;
    QString reason;
    // renderMetafile fills reason itself when it fails; the picture branch sets its fixed reason
    // up front, which is printed only if loading gives a null picture.
    if (platform::looksLikeMetafile(input)) {
        picture = platform::renderMetafile(input, &reason);
    } else {
        picture = wmf2bmp::LoadPicture(input);
        reason = QStringLiteral("not a metafile or a picture that can be loaded");
    }
    if (picture.isNull()) {
        err << input << ": " << reason << '\n';
        return ExitRefused;
    }
    // The output path is made absolute against the current directory before saving.
    if (!wmf2bmp::SaveBitmap(picture, QFileInfo(output).absoluteFilePath())) {
        err << output << ": cannot be written\n";
        return ExitRefused;
    }
    return ExitOk;
}

} // namespace lumisk::cli
