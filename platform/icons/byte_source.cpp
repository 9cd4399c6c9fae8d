#include "byte_source.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::icons {

namespace {

class FileSource : public ByteSource {
public:
    FileSource(int fd, std::int64_t size) : fd_(fd), size_(size) {}
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::int64_t size() const override { return size_; }
    std::optional<QByteArray> read(std::int64_t offset, std::int64_t length) const override {
        if (!has(offset, length)) return std::nullopt;
        QByteArray bytes(qsizetype(length), Qt::Uninitialized);
        std::int64_t done = 0;
        while (done < length) {
            const ssize_t got =
                ::pread(fd_, bytes.data() + done, size_t(length - done), off_t(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return std::nullopt; // an error, or the file shrank under us
            done += got;
        }
        return bytes;
    }

private:
    int fd_;
    std::int64_t size_;
};

class InMemory : public ByteSource {
public:
    explicit InMemory(QByteArray bytes) : bytes_(std::move(bytes)) {}
    std::int64_t size() const override { return bytes_.size(); }
    std::optional<QByteArray> read(std::int64_t offset, std::int64_t length) const override {
        if (!has(offset, length)) return std::nullopt;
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
    if (::stat(name.constData(), &info) != 0)
        return fail(QStringLiteral("cannot read the file: ") +
                    QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(info.st_mode)) return fail(QStringLiteral("not a regular file"));
    // O_NONBLOCK: should the name have turned into a FIFO meanwhile, the open does not wait.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(QStringLiteral("cannot read the file: ") +
                    QString::fromLocal8Bit(std::strerror(errno)));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("not a regular file"));
    }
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
