#pragma once
// Files are replaced, never overwritten in place: the new content goes to a temporary file in
// the same folder, which is renamed over the old one only when every byte is written.

#include <QByteArray>
#include <QString>

namespace platform {

// Replacing a file always waits until the new content is on the disk before it takes the old
// one's place, so a crash leaves one or the other whole. A file that did not exist has nothing
// to lose: batch work may skip that wait for it (as cp does) and still never shows a
// half-written file under its name.
enum class Durability { Synced, NewFilesUnsynced };

bool writeFileAtomically(const QString& path, const QByteArray& bytes,
                         Durability durability = Durability::Synced);

} // namespace platform
