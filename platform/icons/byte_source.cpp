/*
 * Provides the two ByteSource implementations, one over an open file descriptor and one over a
 * QByteArray, plus the factory functions that build them. Each read is first checked against
 * size() with has(). In the file source, reads longer than 16 KB go straight to pread; shorter
 * ones are copied out of 4096-byte pages, each read on first use and then kept for the object's
 * lifetime. OpenFileSource checks the path with stat, opens it without waiting, checks again
 * through the descriptor that it is regular and within maxBytes, and only then gives the
 * descriptor to FileSource.
 */
#include "byte_source.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace platform::icons {

namespace {

// Directory walks make many small reads close together; they are served from 4 KB pages read
// once. Large reads (images) go straight to the file. The pages never hold more than the file.
class FileSource : public ByteSource {
public:
    // Takes ownership of fd, and the size is fixed at open time; if the file later shrinks,
    // readFile reports the missing bytes as a failure.
    FileSource(int fd, std::int64_t size) : fd_(fd), size_(size) {}
    // Copying is deleted just below, so each descriptor is closed exactly once.
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::int64_t size() const override { return size_; }
    // Example: offset 4090, length 10 takes 6 bytes from page 0 (at 4090), then 4 bytes from page
    // 1 (at 0).
    std::optional<QByteArray> read(std::int64_t offset, std::int64_t length) const override {
        if (!has(offset, length)) return std::nullopt;
        QByteArray bytes(qsizetype(length), Qt::Uninitialized);
        // Large reads bypass the page map, so images are never cached and the map only grows with
        // small directory reads.
        if (length > MaxPagedRead) {
            if (!readFile(offset, length, bytes.data())) return std::nullopt;
            return bytes;
        }
        std::int64_t done = 0;
        while (done < length) {
            const std::int64_t at = offset + done;
            const QByteArray* page = pageAt(at / PageSize);
            if (!page) return std::nullopt;
            const std::int64_t within = at % PageSize;
            const std::int64_t take = std::min<std::int64_t>(length - done, page->size() - within);
            // Stops instead of looping forever if a page holds no byte at the position being read.
            if (take <= 0) return std::nullopt;
            std::memcpy(bytes.data() + done, page->constData() + within, size_t(take));
            done += take;
        }
        return bytes;
    }

private:
    static constexpr std::int64_t PageSize = 4096;
    static constexpr std::int64_t MaxPagedRead = 4 * PageSize;

    // pread leaves the descriptor's file offset untouched; interrupted calls are retried, and a
    // zero return (end of file) fails the read.
    bool readFile(std::int64_t offset, std::int64_t length, char* into) const {
        std::int64_t done = 0;
        while (done < length) {
            const ssize_t got =
                ::pread(fd_, into + done, size_t(length - done), off_t(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false; // an error, or the file shrank under us
            done += got;
        }
        return true;
    }

    // A page that fails to read is not stored, so a later call tries it again. Example: with size
    // 5000, page 1 starts at 4096 and holds 904 bytes.
    const QByteArray* pageAt(std::int64_t index) const {
        const auto found = pages_.find(index);
        if (found != pages_.end()) return &found->second;
        const std::int64_t start = index * PageSize;
        const std::int64_t length = std::min(PageSize, size_ - start);
        QByteArray page(qsizetype(length), Qt::Uninitialized);
        if (length <= 0 || !readFile(start, length, page.data())) return nullptr;
        // Pointers to unordered_map elements stay valid across rehashing, so pages handed out
        // earlier stay valid after later pages are added.
        return &pages_.emplace(index, std::move(page)).first->second;
    }

    int fd_;
    std::int64_t size_;
    // Mutable so that const read() can fill the cache.
    mutable std::unordered_map<std::int64_t, QByteArray> pages_;
};

class InMemory : public ByteSource {
public:
    explicit InMemory(QByteArray bytes) : bytes_(std::move(bytes)) {}
    std::int64_t size() const override { return bytes_.size(); }
    std::optional<QByteArray> read(std::int64_t offset, std::int64_t length) const override {
        if (!has(offset, length)) return std::nullopt;
        // has() has already confined the range to the array, so mid returns exactly length bytes.
        return bytes_.mid(qsizetype(offset), qsizetype(length));
    }

private:
    QByteArray bytes_;
};

} // namespace

std::unique_ptr<ByteSource> OpenFileSource(const QString& path, std::int64_t maxBytes,
                                           QString* error) {
    auto fail = [&](const QString& why) -> std::unique_ptr<ByteSource> {
        if (error) *error = why;
        return nullptr;
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // stat follows symbolic links; the reason for a failure comes from errno.
    if (::stat(name.constData(), &info) != 0)
        return fail(QStringLiteral("cannot read the file: ") +
                    QString::fromLocal8Bit(std::strerror(errno)));
    // Refusing non-regular files before open means a FIFO or device is never opened through this
    // name.
    if (!S_ISREG(info.st_mode)) return fail(QStringLiteral("not a regular file"));
    // O_NONBLOCK: should the name have turned into a FIFO meanwhile, the open does not wait.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(QStringLiteral("cannot read the file: ") +
                    QString::fromLocal8Bit(std::strerror(errno)));
    // The name may point elsewhere by now, so the descriptor itself decides; the descriptor is
    // closed on every refusal.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("not a regular file"));
    }
    // A size equal to maxBytes is still accepted.
    if (info.st_size > maxBytes) {
        ::close(fd);
        return fail(QStringLiteral("the file is too large"));
    }
    return std::make_unique<FileSource>(fd, std::int64_t(info.st_size));
}

std::unique_ptr<ByteSource> MemorySource(QByteArray bytes) {
    return std::make_unique<InMemory>(std::move(bytes));
}

} // namespace platform::icons
