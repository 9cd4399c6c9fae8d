/*
 * Wraps the POSIX bounded reader for QString paths. readWholeFile reads one byte past the cap to
 * tell a file of exactly cap bytes from a larger one; readFileStart simply keeps the first cap
 * bytes.
 */
#include "platform/bounded_file.h"

#include <QFile>
#include <sys/stat.h>

namespace platform {

namespace {

// Reads up to `limit` bytes; stops early at the end of the file.
BoundedRead readUpTo(const QString& path, qint64 limit) {
    BoundedRead result;
    result.refusal = readRegularFileUpTo(QFile::encodeName(path).constData(), limit, result.bytes);
    return result;
}

} // namespace

BoundedRead readWholeFile(const QString& path, qint64 cap) {
    // With cap 100, a 101-byte file yields 101 bytes and so TooLarge; a 100-byte file passes.
    BoundedRead result = readUpTo(path, cap + 1);
    if (result.ok() && result.bytes.size() > cap) {
        // The bytes are dropped, so an oversized file never comes back in part.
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
