/*
 * Writes a file that must not exist yet: the bytes go into an unnamed O_TMPFILE in the
 * destination's folder, and only after every byte is written is that file linked under the path
 * through its /proc/self/fd entry. No data is synced to disk.
 */
#include "platform/posix/new_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

// The text before the last slash: "a.bmp" gives ".", "/a.bmp" gives "/", "x/y/a.bmp" gives "x/y".
std::string folderOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    if (!slash) return ".";
    if (slash == path) return "/";
    return std::string(path, size_t(slash - path));
}

} // namespace

NewFileWrite writeNewFileUnsynced(const char* path, const void* bytes, std::size_t size) {
    if (!path || !*path) return NewFileWrite::NotHere;
    const int fd = ::open(folderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return NewFileWrite::NotHere;
    const auto* data = static_cast<const char*>(bytes);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns zero counts as failure, so the loop cannot spin without progress.
        if (n <= 0) {
            ::close(fd);
            return NewFileWrite::Failed;
        }
        done += size_t(n);
    }
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    // linkat fails when the path already exists, so an existing file is never replaced.
    const bool linked = ::linkat(AT_FDCWD, self, AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0;
    ::close(fd);
    return linked ? NewFileWrite::Written : NewFileWrite::NotHere;
}

} // namespace platform
