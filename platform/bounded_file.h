#pragma once
// Reading files that come from outside: only regular files, never more than a cap. A FIFO, a
// socket or a device is refused before it is opened for reading (a FIFO would block, /dev/zero
// never ends, and their reported size of 0 proves nothing).

#include <QByteArray>
#include <QString>

namespace platform {

enum class FileRefusal {
    None,
    Missing,    // no such file, or not reachable
    NotRegular, // a folder, FIFO, socket or device
    TooLarge,   // longer than the cap (whole reads only)
    Unreadable, // it exists but reading failed
};

struct BoundedRead {
    QByteArray bytes;
    FileRefusal refusal = FileRefusal::None;
    bool ok() const { return refusal == FileRefusal::None; }
};

// The whole file when it holds at most `cap` bytes; TooLarge when it holds more.
BoundedRead readWholeFile(const QString& path, qint64 cap);
// At most the first `cap` bytes of the file, for readers that look only at a file's start.
BoundedRead readFileStart(const QString& path, qint64 cap);
// True when the path names a regular file (following links), without opening it.
bool isRegularFile(const QString& path);

} // namespace platform
