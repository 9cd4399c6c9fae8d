#pragma once
// ModRecent: the list of up to four recent files shown at the end of the File menu, and the
// working folder of the last run. Both live in the registry only between runs: they are read
// (and deleted) at start and written back when the main window closes.

#include <QString>
#include <array>

namespace lumisk {

inline constexpr int RecentCount = 4;
inline const QString RecentFilesKey = QStringLiteral("Software\\Quellan\\Pixmoor\\Recent Files");
inline const QString RecentFolderKey = QStringLiteral("Software\\Quellan\\Pixmoor\\Recent Folder");
inline const QString RecentFolderValue = QStringLiteral("Folder");
// A value is taken only when it fits the 260-character buffer with its terminating NUL.
inline constexpr int RegistryBufferChars = 260;

// The text after the last separator of a path (the whole path when it has none).
QString FileName(const QString& path);

// The tags of MnuRecent(1..4): full paths, an empty tag for an unused item. Used items always
// come first once the list has been loaded or compacted.
struct RecentList {
    std::array<QString, RecentCount> tags;

    int used() const;
    // Whether the separator MnuRecent(0) shows.
    bool separatorShown() const { return !tags[0].isEmpty(); }
    // "&k name" for item k (1..4).
    QString caption(int k) const;

    // Closes the gaps left by cleared tags, keeping the order.
    void compact();
    // A new path goes to the top; the same path further down moves up; the fifth drops off.
    void add(const QString& path);
    // Clears item k (1..4) and closes the gap.
    void remove(int k);
};

// Reads "1." to "4." (each deleted after reading, read or not) into consecutive items.
RecentList LoadRecentFiles();
// Writes items 1.. up to the first unused one as "1." .. "4.".
void SaveRecentFiles(const RecentList& list);

// Makes the application folder the working folder, then the remembered one when it still
// exists; the remembered value is deleted.
void RestoreWorkingFolder(const QString& applicationFolder);
// Remembers the current working folder.
void SaveWorkingFolder();

} // namespace lumisk
