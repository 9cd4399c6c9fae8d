/*
 * Reads the resource tree of a PE32 or PE32+ file into an index of icon groups. ReadPeResources
 * checks the COFF and optional headers and finds the resource data directory. It maps that
 * directory's address to a file offset through the section table. It then builds a PeResources
 * bounded by that section's raw data and calls load. load reads the root and remembers the first
 * group-icon and first icon subdirectories, then lists the group names. groupImages resolves a
 * group's first language to its data and reads the group directory. It then loads the icon names
 * once and resolves each listed id the same way. Damage inside the tree gives fewer groups or
 * images; only header damage returns null with a reason.
 */
#include "resource_index.h"

#include <unordered_map>

namespace platform::icons {

namespace {

constexpr std::uint32_t RtIcon = 3;
constexpr std::uint32_t RtGroupIcon = 14;
// The same bit means different things in the two fields: in a target it marks a subdirectory, and
// in a name it marks a string name.
constexpr std::uint32_t SubdirectoryBit = 0x80000000u;
constexpr std::uint32_t NameBit = 0x80000000u;
// Index 2 of the optional header's data directories is the resource directory.
constexpr int ResourceDirectoryEntry = 2;
constexpr int MaxSections = 96; // what the platform's loader accepts

struct Section {
    std::uint32_t virtualAddress = 0;
    std::uint32_t rawSize = 0;
    std::uint32_t rawOffset = 0;
};

struct DirEntry {
    std::uint32_t name = 0;
    std::uint32_t target = 0;
};

class PeResources : public ResourceIndex {
public:
    PeResources(const ByteSource& source, std::vector<Section> sections, std::int64_t base,
                std::int64_t end)
        : source_(source), sections_(std::move(sections)), base_(base), end_(end) {}

    // Reads the root and the group type's directory.
    void load() {
        const auto root = readDirectory(0);
        if (!root) return;
        for (const DirEntry& e : *root) {
            // Named types are skipped, and so are types whose entry points at data rather than at
            // a subdirectory.
            if ((e.name & NameBit) || !(e.target & SubdirectoryBit)) continue;
            // If a type appears twice, the first directory found is used.
            if (e.name == RtGroupIcon && !groupsDir_) groupsDir_ = e.target & ~SubdirectoryBit;
            if (e.name == RtIcon && !iconsDir_) iconsDir_ = e.target & ~SubdirectoryBit;
        }
        if (groupsDir_) {
            // If the group directory cannot be read, groups_ stays empty and groupCount is 0.
            if (auto groups = readDirectory(*groupsDir_)) groups_ = std::move(*groups);
        }
    }

    int groupCount() const override { return int(groups_.size()); }

    std::optional<std::vector<ImageRef>> groupImages(int group, QString* error) const override {
        if (group < 0 || group >= groupCount()) return std::nullopt;
        // If the group has no language or no data in the file, ref.present is false and
        // ReadGroupDirectory fails, which reports the error.
        const GroupRef ref = firstLanguageData(groups_[size_t(group)]);
        const auto entries = ReadGroupDirectory(source_, ref);
        if (!entries) {
            if (error) *error = QStringLiteral("the icon group cannot be read");
            return std::nullopt;
        }
        // The icon names are read on the first call only; later calls reuse the map.
        loadIcons();
        std::vector<ImageRef> images;
        images.reserve(entries->size());
        for (const GroupEntry& entry : *entries) {
            const auto found = icons_.find(entry.id);
            if (found == icons_.end()) continue;
            const GroupRef data = firstLanguageData(found->second);
            if (data.present) images.push_back({data.offset, data.size});
        }
        return images;
    }

private:
    // A directory's entries: named ones first, then numbered ones, as stored. Entries that would
    // lie past the resource section are dropped, so a count in the millions reads what is there.
    std::optional<std::vector<DirEntry>> readDirectory(std::uint32_t offset) const {
        // A directory is a 16-byte header followed by 8-byte entries. The named count is at 12 and
        // the numbered count at 14.
        const std::int64_t at = base_ + offset;
        if (at + 16 > end_) return std::nullopt;
        const auto head = source_.read(at, 16);
        if (!head) return std::nullopt;
        const std::int64_t count = std::int64_t(u16(*head, 12)) + u16(*head, 14);
        // For example, with 116 bytes left from `at`, at most (116 - 16) / 8 = 12 entries are
        // read, whatever the counts say.
        const std::int64_t present = std::min(count, (end_ - at - 16) / 8);
        const auto table = source_.read(at + 16, present * 8);
        if (!table) return std::nullopt;
        std::vector<DirEntry> entries(static_cast<size_t>(present));
        for (std::int64_t i = 0; i < present; ++i)
            entries[size_t(i)] = {u32(*table, 8 * i), u32(*table, 8 * i + 4)};
        return entries;
    }

