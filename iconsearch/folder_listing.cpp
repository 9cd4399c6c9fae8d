/*
 * Lists the subfolders or the matching files of one folder, sorted by case-folded display name.
 * When it is built, FolderGuard reads the devices of kernel mounts from mountinfo. After that,
 * enter admits a folder only if it opens as a folder, does not lie on a kernel file system, and
 * has not been seen before by device and inode, which stops loops through links. A listing reads
 * entries with readdir, skips names starting with a dot, keeps those the filter accepts and sorts
 * them in chunks. The pulse runs every 2048 entries read and between sort steps, so the caller
 * gets control during long listings.
 */
#include "folder_listing.h"

#include "search_keys.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace seekra {

namespace {

// Kernel trees: listing them is useless at best and can block or take a long time at worst.
bool isKernelFileSystemName(const QByteArray& type) {
    static const char* const names[] = {
        "proc",     "sysfs",   "devtmpfs",   "devpts", "cgroup",      "cgroup2",
        "debugfs",  "tracefs", "securityfs", "pstore", "bpf",         "configfs",
        "efivarfs", "mqueue",  "fusectl",    "autofs", "binfmt_misc",
    };
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* name) { return type == name; });
}

bool isKernelFileSystemMagic(long type) {
    switch (static_cast<unsigned long>(type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case PSTOREFS_MAGIC:
    case BPF_FS_MAGIC:
        return true;
    default:
        return false;
    }
}

// "36 35 98:0 /root /mnt opts [optional fields] - type source opts", one mount per line.
std::set<dev_t> kernelMountDevices() {
    std::set<dev_t> devices;
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) return devices;
    // 8 << 20 is 8,388,608 bytes; only that much of the table is read.
    constexpr qint64 Cap = 8 << 20;
    const QByteArray text = table.read(Cap);
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3) continue;
        // The number of optional fields varies, so the type is found after the "-" separator, not
        // at a fixed index.
        const qsizetype dash = fields.indexOf("-");
        if (dash < 0 || dash + 1 >= fields.size()) continue;
        if (!isKernelFileSystemName(fields[dash + 1])) continue;
        // Field 2 holds "major:minor"; "98:0" gives makedev(98, 0).
        const QList<QByteArray> numbers = fields[2].split(':');
        if (numbers.size() != 2) continue;
        bool majorOk = false, minorOk = false;
        const unsigned major = numbers[0].toUInt(&majorOk);
        const unsigned minor = numbers[1].toUInt(&minorOk);
        if (majorOk && minorOk) devices.insert(makedev(major, minor));
    }
    return devices;
}

