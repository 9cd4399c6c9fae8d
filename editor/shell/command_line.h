#pragma once
// Opening the file named on the command line: the checks it passes before the open command sees
// it, and the messages of the three ways it can be turned away.

#include "platform/prompter.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lumisk {

// The whole command line as one text, the way the program received it: the arguments after the
// program's name joined by single spaces. Nothing is unquoted or split.
QString CommandLineOf(const QStringList& arguments);

struct CommandLineOpen {
    // Set when the line is turned away; the program goes on with its blank icon.
    std::optional<platform::MessageRequest> rejection;
    // Set when the open command should run, without its dialog, on these.
    QString OpenPath;
    QString OpenName;
    bool open = false;
};

// Empty lines do nothing; otherwise either a rejection or the path and name to open.
CommandLineOpen CheckCommandLine(const QString& line);

} // namespace lumisk
