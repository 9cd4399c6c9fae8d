#pragma once
// The body shared by the icon reader's fuzz targets (programs, 16-bit programs and icon
// libraries, animated cursors): open the bytes, count, take every icon, draw it. Besides memory
// errors it stops on icons that break what the reader promises.

#include "platform/icons/icon_resources.h"
#include "platform/surface.h"

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace iconfuzz {

inline void require(bool holds) {
    if (!holds) __builtin_trap();
}

inline int run(const std::uint8_t* data, std::size_t size, bool animated) {
    QString error;
    const auto file = platform::IconResourceFile::fromBytes(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), animated, &error);
    if (!file) {
        require(!error.isEmpty());
        return 0;
    }
    const int count = file->count();
    require(count >= 0);
    platform::Surface surface(40, 40);
    for (int i = 0; i <= std::min(count, 64); ++i) {
        const auto icon = file->icon(i);
        require(!icon || i < count);
        if (!icon) continue;
        require(icon->width == platform::LargeIconSide && icon->height == platform::LargeIconSide);
        require(icon->colour.size() == std::size_t(32 * 32) &&
                icon->mask.size() == icon->colour.size());
        for (std::size_t p = 0; p < icon->colour.size(); ++p)
            require((icon->colour[p] & ~0xFFFFFF) == 0 && icon->mask[p] <= 1);
        require(platform::DrawIconEx(surface, 4, 4, *icon));
    }
    return 0;
}

} // namespace iconfuzz
