#pragma once
// The images inside an icon group or an icon file: their headers, the choice of the large icon,
// the decoding into planes and the scaling to 32 x 32.

#include "byte_source.h"
#include "icon_resources.h"

#include <vector>

namespace platform::icons {

// Where one image (a bitmap with its mask, or a PNG) lies in the file.
struct ImageRef {
    std::int64_t offset = 0;
    std::int64_t size = 0;
};

// What the image's own header says (directory entries often say 0 for the depth).
struct ImageHeader {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    bool png = false;
};

// The largest image decoded: 256 x 256 pixels, or as many in another shape.
inline constexpr std::int64_t MaxImagePixels = 256 * 256;
inline bool DecodableSize(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= MaxImagePixels && height <= MaxImagePixels &&
           width * height <= MaxImagePixels;
}
// No real icon image comes near this; larger resources are refused unread.
inline constexpr std::int64_t MaxImageBytes = std::int64_t(4) << 20;

std::optional<ImageHeader> ReadImageHeader(const ByteSource& source, ImageRef image);

// The image the large icon is made from: the 32 x 32 one of the greatest depth, else the one
// nearest in size; on a tie the first listed. -1 when none has a readable header.
int PickLargeImage(const std::vector<std::optional<ImageHeader>>& headers);

// The image at its own size. 32-bit and PNG images with alpha: below 128 is transparent (and
// black); a 32-bit image without any alpha takes its transparency from the AND plane.
std::optional<IconPlanes> DecodeImage(const ByteSource& source, ImageRef image, QString* error);

// To 32 x 32, per axis: enlarging takes the source pixel under each output pixel's centre,
// shrinking ANDs together (colour and mask alike) every source pixel falling on an output pixel.
IconPlanes ScaleToLarge(const IconPlanes& planes);

// Pick, decode and scale: the large icon of a group.
std::optional<IconPlanes> ExtractLargeIcon(const ByteSource& source,
                                           const std::vector<ImageRef>& images, QString* error);

// The image list of an icon file (or cursor file) whose directory starts at base; image offsets
// count from base and every image must end by limit. Nothing when it is not an icon directory.
std::optional<std::vector<ImageRef>> ReadIconDirectory(const ByteSource& source, std::int64_t base,
                                                       std::int64_t limit);

} // namespace platform::icons
