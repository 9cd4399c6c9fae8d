#pragma once
// The shell stand-in: hands files, pages, mail links and program names to the desktop. Like the
// Windows shell call it replaces, it reports nothing the caller must act on.

#include <QString>

namespace platform {

// Opens a target the way the Windows shell does with the default verb. A name with a leading
// slash ("/update.exe") is a program of the suite: it is looked up beside the running program
// (with and without its ".exe") and started detached, with no arguments. Other names are files
// of the working folder, pages ("http..."), or mail links ("mailto:..."), opened with their
// associated program. Returns whether something was started.
bool shellExecute(const QString& target);

// The program that would open a file (the desktop's association), empty when there is none.
QString findExecutable(const QString& file);

// The folder the running program lives in (the application folder).
QString applicationFolder();

} // namespace platform