    // A name entry's first language, which must be data (the tree has exactly three levels, so
    // nothing here can loop).
    GroupRef firstLanguageData(const DirEntry& name) const {
        // A name entry must point to a language subdirectory; otherwise the result is an empty,
        // not-present reference.
        if (!(name.target & SubdirectoryBit)) return {};
        const auto languages = readDirectory(name.target & ~SubdirectoryBit);
        if (!languages || languages->empty()) return {};
        const DirEntry& first = languages->front();
        if (first.target & SubdirectoryBit) return {};
        // A data entry is 16 bytes: a relative virtual address at 0 and a size at 4. The address
        // counts from the image, not from the tree, so it must go through fileOffset.
        const std::int64_t at = base_ + first.target;
        if (at + 16 > end_) return {};
        const auto data = source_.read(at, 16);
        if (!data) return {};
        const auto offset = fileOffset(u32(*data, 0));
        if (!offset) return {};
        const std::int64_t size = u32(*data, 4);
        if (!source_.has(*offset, size)) return {};
        return {*offset, size, true};
    }

    std::optional<std::int64_t> fileOffset(std::uint32_t rva) const {
        for (const Section& s : sections_)
            if (rva >= s.virtualAddress && rva - s.virtualAddress < s.rawSize)
                return std::int64_t(s.rawOffset) + (rva - s.virtualAddress);
        return std::nullopt;
    }

    void loadIcons() const {
        if (iconsLoaded_) return;
        iconsLoaded_ = true;
        if (!iconsDir_) return;
        const auto names = readDirectory(*iconsDir_);
        if (!names) return;
        for (const DirEntry& e : *names)
            if (!(e.name & NameBit) && e.name <= 0xFFFF) icons_.try_emplace(e.name, e);
    }

