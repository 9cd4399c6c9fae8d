#pragma once
// The drive list of the folder chooser: "/" and then the mounted volumes a user keeps files on,
// without the kernel's trees and the system's own memory mounts.

#include <QStringList>

namespace seekra {

QStringList DriveList();

} // namespace seekra
