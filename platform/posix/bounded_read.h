#pragma once
// Reading files that come from outside, on the system's calls alone: only regular files, never
// more than a limit. A FIFO, a socket or a device is refused before it is opened for reading (a
// FIFO would block, /dev/zero never ends, and their reported size of 0 proves nothing). The
// bytes go into any container with size, resize and data (QByteArray, std::string).

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

enum class FileRefusal {
    None,
    Missing,    // no such file, or not reachable
    NotRegular, // a folder, FIFO, socket or device
    TooLarge,   // longer than the cap (whole reads only)
    Unreadable, // it exists but reading failed
};

// Reads up to `limit` bytes of the file into `bytes`, stopping early at its end; `bytes` is
// empty unless the answer is None.
template <typename Bytes>
FileRefusal readRegularFileUpTo(const char* path, std::int64_t limit, Bytes& bytes) {
    bytes.resize(0);
    struct stat info {};
    if (!path || !*path || ::stat(path, &info) != 0) return FileRefusal::Missing;
    if (!S_ISREG(info.st_mode)) return FileRefusal::NotRegular;
    // Non-blocking and checked again once open: the name may have been swapped for a FIFO
    // between the two looks.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == ENOENT ? FileRefusal::Missing : FileRefusal::Unreadable;
    FileRefusal refusal = FileRefusal::None;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = FileRefusal::NotRegular;
    } else {
        // The stated size only sizes the first allocation; the read itself decides.
        const std::int64_t expected =
            std::min<std::int64_t>(limit, std::max<std::int64_t>(info.st_size, 0));
        bytes.resize(expected);
        std::int64_t filled = 0;
        for (;;) {
            if (filled == std::int64_t(bytes.size())) {
                if (filled >= limit) break;
                bytes.resize(
                    std::min<std::int64_t>(limit, std::max<std::int64_t>(filled * 2, 4096)));
            }
            const ssize_t n =
                ::read(fd, bytes.data() + filled, size_t(std::int64_t(bytes.size()) - filled));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                refusal = FileRefusal::Unreadable;
                filled = 0;
                break;
            }
            if (n == 0) break;
            filled += n;
        }
        bytes.resize(filled);
    }
    ::close(fd);
    return refusal;
}

} // namespace platform