    const ByteSource& source_;
    std::vector<Section> sections_;
    std::int64_t base_;
    std::int64_t end_;
    std::optional<std::uint32_t> groupsDir_;
    std::optional<std::uint32_t> iconsDir_;
    std::vector<DirEntry> groups_;
    // These two fields are mutable because the icons are loaded lazily from the const groupImages.
    mutable bool iconsLoaded_ = false;
    mutable std::unordered_map<std::uint32_t, DirEntry> icons_;
};

// Stands for a file without resources: no group index is valid, so groupImages always gives
// nothing.
class EmptyIndex : public ResourceIndex {
public:
    int groupCount() const override { return 0; }
    std::optional<std::vector<ImageRef>> groupImages(int, QString*) const override {
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<ResourceIndex> ReadPeResources(const ByteSource& source, std::int64_t peHeader,
                                               QString* error) {
    auto broken = [&](const QString& why) -> std::unique_ptr<ResourceIndex> {
        if (error) *error = why;
        return nullptr;
    };
    // This reads the 24-byte signature and COFF header plus the optional header's 2-byte magic.
    // The section count is at 6 and the optional header size at 20.
    const auto coff = source.read(peHeader, 24 + 2);
    if (!coff) return broken(QStringLiteral("the program's header is cut short"));
    const int sectionCount = u16(*coff, 6);
    const int optionalSize = u16(*coff, 20);
    const std::int64_t optional = peHeader + 24;
    const int magic = u16(*coff, 24);
    std::int64_t directories = 0, directoryCountAt = 0;
    // 0x10B is PE32 and 0x20B is PE32+. They differ in where the directory count and the data
    // directories sit in the optional header.
    if (magic == 0x10B) {
        directoryCountAt = 92;
        directories = 96;
    } else if (magic == 0x20B) {
        directoryCountAt = 108;
        directories = 112;
    } else {
        return broken(QStringLiteral("the program's header has an unknown kind"));
    }
    // The optional header must reach the data directories, and the section count may not exceed
    // the loader's limit.
    if (optionalSize < directories || sectionCount > MaxSections)
        return broken(QStringLiteral("the program's header is damaged"));
    const auto header = source.read(optional, optionalSize);
    if (!header) return broken(QStringLiteral("the program's header is cut short"));
    const std::uint32_t directoryCount = u32(*header, directoryCountAt);
    // Each directory entry is 8 bytes. For PE32 the resource entry is at 96 + 16 = 112, so
    // optionalSize must be at least 120.
    const std::int64_t resourceAt = directories + 8 * ResourceDirectoryEntry;
    // A file declaring too few directories gives an empty index, not an error.
    if (directoryCount <= ResourceDirectoryEntry || resourceAt + 8 > optionalSize)
        return std::make_unique<EmptyIndex>();
    const std::uint32_t resourceRva = u32(*header, resourceAt);
    const std::uint32_t resourceSize = u32(*header, resourceAt + 4);
    if (resourceRva == 0 || resourceSize == 0) return std::make_unique<EmptyIndex>();

    // The section table follows the optional header as 40-byte entries: the virtual address at 12,
    // the raw size at 16 and the raw offset at 20.
    const auto table = source.read(optional + optionalSize, std::int64_t(sectionCount) * 40);
    if (!table) return broken(QStringLiteral("the program's section table is cut short"));
    std::vector<Section> sections;
    for (int i = 0; i < sectionCount; ++i) {
        const std::int64_t s = std::int64_t(i) * 40;
        sections.push_back({u32(*table, s + 12), u32(*table, s + 16), u32(*table, s + 20)});
    }
    // The resource tree lies in the section holding its address; its offsets count from there.
    for (const Section& s : sections) {
        if (resourceRva < s.virtualAddress || resourceRva - s.virtualAddress >= s.rawSize) continue;
        const std::int64_t base = std::int64_t(s.rawOffset) + (resourceRva - s.virtualAddress);
        // end is clipped to the file size, so directory reads bounded by it stay inside the file.
        const std::int64_t end =
            std::min<std::int64_t>(std::int64_t(s.rawOffset) + s.rawSize, source.size());
        auto index = std::make_unique<PeResources>(source, sections, base, end);
        index->load();
        return index;
    }
    // If the resource address lies in no section, the file is treated as having no resources.
    return std::make_unique<EmptyIndex>();
}

std::unique_ptr<ResourceIndex> NoResources() {
    return std::make_unique<EmptyIndex>();
}

std::optional<std::vector<GroupEntry>> ReadGroupDirectory(const ByteSource& source,
                                                          GroupRef group) {
    constexpr int EntrySize = 14;
    // A group directory is a 6-byte header (0, then 1, then the entry count) followed by 14-byte
    // entries. Each entry has bytesInRes at 8 and the id at 12.
    if (!group.present || group.size < 6) return std::nullopt;
    const auto head = source.read(group.offset, 6);
    if (!head || u16(*head, 0) != 0 || u16(*head, 2) != 1) return std::nullopt;
    // Real groups list a handful of images; a count in the thousands is only there to make every
    // icon of a hostile file cost thousands of image reads.
    constexpr std::int64_t MaxGroupEntries = 256;
    // The count is cut to what the group's size holds and to 256. For example, size 48 with a
    // count of 5 reads (48 - 6) / 14 = 3 entries.
    const std::int64_t present =
        std::min<std::int64_t>({u16(*head, 4), (group.size - 6) / EntrySize, MaxGroupEntries});
    const auto table = source.read(group.offset + 6, present * EntrySize);
    if (!table) return std::nullopt;
    std::vector<GroupEntry> entries;
    entries.reserve(size_t(present));
    for (std::int64_t i = 0; i < present; ++i)
        entries.push_back({u16(*table, i * EntrySize + 12), u32(*table, i * EntrySize + 8)});
    return entries;
}

} // namespace platform::icons
