#pragma once
// What an opened icon resource file keeps: its bytes' source and the index read at opening.
// Shared by the reading half (counts) and the decoding half (icons).

#include "ani_reader.h"
#include "byte_source.h"
#include "icon_images.h"
#include "icon_resources.h"
#include "resource_index.h"

#include <memory>
#include <vector>

namespace platform {

struct IconResourceFile::State {
    std::unique_ptr<icons::ByteSource> source;
    IconFileKind kind = IconFileKind::Pe;
    std::unique_ptr<icons::ResourceIndex> resources; // programs and libraries
    std::vector<icons::ImageRef> images;             // an icon file
    icons::AnimatedCursor cursor;                    // an animated cursor
};

} // namespace platform
