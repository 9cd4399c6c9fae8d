#pragma once
// The shell stand-in: hands files, pages, mail links and program names to the desktop. Like the
// Windows shell call it replaces, it reports nothing the caller must act on.

#include <QString>

namespace platform {

// Opens a target the way the Windows shell does with the default verb. A name with a leading
// slash ("/update.exe") is a file of the suite: it is looked up beside the running program
// (with and without its ".exe"); a program is started detached with no arguments and never
// through a command line, any other file ("/help.chm") opens with its associated program. Only
// a plain file name is accepted there: no folders, no "..". Other names are pages ("http..."),
// mail links ("mailto:...") or files of the working folder, handed to the desktop. Returns
// whether something was started.
bool shellExecute(const QString& target);

// The program that would open an existing file: the default application of its type (or of a
// parent type) from the desktop's mimeapps.list files and caches, the program of that
// application's Exec line. Empty when the file is missing or nothing is associated.
QString findExecutable(const QString& file);

// The folder the running program lives in (the application folder).
QString applicationFolder();

// A data file or folder the suite ships: beside the program, as in the build tree, else in an
// install tree's share/vantorel (applicationFolder()/../share/vantorel). The path beside the
// program when neither holds it, so that messages name where it was expected.
QString suiteDataFile(const QString& name);
// An install tree's share/vantorel when the program lives in one, else the application folder.
QString suiteDataFolder();

// Tests put stand-in programs in a private folder of their own instead of beside the test
// program, where tests running side by side would overwrite each other's. Restores the real
// folder when it goes out of scope.
class ScopedApplicationFolder {
public:
    explicit ScopedApplicationFolder(const QString& folder);
    ~ScopedApplicationFolder();
    ScopedApplicationFolder(const ScopedApplicationFolder&) = delete;
    ScopedApplicationFolder& operator=(const ScopedApplicationFolder&) = delete;

private:
    QString previous_;
};

} // namespace platform
