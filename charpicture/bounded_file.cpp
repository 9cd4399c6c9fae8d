#include "bounded_file.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace charvo {

namespace {

// Opened without blocking and checked on the open descriptor, so a file swapped for a FIFO
// between a check and the open cannot stall the program.
int openRegular(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return -1;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

bool FileExists(const QString& path) {
    const int fd = openRegular(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::optional<FilePrefix> ReadFilePrefix(const QString& path, qint64 cap) {
    const int fd = openRegular(path);
    if (fd < 0) return std::nullopt;
    FilePrefix prefix;
    prefix.bytes.resize(qsizetype(cap) + 1); // one more tells whether the file goes on
    qint64 got = 0;
    while (got < cap + 1) {
        const ssize_t n = ::read(fd, prefix.bytes.data() + got, size_t(cap + 1 - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    prefix.truncated = got > cap;
    prefix.bytes.truncate(qsizetype(std::min(got, cap)));
    return prefix;
}

} // namespace charvo
