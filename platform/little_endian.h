#pragma once
// Little-endian fields, the byte order of every Windows file format the suite reads and writes.
// Writers append or patch fields; readers take them from bytes already checked to be there.

#include <QByteArray>
#include <cstdint>

namespace platform::le {

inline void append16(QByteArray& out, std::uint32_t value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

inline void append32(QByteArray& out, std::uint32_t value) {
    append16(out, value & 0xFFFF);
    append16(out, value >> 16);
}

// Overwrites the four bytes at `at`, which must lie inside `out`.
inline void patch32(QByteArray& out, qsizetype at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = char((value >> (8 * i)) & 0xFF);
}

inline std::uint16_t read16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

inline std::uint32_t read32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

} // namespace platform::le
