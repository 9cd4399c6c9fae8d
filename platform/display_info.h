#pragma once
// What the programs ask of the desktop before and while they run: the colour depth of the
// display, the name the shell shows for a file, and the system and temporary folders.

#include <QString>
#include <optional>

namespace platform {

// Bits per pixel of the primary screen; 0 when there is no screen.
int displayBitsPerPixel();

// The name the shell shows for a path: its file name when the file or folder exists, nothing
// when it does not. A relative path is looked up in the working folder.
std::optional<QString> shellDisplayName(const QString& path);

// The system folder of the Windows compatibility layer (its system32), when there is one that
// holds the named library; otherwise the suite's data folder. No trailing separator.
QString systemFolderFor(const QString& libraryName);
// The library's path in that folder, with the layer's own spelling of the name when it has it.
QString systemLibraryPath(const QString& libraryName);

// A temporary folder private to this run of the program, created on first use and removed when
// the program ends; ends in a separator. Files the programs name in it cannot collide with
// another user's or another run's.
QString temporaryFolder();

} // namespace platform
