#include "platform/bounded_file.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads up to `limit` bytes; stops early at the end of the file.
BoundedRead readUpTo(const QString& path, qint64 limit) {
    BoundedRead result;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (path.isEmpty() || ::stat(name.constData(), &info) != 0) {
        result.refusal = FileRefusal::Missing;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.refusal = FileRefusal::NotRegular;
        return result;
    }
    // Non-blocking and checked again once open: the name may have been swapped for a FIFO
    // between the two looks.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        result.refusal = errno == ENOENT ? FileRefusal::Missing : FileRefusal::Unreadable;
        return result;
    }
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.refusal = FileRefusal::NotRegular;
        return result;
    }
    // The stated size only sizes the first allocation; the read itself decides.
    const qint64 expected = std::min<qint64>(limit, std::max<qint64>(info.st_size, 0));
    result.bytes.resize(qsizetype(expected));
    qint64 filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled >= limit) break;
            const qint64 grown = std::min<qint64>(limit, std::max<qint64>(filled * 2, 4096));
            result.bytes.resize(qsizetype(grown));
        }
        const ssize_t n =
            ::read(fd.get(), result.bytes.data() + filled, size_t(result.bytes.size() - filled));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.bytes.clear();
            result.refusal = FileRefusal::Unreadable;
            return result;
        }
        if (n == 0) break;
        filled += n;
    }
    result.bytes.truncate(qsizetype(filled));
    return result;
}

} // namespace

BoundedRead readWholeFile(const QString& path, qint64 cap) {
    BoundedRead result = readUpTo(path, cap + 1);
    if (result.ok() && result.bytes.size() > cap) {
        result.bytes.clear();
        result.refusal = FileRefusal::TooLarge;
    }
    return result;
}

BoundedRead readFileStart(const QString& path, qint64 cap) {
    return readUpTo(path, cap);
}

bool isRegularFile(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

} // namespace platform
