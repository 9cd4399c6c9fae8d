#pragma once
// Windows dialog filters ("Icons|*.ico;*.cur|All|*.*") in the form Qt's file dialog reads.

#include <QString>
#include <QStringList>

namespace platform {

// One Qt name filter per description/pattern pair; "*.*" matches every file, as on Windows. An
// unpaired trailing description is dropped.
QStringList qtNameFilters(const QString& windowsFilter);

// The extension to append when the user types none: "ico" from "ico", ".ico" or "*.ico";
// empty for wildcards such as "*.*".
QString plainExtension(const QString& defaultExtension);

} // namespace platform
