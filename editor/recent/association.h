#pragma once
// The .ico association, written at every start: the four classes-root values the editor has
// always written, and on this desktop the entry that really makes icons open in lumisk (a
// freedesktop .desktop file, made the default only where the user has chosen none).

#include <QString>
#include <QStringList>

namespace lumisk {

// The program file name the association command names.
inline const QString ProgramFileName = QStringLiteral("lumisk");
inline const QString DesktopEntryName = QStringLiteral("lumisk.desktop");
// The types an .ico file goes by on this desktop.
inline const QStringList IconMimeTypes{QStringLiteral("image/vnd.microsoft.icon"),
                                       QStringLiteral("image/x-icon")};

// The open command: the folder, a separator unless it ends in one, the program, " %1".
QString AssociationCommand(const QString& applicationFolder);

// Writes ".ico", "icofile", "icofile\DefaultIcon" and "icofile\Shell\Open\Command"; a key that
// cannot be made is skipped.
void RegisterAssociation(const QString& applicationFolder);

// The .desktop entry's text for a program at programPath; empty when the path cannot be written
// into an Exec line (a line break in it).
QString DesktopEntryText(const QString& programPath);

// The user's applications folder ($XDG_DATA_HOME/applications) and mimeapps.list
// ($XDG_CONFIG_HOME/mimeapps.list).
QString UserApplicationsFolder();
QString UserMimeAppsList();

// Writes lumisk.desktop for programPath (only when its text changed) and makes it the default
// for the icon types the user's mimeapps.list names no default for. Returns false when
// something could not be written; nothing the user chose is ever replaced.
bool RegisterDesktopAssociation(const QString& programPath);

// mimeapps.list text with our entry added as default for the types that have none; the text as
// it was when nothing is missing.
QString WithDefaultHandler(const QString& mimeApps, const QString& desktopId,
                           const QStringList& types);

} // namespace lumisk
