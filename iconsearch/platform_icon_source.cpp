// The search reads icons through the platform's icon resource reader.

#include "icon_source.h"
#include "platform/icons/icon_resources.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace seekra {

namespace {

class ResourceFile : public IconFile {
public:
    explicit ResourceFile(platform::IconResourceFile file) : file_(std::move(file)) {}
    int count() const override { return file_.count(); }
    std::optional<IconImage> icon(int index) const override {
        std::optional<platform::IconPlanes> planes = file_.icon(index);
        if (!planes) return std::nullopt;
        return IconImage{planes->width, planes->height, std::move(planes->colour),
                         std::move(planes->mask)};
    }

private:
    platform::IconResourceFile file_;
};

// A descriptor closed on every path.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

class PlatformSource : public IconSource {
public:
    std::unique_ptr<IconFile> open(const QByteArray& path) override {
        const QString name = QFile::decodeName(path);
        if (QFile::encodeName(name) == path) return wrap(platform::IconResourceFile::open(name));
        // A name that is not valid UTF-8 has no QString of its own: open the real bytes here
        // (non-blocking, regular files only) and let the reader open the same file through
        // the descriptor's link.
        const Descriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat info {};
        if (fd.get() < 0 || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
        return wrap(
            platform::IconResourceFile::open(QStringLiteral("/proc/self/fd/%1").arg(fd.get())));
    }

private:
    static std::unique_ptr<IconFile> wrap(std::optional<platform::IconResourceFile> file) {
        if (!file) return nullptr;
        return std::make_unique<ResourceFile>(std::move(*file));
    }
};

} // namespace

std::unique_ptr<IconSource> PlatformIconSource() {
    return std::make_unique<PlatformSource>();
}

} // namespace seekra
