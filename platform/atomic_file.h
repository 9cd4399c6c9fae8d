#pragma once
// Files are replaced, never overwritten in place: the new content goes to a temporary file in
// the same folder, which is renamed over the old one only when every byte is written.

#include <QByteArray>
#include <QString>

namespace platform {

bool writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace platform
