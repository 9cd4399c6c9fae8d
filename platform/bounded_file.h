#pragma once
// Reading files that come from outside into Qt's bytes: only regular files, never more than a
// cap (the reading itself is platform/posix/bounded_read.h).

#include "platform/posix/bounded_read.h"

#include <QByteArray>
#include <QString>

namespace platform {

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
