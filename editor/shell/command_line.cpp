/*
 * Turns the raw command-line text into either a warning or a path and name for the open command.
 * The checks run in order: the shell must give a display name for the line, the line must end in
 * .ico in any case, and it must contain a folder separator. The path to open is the line's folder
 * part, up to and including the last separator, followed by the display name.
 */
#include "editor/shell/command_line.h"

#include "editor/files/file_messages.h"
#include "platform/display_info.h"

namespace lumisk {

namespace {

platform::MessageRequest warning(const QString& text, const QString& title) {
    platform::MessageRequest request;
    request.text = text;
    request.title = title;
    request.icon = platform::MessageIcon::Warning;
    request.buttons = platform::Buttons::Ok;
    return request;
}

const QString OperationErrorTitle = ProductTitle + QStringLiteral(" - 操作错误");

} // namespace

QString CommandLineOf(const QStringList& arguments) {
    return arguments.mid(1).join(u' ');
}

CommandLineOpen CheckCommandLine(const QString& line) {
    CommandLineOpen outcome;
    if (line.isEmpty()) return outcome;

    std::optional<QString> displayName = platform::shellDisplayName(line);
    if (!displayName) {
        outcome.rejection = warning(QStringLiteral("无法打开文件."), ErrorTitle);
        return outcome;
    }
    if (line.right(4).toLower() != QStringLiteral(".ico")) {
        outcome.rejection = warning(QStringLiteral("Invalid file extension."), ErrorTitle);
        return outcome;
    }
    // The folder part ends at the last separator; either kind counts.
    const qsizetype separator = std::max(line.lastIndexOf(u'/'), line.lastIndexOf(u'\\'));
    if (separator < 0) {
        outcome.rejection = warning(QStringLiteral("无法打开文件"), OperationErrorTitle);
        return outcome;
    }
    QString name = *displayName;
    // The display name is cut at its first NUL character, if it has one, before it is joined to
    // the folder.
    const qsizetype nul = name.indexOf(QChar(0));
    if (nul >= 0) name.truncate(nul);
    outcome.OpenPath = line.left(separator + 1) + name;
    outcome.OpenName = name;
    outcome.open = true;
    return outcome;
}

} // namespace lumisk
