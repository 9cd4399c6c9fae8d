#include "quick_convert.h"

#include "editor/cli/png_planes.h"
#include "editor/codec/colour_index.h"
#include "editor/codec/icon_encoder.h"
#include "platform/posix/bounded_read.h"
#include "platform/posix/new_file.h"

#include <string>
#include <string_view>

namespace lumisk::cli {

namespace {

// Larger pictures are never this small an icon's; the full command reads them.
constexpr std::int64_t MaxQuickFileBytes = 1 << 20;

// The extension of the path's file name, lower case: what follows its last dot.
std::string kindOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string kind(name.substr(dot + 1));
    for (char& c : kind)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return kind;
}

// A whole regular file of at most the cap (never a FIFO or device), or nothing.
std::optional<std::string> readSmallFile(const char* path) {
    std::string bytes;
    if (platform::readRegularFileUpTo(path, MaxQuickFileBytes + 1, bytes) !=
            platform::FileRefusal::None ||
        std::int64_t(bytes.size()) > MaxQuickFileBytes)
        return std::nullopt;
    return bytes;
}

icofile::PixelView viewOf(const std::vector<std::uint32_t>& plane, int size) {
    return {plane.data(), size, size, size};
}

// What the save command the kind names writes for the planes; empty when it would refuse.
icofile::EncodedBytes encode(const PngPlanes& planes, const std::string& kind) {
    ModPalette palettes;
    FillStandardPalettes(palettes);
    const int size = planes.size;
    const icofile::PixelView mask = viewOf(planes.mask, size), colour = viewOf(planes.colour, size);
    if (kind == "ico")
        return icofile::EncodeIcon(mask, colour, icofile::ClassifyDepthOf(colour, true), palettes);
    if (kind == "cur")
        return icofile::EncodeCursor(mask, colour, icofile::ClassifyDepthOf(colour, true), palettes,
                                     0, 0);
    // The icon over white, white AND mask XOR colour, where white AND mask is the mask.
    std::vector<std::uint32_t> composite(planes.colour.size());
    for (std::size_t i = 0; i < composite.size(); ++i)
        composite[i] = planes.mask[i] ^ planes.colour[i];
    const icofile::PixelView view = viewOf(composite, size);
    return icofile::EncodeBitmap(view, icofile::ClassifyDepthOf(view, false), palettes);
}

bool plainPath(std::string_view argument) {
    return !argument.empty() && argument.substr(0, 2) != "--" && argument != "-h";
}

} // namespace

QuickOutcome QuickConvert(int argc, const char* const* argv) {
    if (argc != 4 || std::string_view(argv[1]) != "convert") return QuickOutcome::LeftToFullCommand;
    const char* input = argv[2];
    const char* output = argv[3];
    const std::string kind = kindOf(output);
    if (!plainPath(input) || !plainPath(output) || kindOf(input) == "ico" ||
        (kind != "ico" && kind != "cur" && kind != "bmp"))
        return QuickOutcome::LeftToFullCommand;
    const std::optional<std::string> file = readSmallFile(input);
    if (!file) return QuickOutcome::LeftToFullCommand;
    const std::optional<PngPlanes> planes = ReadPngPlanes(*file);
    if (!planes) return QuickOutcome::LeftToFullCommand;
    const icofile::EncodedBytes bytes = encode(*planes, kind);
    if (bytes.empty()) return QuickOutcome::LeftToFullCommand;
    return platform::writeNewFileUnsynced(output, bytes.data(), bytes.size()) ==
                   platform::NewFileWrite::Written
               ? QuickOutcome::Converted
               : QuickOutcome::LeftToFullCommand;
}

} // namespace lumisk::cli
