#pragma once
// Little-endian fields, the byte order of every Windows file format the suite reads and writes.
// Writers append or patch fields of any byte container with push_back (QByteArray, std::string,
// std::vector of bytes); readers take them from bytes already checked to be there.

#include <cstddef>
#include <cstdint>

namespace platform::le {

template <typename Bytes> void append16(Bytes& out, std::uint32_t value) {
    out.push_back(char(value & 0xFF));
    out.push_back(char((value >> 8) & 0xFF));
}

template <typename Bytes> void append32(Bytes& out, std::uint32_t value) {
    append16(out, value & 0xFFFF);
    append16(out, value >> 16);
}

// Overwrites the four bytes at `at`, which must lie inside `out`.
template <typename Bytes> void patch32(Bytes& out, std::ptrdiff_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.data()[at + i] = char((value >> (8 * i)) & 0xFF);
}

inline std::uint16_t read16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

inline std::uint32_t read32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           std::uint32_t(p[3]) << 24;
}

} // namespace platform::le
