#pragma once
// Where the search takes each file's icons from: the platform's icon resource reader in the
// program, small fakes in tests. A file is named by its real bytes: Linux names need not be
// valid UTF-8.

#include "platform/colour.h"

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace seekra {

// One icon as its two planes, top row first: colour 0x00BBGGRR (XOR), mask 1 = transparent (AND).
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<platform::Colour> colour;
    std::vector<std::uint8_t> mask;
};

class IconFile {
public:
    virtual ~IconFile() = default;
    // The number of icons; negative when the file cannot say.
    virtual int count() const = 0;
    // Icon index at 32 x 32; nothing when it cannot be decoded.
    virtual std::optional<IconImage> icon(int index) const = 0;
};

class IconSource {
public:
    virtual ~IconSource() = default;
    // Null when the file is not one the source reads (or not a regular file at all).
    virtual std::unique_ptr<IconFile> open(const QByteArray& path) = 0;
};

// The platform's reader of programs, libraries, icon libraries, icon files and animated cursors.
std::unique_ptr<IconSource> PlatformIconSource();

} // namespace seekra
