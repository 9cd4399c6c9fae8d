#pragma once
// Little-endian reads inside one record. Reads past the record's end give zero and mark the
// reader as short, so a record that lies about its size is never read beyond its bytes.

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <cstring>

namespace platform::metafile {

class RecordBytes {
public:
    RecordBytes(const char* data, qint64 size) : data_(data), size_(size < 0 ? 0 : size) {}

    qint64 size() const { return size_; }
    bool isShort() const { return short_; }
    bool has(qint64 offset, qint64 count) const {
        return offset >= 0 && count >= 0 && offset <= size_ && count <= size_ - offset;
    }

    std::uint8_t u8(qint64 at) const { return has(at, 1) ? std::uint8_t(data_[at]) : fail(); }
    std::uint16_t u16(qint64 at) const {
        return has(at, 2) ? qFromLittleEndian<std::uint16_t>(data_ + at) : fail();
    }
    std::int16_t i16(qint64 at) const { return std::int16_t(u16(at)); }
    std::uint32_t u32(qint64 at) const {
        return has(at, 4) ? qFromLittleEndian<std::uint32_t>(data_ + at) : fail();
    }
    std::int32_t i32(qint64 at) const { return std::int32_t(u32(at)); }
    float f32(qint64 at) const {
        const std::uint32_t bits = u32(at);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // The bytes [at, at + count), or nothing when they are not all inside the record.
    QByteArray bytes(qint64 at, qint64 count) const {
        if (!has(at, count)) {
            fail();
            return {};
        }
        return QByteArray(data_ + at, qsizetype(count));
    }
    const char* pointer(qint64 at) const { return data_ + at; }

private:
    std::uint8_t fail() const {
        short_ = true;
        return 0;
    }
    const char* data_;
    qint64 size_;
    mutable bool short_ = false;
};

} // namespace platform::metafile
