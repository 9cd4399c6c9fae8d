#pragma once
// A plain PNG picture of an icon's size read straight into the two planes, without Qt, for
// lumisk-cli's quick path. It takes only what it is sure to read exactly as the picture loader
// does (8- and lower-bit pictures of every colour type, only chunks that do not change the
// pixels, no warning on the way); for anything else it answers nothing and the full command
// decides.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lumisk::cli {

struct PngPlanes {
    int size = 0;
    // 0xAARRGGBB words, rows top first, as the codec reads them: mask white where the picture's
    // alpha is below 128, the colour black there and the picture's colour elsewhere.
    std::vector<std::uint32_t> mask;
    std::vector<std::uint32_t> colour;
};

std::optional<PngPlanes> ReadPngPlanes(std::string_view file);

} // namespace lumisk::cli
