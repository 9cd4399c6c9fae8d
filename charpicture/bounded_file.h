#pragma once
// Reading outside files without trusting them: only regular files are opened (a FIFO, socket or
// device never is, so nothing blocks or streams forever), and no more than a cap is read.

#include <QByteArray>
#include <QString>
#include <optional>

namespace charvo {

// True when path names a regular file whose length can be read.
bool FileExists(const QString& path);

// The first cap bytes of a regular file (all of it when shorter), and whether more followed.
struct FilePrefix {
    QByteArray bytes;
    bool truncated = false;
};
// Nothing when the file is missing, not a regular file or unreadable.
std::optional<FilePrefix> ReadFilePrefix(const QString& path, qint64 cap);

} // namespace charvo
