#pragma once
// Positioned reads of an outside file (or of bytes already in memory), each checked against the
// file's end. Only the pages holding the bytes asked for are read, each once.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform::icons {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::int64_t size() const = 0;
    // Exactly length bytes from offset, or nothing when they do not all lie in the file.
    virtual std::optional<QByteArray> read(std::int64_t offset, std::int64_t length) const = 0;

    bool has(std::int64_t offset, std::int64_t length) const {
        return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
    }
};

// A regular file opened for reading; FIFOs, sockets and devices are refused before anything could
// wait on them, as are files larger than maxBytes. The reason goes to *error.
std::unique_ptr<ByteSource> OpenFileSource(const QString& path, std::int64_t maxBytes,
                                           QString* error);
std::unique_ptr<ByteSource> MemorySource(QByteArray bytes);

// Little-endian reads over a block already read; callers check the range first.
inline std::uint8_t u8(const QByteArray& b, std::int64_t o) {
    return std::uint8_t(b[qsizetype(o)]);
}
inline std::uint16_t u16(const QByteArray& b, std::int64_t o) {
    return std::uint16_t(u8(b, o) | u8(b, o + 1) << 8);
}
inline std::uint32_t u32(const QByteArray& b, std::int64_t o) {
    return std::uint32_t(u16(b, o)) | std::uint32_t(u16(b, o + 2)) << 16;
}
inline std::int32_t i32(const QByteArray& b, std::int64_t o) {
    return std::int32_t(u32(b, o));
}
inline bool within(const QByteArray& b, std::int64_t o, std::int64_t length) {
    return o >= 0 && length >= 0 && o <= b.size() && length <= b.size() - o;
}

} // namespace platform::icons
