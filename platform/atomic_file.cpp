#include "platform/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace platform {

namespace {

// A new file written unnamed in its folder and linked under its name once whole. Nothing when
// that cannot be done here (the name exists, the file system has no unnamed files, /proc is
// missing): the caller then takes the synced way.
std::optional<bool> writeNewFileUnsynced(const QString& path, const QByteArray& bytes) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return false; // a full disk or a size limit: nothing was named
        }
        done += n;
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const QByteArray name = QFile::encodeName(path);
    const bool linked =
        ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    ::close(fd);
    if (!linked) return std::nullopt;
    return true;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, Durability durability) {
    if (path.isEmpty()) return false;
    if (durability == Durability::NewFilesUnsynced) {
        if (const auto written = writeNewFileUnsynced(path, bytes)) return *written;
    }
    QSaveFile file(path);
    // Renaming over the old file is the point; never fall back to writing it in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // write() only fills Qt's buffer; a full disk or a size limit shows up at the flush, and
    // commit() would still rename the cut-short file over the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    return file.commit();
}

} // namespace platform
