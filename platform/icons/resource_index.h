#pragma once
// The icon groups of a program or library, in the order the platform counts them, with what each
// group's images are looked up by.

#include "byte_source.h"
#include "icon_images.h"

#include <QString>
#include <vector>

namespace platform::icons {

// One RT_GROUP_ICON resource: where its directory lies.
struct GroupRef {
    std::int64_t offset = 0;
    std::int64_t size = 0;
    bool present = false; // false when the group has no data (no language, data outside)
};

class ResourceIndex {
public:
    virtual ~ResourceIndex() = default;
    virtual int groupCount() const = 0;
    // The images a group lists, looked up among the RT_ICON resources; nothing when the group's
    // directory cannot be read.
    virtual std::optional<std::vector<ImageRef>> groupImages(int group, QString* error) const = 0;
};

// The resource directory of a PE32 or PE32+ file. Nothing (with the reason) when the file starts
// as a program but its headers are broken; a file without resources gives an empty index.
std::unique_ptr<ResourceIndex> ReadPeResources(const ByteSource& source, std::int64_t peHeader,
                                               QString* error);
// The resource table of a 16-bit NE program or icon library.
std::unique_ptr<ResourceIndex> ReadNeResources(const ByteSource& source, std::int64_t neHeader,
                                               QString* error);

// The index of a program without resources.
std::unique_ptr<ResourceIndex> NoResources();

// A group's directory (GRPICONDIR): its entries' icon ids in order; the size fields are the
// directory's own claims.
struct GroupEntry {
    std::uint16_t id = 0;
    std::uint32_t bytesInRes = 0;
};
std::optional<std::vector<GroupEntry>> ReadGroupDirectory(const ByteSource& source, GroupRef group);

} // namespace platform::icons
