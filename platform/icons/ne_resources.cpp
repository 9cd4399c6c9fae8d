/*
 * Reads the resource table of a 16-bit NE header into an index of icon groups and icon images.
 * ReadNeResources walks the table's type blocks. Each group-icon resource becomes a group, in
 * table order. Each icon resource with an integer id goes into a map keyed by that id. Both
 * containers are filled directly on the new index after it is built. groupImages then reads one
 * group's directory and looks up each listed id in that map. The index keeps a reference to the
 * byte source, so the source must outlive it.
 */
#include "resource_index.h"

#include <unordered_map>

namespace platform::icons {

namespace {

constexpr std::uint16_t NeRtIcon = 0x8003;
constexpr std::uint16_t NeRtGroupIcon = 0x800E;
// The high bit marks an id as a number rather than a name offset. The type constants above carry
// it too.
constexpr std::uint16_t IntegerId = 0x8000;
// A type block is 8 bytes with the type at 0 and the resource count at 2. Each resource entry is
// 12 bytes with the offset at 0, the length at 2 and the id at 6.
constexpr int TypeInfoSize = 8;
constexpr int NameInfoSize = 12;
// Real files use 4 or 9; beyond this the offsets cannot be meant (and would overflow).
constexpr int MaxAlignShift = 15;

class NeResources : public ResourceIndex {
public:
    explicit NeResources(const ByteSource& source) : source_(source) {}

    int groupCount() const override { return int(groups_.size()); }

    std::optional<std::vector<ImageRef>> groupImages(int group, QString* error) const override {
        if (group < 0 || group >= groupCount()) return std::nullopt;
        // A group whose data lies outside the file was stored with present false, so its directory
        // read fails and the caller gets the error text.
        const auto entries = ReadGroupDirectory(source_, groups_[size_t(group)]);
        if (!entries) {
            if (error) *error = QStringLiteral("the icon group cannot be read");
            return std::nullopt;
        }
        std::vector<ImageRef> images;
        images.reserve(entries->size());
        for (const GroupEntry& entry : *entries) {
            // Group directories hold bare ids while the table stores them with the integer bit, so
            // id 5 is looked up as 0x8005.
            const auto found = icons_.find(std::uint16_t(entry.id | IntegerId));
            // Ids with no matching icon are skipped, so the list can be shorter than the
            // directory.
            if (found != icons_.end()) images.push_back(found->second);
        }
        return images;
    }

    std::vector<GroupRef> groups_;
    std::unordered_map<std::uint16_t, ImageRef> icons_;

private:
    const ByteSource& source_;
};

} // namespace

std::unique_ptr<ResourceIndex> ReadNeResources(const ByteSource& source, std::int64_t neHeader,
                                               QString* error) {
    auto broken = [&](const QString& why) -> std::unique_ptr<ResourceIndex> {
        if (error) *error = why;
        return nullptr;
    };
    const auto header = source.read(neHeader, 0x40);
    if (!header) return broken(QStringLiteral("the program's header is cut short"));
    auto index = std::make_unique<NeResources>(source);
    // Both offsets are relative to the NE header: the resource table at 0x24 and the names table
    // at 0x26.
    const std::int64_t tableAt = neHeader + u16(*header, 0x24);
    const std::int64_t namesAt = neHeader + u16(*header, 0x26);
    // A zero table offset, or a table that starts where the names start, means an empty index
    // rather than an error.
    if (u16(*header, 0x24) == 0 || tableAt == namesAt) return index; // no resources
    // The table runs up to the names table when that comes after it, otherwise to the end of the
    // file. Either way it is clipped to the file size.
    const std::int64_t end = namesAt > tableAt ? std::min(namesAt, source.size()) : source.size();
    if (end - tableAt < 2) return broken(QStringLiteral("the resource table is cut short"));
    const auto table = source.read(tableAt, end - tableAt);
    if (!table) return broken(QStringLiteral("the resource table is cut short"));
    // Resource offsets and lengths are in units of 1 << shift. With shift 4, a stored offset of
    // 0x20 is byte 0x200. A shift of at most 15 keeps a 16-bit value shifted within 31 bits.
    const int shift = u16(*table, 0);
    if (shift > MaxAlignShift)
        return broken(QStringLiteral("the resource table's alignment is impossible"));

    std::int64_t at = 2;
    // The type list ends at a zero type id or at the end of the table bytes.
    while (within(*table, at, 2) && u16(*table, at) != 0) {
        if (!within(*table, at, TypeInfoSize)) break;
        const std::uint16_t type = u16(*table, at);
        const std::int64_t count = u16(*table, at + 2);
        at += TypeInfoSize;
        const std::int64_t present =
            std::min(count, std::int64_t(table->size() - at) / NameInfoSize);
        for (std::int64_t i = 0; i < present; ++i, at += NameInfoSize) {
            const std::int64_t offset = std::int64_t(u16(*table, at)) << shift;
            const std::int64_t length = std::int64_t(u16(*table, at + 2)) << shift;
            const std::uint16_t id = u16(*table, at + 6);
            // Groups are kept even when their data lies outside the file, so group numbers stay in
            // step with the table. Icons outside the file are dropped.
            const bool inFile = source.has(offset, length);
            if (type == NeRtGroupIcon) {
                index->groups_.push_back({offset, length, inFile});
            } else if (type == NeRtIcon && inFile && (id & IntegerId)) {
                // When two icons share an id, the first one wins.
                index->icons_.try_emplace(id, ImageRef{offset, length});
            }
        }
        if (present < count) break;
    }
    return index;
}

} // namespace platform::icons