class Folder {
public:
    explicit Folder(const QByteArray& path)
        : dir_(opendir(path.isEmpty() ? "." : path.constData())) {}
    ~Folder() {
        if (dir_) closedir(dir_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    DIR* get() const { return dir_; }

private:
    DIR* dir_;
};

enum class Kind { Folder, File, Other };

Kind kindOf(DIR* dir, const dirent* entry) {
    switch (entry->d_type) {
    case DT_DIR:
        return Kind::Folder;
    case DT_REG:
        return Kind::File;
    case DT_LNK:
    // Links and unknown types are resolved with fstatat, which follows links, so a link to a
    // folder counts as a folder. A broken link counts as Other.
    case DT_UNKNOWN:
        break;
    default:
        return Kind::Other; // FIFO, socket, device
    }
    struct stat info {};
    if (fstatat(dirfd(dir), entry->d_name, &info, 0) != 0) return Kind::Other;
    if (S_ISDIR(info.st_mode)) return Kind::Folder;
    return S_ISREG(info.st_mode) ? Kind::File : Kind::Other;
}

struct Named {
    QString folded; // the shown name, case-folded: the sort key
    QByteArray name;
};

// Entries read, sorted or merged between two pulses.
constexpr std::size_t PulseEvery = 2048;

bool before(const Named& a, const Named& b) {
    const int order = QString::compare(a.folded, b.folded, Qt::CaseSensitive);
    // Equal folded names are ordered by their raw bytes, so "A" and "a" always come out in the
    // same order.
    return order != 0 ? order < 0 : a.name < b.name;
}

// A merge sort in runs, with a pulse between runs and merges: a folder of 100,000 names takes
// longer to sort than the window may wait.
std::vector<QByteArray> sortedNames(std::vector<Named>& entries, const ListingPulse& pulse) {
    const auto tick = [&] {
        if (pulse) pulse();
    };
    const std::size_t size = entries.size();
    // With 5000 entries, the chunks [0,2048), [2048,4096) and [4096,5000) are sorted first. Width
    // 2048 then merges [0,4096), and width 4096 merges that with [4096,5000).
    for (std::size_t start = 0; start < size; start += PulseEvery) {
        std::sort(entries.begin() + start, entries.begin() + std::min(size, start + PulseEvery),
                  before);
        // The pulse runs only when there is more than one chunk.
        if (size > PulseEvery) tick();
    }
    for (std::size_t width = PulseEvery; width < size; width *= 2) {
        for (std::size_t start = 0; start + width < size; start += 2 * width) {
            std::inplace_merge(entries.begin() + start, entries.begin() + start + width,
                               entries.begin() + std::min(size, start + 2 * width), before);
            tick();
        }
    }
    std::vector<QByteArray> names;
    names.reserve(size);
    for (Named& entry : entries)
        names.push_back(std::move(entry.name));
    return names;
}

template <typename Keep>
std::vector<QByteArray> listFolder(const QByteArray& path, const ListingPulse& pulse, Keep keep) {
    std::vector<Named> entries;
    {
        // Folder closes the directory at the end of this block, before sorting starts.
        Folder folder(path);
        // A folder that cannot be opened gives an empty list, the same as an empty folder.
        if (!folder.get()) return {};
        int read = 0;
        while (const dirent* entry = readdir(folder.get())) {
            // Every entry read counts toward the pulse, including skipped and rejected ones.
            if (pulse && ++read % PulseEvery == 0) pulse();
            // This skips ".", ".." and every hidden name.
            if (entry->d_name[0] == '.') continue;
            const QByteArray name(entry->d_name);
            QString folded = DisplayPath(name).toCaseFolded();
            if (keep(folder.get(), entry, folded)) entries.push_back({std::move(folded), name});
        }
    }
    return sortedNames(entries, pulse);
}

} // namespace

FolderGuard::FolderGuard() : kernelDevices_(kernelMountDevices()) {}

bool FolderGuard::enter(const QByteArray& folder) {
    const int fd = open(folder.isEmpty() ? "." : folder.constData(),
                        O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    struct statfs system {};
    const bool known = fstat(fd, &info) == 0 && fstatfs(fd, &system) == 0;
    close(fd);
    if (!known || !S_ISDIR(info.st_mode)) return false;
    // Kernel file systems are caught either by a device listed in mountinfo or by the statfs type,
    // which also covers mounts that mountinfo missed.
    if (kernelDevices_.count(info.st_dev) || isKernelFileSystemMagic(system.f_type)) return false;
    // insert returns false when the same device and inode come again, so a folder is entered once.
    return visited_.insert({info.st_dev, info.st_ino}).second;
}

std::vector<QByteArray> ListSubFolders(const QByteArray& folder, const ListingPulse& pulse) {
    return listFolder(folder, pulse, [](DIR* dir, const dirent* entry, const QString&) {
        // Links to folders are listed as subfolders, and enter keeps a folder from being walked
        // twice.
        return kindOf(dir, entry) == Kind::Folder;
    });
}

std::vector<QByteArray> ListMatchingFiles(const QByteArray& folder, const FilePatterns& patterns,
                                          const ListingPulse& pulse) {
    return listFolder(folder, pulse, [&](DIR* dir, const dirent* entry, const QString& folded) {
        // The pattern is checked first, so kindOf, and its fstatat, runs only for names that
        // match.
        return patterns.matchesFolded(folded) && kindOf(dir, entry) == Kind::File;
    });
}

} // namespace seekra
