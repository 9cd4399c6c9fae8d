#include "icon_images.h"

#include <algorithm>

namespace platform::icons {

namespace {

constexpr int IconDirSize = 6;
constexpr int IconDirEntrySize = 16;

} // namespace

std::optional<std::vector<ImageRef>> ReadIconDirectory(const ByteSource& source, std::int64_t base,
                                                       std::int64_t limit) {
    limit = std::min(limit, source.size());
    const auto head = source.read(base, IconDirSize);
    if (!head || u16(*head, 0) != 0 || (u16(*head, 2) != 1 && u16(*head, 2) != 2))
        return std::nullopt;
    const int count = u16(*head, 4);
    if (count == 0) return std::nullopt;
    // Entries past the end are dropped; the count may lie.
    const std::int64_t room = std::max<std::int64_t>(0, limit - base - IconDirSize);
    const int present = int(std::min<std::int64_t>(count, room / IconDirEntrySize));
    const auto table = source.read(base + IconDirSize, std::int64_t(present) * IconDirEntrySize);
    if (!table || present == 0) return std::nullopt;
    std::vector<ImageRef> images;
    images.reserve(size_t(present));
    for (int i = 0; i < present; ++i) {
        const std::int64_t e = std::int64_t(i) * IconDirEntrySize;
        const std::int64_t size = u32(*table, e + 8);
        const std::int64_t offset = base + std::int64_t(u32(*table, e + 12));
        // Past the limit the image is cut to it; its decoding decides whether that is enough.
        images.push_back({offset, std::clamp<std::int64_t>(limit - offset, 0, size)});
    }
    return images;
}

} // namespace platform::icons
