#pragma once
// Small metafiles built record by record for the player's tests: a placeable WMF of 100 x 100
// units at 96 units per inch, and an EMF on a 96 dpi reference device.

#include <QByteArray>
#include <QtEndian>
#include <cstdint>
#include <initializer_list>

namespace metafiletest {

inline void put16(QByteArray& b, int v) {
    const auto u = std::uint16_t(v);
    b.append(char(u & 0xFF)).append(char(u >> 8));
}
inline void put32(QByteArray& b, std::uint32_t v) {
    put16(b, int(v & 0xFFFF));
    put16(b, int(v >> 16));
}

// A WMF record: size in words, function, parameters.
inline QByteArray wmfRecord(int function, std::initializer_list<int> words,
                            const QByteArray& tail = {}) {
    QByteArray r;
    put32(r, std::uint32_t(3 + words.size() + (tail.size() + 1) / 2));
    put16(r, function);
    for (int w : words)
        put16(r, w);
    r += tail;
    if (tail.size() % 2) r.append('\0');
    return r;
}

inline QByteArray wmfEnd() {
    return wmfRecord(0, {});
}

inline QByteArray placeableWmf(const QByteArray& records, int width = 100, int height = 100,
                               int unitsPerInch = 96, int objects = 8) {
    QByteArray b;
    put32(b, 0x9AC6CDD7u);
    put16(b, 0);
    put16(b, 0);
    put16(b, 0);
    put16(b, width);
    put16(b, height);
    put16(b, unitsPerInch);
    put32(b, 0);
    put16(b, 0);
    put16(b, 1);
    put16(b, 9);
    put16(b, 0x300);
    put32(b, std::uint32_t(9 + records.size() / 2));
    put16(b, objects);
    put32(b, 0);
    put16(b, 0);
    return b + records;
}

// A solid brush of the COLORREF, selected as object `index`, then a rectangle.
inline QByteArray wmfFilledRectangle(std::uint32_t colour, int index, int l, int t, int r, int b) {
    return wmfRecord(0x02FC, {0, int(colour & 0xFFFF), int(colour >> 16), 0}) +
           wmfRecord(0x012D, {index}) + wmfRecord(0x041B, {b, r, t, l});
}

inline QByteArray emfRecord(std::uint32_t type, std::initializer_list<std::int32_t> values,
                            const QByteArray& tail = {}) {
    QByteArray r;
    put32(r, type);
    put32(r, std::uint32_t(8 + 4 * values.size() + tail.size()));
    for (std::int32_t v : values)
        put32(r, std::uint32_t(v));
    return r + tail;
}

// The header record: bounds, a frame of width x height pixels on a 96 dpi device.
inline QByteArray emf(const QByteArray& records, int width = 100, int height = 100,
                      int handles = 8) {
    QByteArray h;
    put32(h, 1);
    put32(h, 108);
    for (int v : {0, 0, width - 1, height - 1})
        put32(h, std::uint32_t(v));
    // The frame in hundredths of a millimetre: 96 pixels to 25.4 mm.
    for (int v : {0, 0, width * 2540 / 96, height * 2540 / 96})
        put32(h, std::uint32_t(v));
    put32(h, 0x464D4520u);
    put32(h, 0x10000);
    put32(h, 0); // bytes, patched below
    put32(h, 0);
    put16(h, handles);
    put16(h, 0);
    put32(h, 0);
    put32(h, 0);
    put32(h, 0);
    for (int v : {960, 960, 254, 254}) // device pixels and millimetres: 96 dpi
        put32(h, std::uint32_t(v));
    while (h.size() < 108)
        h.append('\0');
    QByteArray all = h + records + emfRecord(14, {0, 0, 20});
    qToLittleEndian<std::uint32_t>(std::uint32_t(all.size()), all.data() + 48);
    return all;
}

} // namespace metafiletest
