// Draws the suite's own Shell32.dll: 64 icon groups (eight motifs in eight colours), each with a
// 32 x 32 and a 16 x 16 image of 16 colours, in a PE32 library holding nothing but resources.
// Usage: make_shell32 OUTPUT

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// These write little-endian into space that already exists. put16 keeps the low 16 bits, so 0x2102
// is stored as 02 21.
void put16(Bytes& b, size_t at, unsigned v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}
void put32(Bytes& b, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = std::uint8_t(v >> (8 * i));
}
// The buffer grows first and the value is then written at the new end, so appending never needs
// the caller to size the buffer.
void add16(Bytes& b, unsigned v) {
    b.resize(b.size() + 2);
    put16(b, b.size() - 2, v);
}
void add32(Bytes& b, std::uint32_t v) {
    b.resize(b.size() + 4);
    put32(b, b.size() - 4, v);
}

// The classic 16-colour palette as blue, green, red.
constexpr std::array<std::array<std::uint8_t, 3>, 16> Palette{{{0, 0, 0},
                                                               {0, 0, 128},
                                                               {0, 128, 0},
                                                               {0, 128, 128},
                                                               {128, 0, 0},
                                                               {128, 0, 128},
                                                               {128, 128, 0},
                                                               {192, 192, 192},
                                                               {128, 128, 128},
                                                               {0, 0, 255},
                                                               {0, 255, 0},
                                                               {0, 255, 255},
                                                               {255, 0, 0},
                                                               {255, 0, 255},
                                                               {255, 255, 0},
                                                               {255, 255, 255}}};
constexpr int Black = 0, Grey = 8, White = 15;
// Fill colours of the eight rows: red, green, blue, yellow, magenta, cyan, olive, navy.
constexpr std::array<int, 8> Fills{9, 10, 12, 11, 13, 14, 3, 4};

// -1 is transparent.
using Picture = std::vector<int>;

// Motif m in fill colour f at side s: each pixel is inside the shape (fill), on its edge
// (black), or outside (transparent). Coordinates are on a 0..1 square.
int motifPixel(int motif, int fill, double x, double y, double px) {
    // Maps a signed distance into the shape, in 0..1 units, to a colour. A negative distance is
    // outside and transparent; less than one pixel (px) inside is the black outline; deeper is the
    // fill. At side 32, px is 0.03125, so the outline is one pixel wide.
    auto edge = [&](double distanceInside) {
        if (distanceInside < 0) return -1;
        return distanceInside < px ? Black : fill;
    };
    const double cx = x - 0.5, cy = y - 0.5;
    switch (motif) {
    case 0: // disc
        return edge(0.42 - std::hypot(cx, cy));
    case 1: // square
        return edge(0.40 - std::max(std::abs(cx), std::abs(cy)));
    case 2: // diamond
        // Dividing by the square root of 2 turns the |x| + |y| gap into a perpendicular distance,
        // so the diamond's outline is as thick as the other shapes'.
        return edge((0.45 - (std::abs(cx) + std::abs(cy))) / std::sqrt(2.0));
    case 3: { // triangle
        // The triangle's point is at y 0.12 and its base at y 0.88. Its half width grows from 0 at
        // the point to 0.44 at the base.
        const double inside = std::min(y - 0.12, 0.88 - y);
        const double slope = (0.44 * (y - 0.12) / 0.76) - std::abs(cx);
        return edge(std::min(inside, slope * 0.87));
    }
    case 4: // plus
        // The larger of the two bar distances is taken, so a pixel inside either arm counts as
        // inside the cross.
        return edge(std::max(std::min(0.14 - std::abs(cx), 0.42 - std::abs(cy)),
                             std::min(0.14 - std::abs(cy), 0.42 - std::abs(cx))));
    case 5: { // document with a folded corner
        const double body = std::min({x - 0.18, 0.82 - x, y - 0.08, 0.92 - y});
        // fold is negative in the corner cut off near x 0.82, y 0.08. There the page is white,
        // with a black crease within one pixel of the cut.
        const double fold = (0.82 - x) + (y - 0.08) - 0.22;
        if (body >= 0 && fold < 0) return fold > -px ? Black : White;
        return edge(body);
    }
    case 6: { // folder
        const double tab = std::min({x - 0.08, 0.45 - x, y - 0.18, 0.32 - y});
        const double body = std::min({x - 0.08, 0.92 - x, y - 0.28, 0.85 - y});
        return edge(std::max(tab, body));
    }
    default: { // ring with a dot
        const double r = std::hypot(cx, cy);
        if (r < 0.12) return Black;
        // The ring runs from radius 0.24 to 0.44. Subtracting 1 inside radius 0.24 keeps the gap
        // between the dot and the ring transparent.
        return edge(std::min(r - 0.24, 0.44 - r) + (r < 0.24 ? -1 : 0));
    }
    }
}

Picture draw(int motif, int fill, int side) {
    // Each pixel is sampled at its centre, (x + 0.5) / side.
    Picture picture(size_t(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture[size_t(y) * side + x] =
                motifPixel(motif, fill, (x + 0.5) / side, (y + 0.5) / side, 1.0 / side);
    // A grey shadow to the lower right gives the motif some depth.
    Picture shaded = picture;
    // The test reads the unshaded picture, so a shadow pixel never casts another shadow and the
    // shadow stays one pixel wide.
    for (int y = 1; y < side; ++y)
        for (int x = 1; x < side; ++x)
            if (picture[size_t(y) * side + x] < 0 && picture[size_t(y - 1) * side + x - 1] >= 0)
                shaded[size_t(y) * side + x] = Grey;
    return shaded;
}

// BITMAPINFOHEADER, palette, 4-bit colour rows and 1-bit mask rows, bottom row first.
Bytes encode(const Picture& picture, int side) {
    Bytes b;
    add32(b, 40);
    add32(b, std::uint32_t(side));
    // The height is doubled because the image data holds the colour rows followed by the mask
    // rows.
    add32(b, std::uint32_t(2 * side));
    add16(b, 1);
    add16(b, 4);
    add32(b, 0);
    // Rows are padded to 4 bytes. At side 32 a colour row is 16 bytes and a mask row 4, giving 640
    // bytes of pixels; at side 16 they are 8 and 4, giving 192 bytes.
    const int colourRow = ((side * 4 + 31) / 32) * 4;
    const int maskRow = ((side + 31) / 32) * 4;
    add32(b, std::uint32_t((colourRow + maskRow) * side));
    for (int i = 0; i < 4; ++i)
        add32(b, 0);
    for (const auto& entry : Palette) {
        b.insert(b.end(), entry.begin(), entry.end());
        // The zero after each blue, green, red triple completes a 4-byte palette entry.
        b.push_back(0);
    }
    for (int y = side - 1; y >= 0; --y) {
        Bytes row(size_t(colourRow), 0);
        for (int x = 0; x < side; ++x) {
            // Transparent pixels are stored as colour 0 and take their transparency from the mask.
            // An even x goes into the high nibble and an odd x into the low nibble.
            const int p = std::max(0, picture[size_t(y) * side + x]);
            row[size_t(x / 2)] |= std::uint8_t(x % 2 ? p : p << 4);
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    for (int y = side - 1; y >= 0; --y) {
        Bytes row(size_t(maskRow), 0);
        for (int x = 0; x < side; ++x)
            if (picture[size_t(y) * side + x] < 0)
                row[size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

struct Resource {
    unsigned id;
    Bytes data;
};

// The resource section at rva: a root with RT_ICON (3) and RT_GROUP_ICON (14), each name with
// one language (neutral), then the data.
Bytes resourceSection(const std::vector<Resource>& icons, const std::vector<Resource>& groups,
                      std::uint32_t rva) {
    // A directory is a 16-byte header followed by 8 bytes per entry, and its count of id entries
    // lives at offset 14.
    auto dirSize = [](size_t n) { return 16 + 8 * n; };
    const size_t iconsDir = dirSize(2);
    const size_t groupsDir = iconsDir + dirSize(icons.size());
    // All fixed parts are laid out before any data: the root, the two type directories, one
    // language directory per resource, then one 16-byte data entry per resource. With 128 images
    // and 64 groups that comes to 32 + 1040 + 528 + 192 x 24 + 192 x 16 = 9280 bytes.
    size_t at = groupsDir + dirSize(groups.size());
    const size_t languages = at;
    const size_t all = icons.size() + groups.size();
    at += all * dirSize(1);
    const size_t entries = at;
    at += all * 16;
    Bytes s(at, 0);
    auto directory = [&](size_t where, size_t count) { put16(s, where + 14, unsigned(count)); };
    auto entry = [&](size_t dir, size_t i, std::uint32_t name, std::uint32_t target) {
        put32(s, dir + 16 + 8 * i, name);
        put32(s, dir + 20 + 8 * i, target);
    };
    directory(0, 2);
    // The high bit marks an offset to a subdirectory rather than to a data entry.
    entry(0, 0, 3, 0x80000000u | std::uint32_t(iconsDir));
    entry(0, 1, 14, 0x80000000u | std::uint32_t(groupsDir));
    size_t n = 0;
    // n numbers the resources across both loops, icons first, so each resource gets its own
    // language directory and data entry slot in that order.
    auto place = [&](size_t dir, size_t i, const Resource& r) {
        const size_t language = languages + n * dirSize(1);
        const size_t dataEntry = entries + n * 16;
        ++n;
        entry(dir, i, r.id, 0x80000000u | std::uint32_t(language));
        directory(language, 1);
        entry(language, 0, 0, std::uint32_t(dataEntry));
        // Each payload starts on an 8-byte boundary. Its data entry records it as the section's
        // rva plus its offset, not as a file offset.
        while (s.size() % 8)
            s.push_back(0);
        put32(s, dataEntry, rva + std::uint32_t(s.size()));
        put32(s, dataEntry + 4, std::uint32_t(r.data.size()));
        s.insert(s.end(), r.data.begin(), r.data.end());
    };
    directory(iconsDir, icons.size());
    for (size_t i = 0; i < icons.size(); ++i)
        place(iconsDir, i, icons[i]);
    directory(groupsDir, groups.size());
    for (size_t i = 0; i < groups.size(); ++i)
        place(groupsDir, i, groups[i]);
    return s;
}

Bytes library(const Bytes& section, std::uint32_t rva) {
    constexpr std::uint32_t FileAlign = 0x200, SectionAlign = 0x1000;
    // The section is padded to whole 512-byte file blocks; 9300 bytes, for example, become 9728.
    const std::uint32_t raw = (std::uint32_t(section.size()) + FileAlign - 1) & ~(FileAlign - 1);
    Bytes b(FileAlign, 0);
    b[0] = 'M';
    b[1] = 'Z';
    // Offset 0x3C points to the PE signature placed right after it at 0x40, and the COFF header
    // follows the signature's 4 bytes.
    put32(b, 0x3C, 0x40);
    b[0x40] = 'P';
    b[0x41] = 'E';
    const size_t coff = 0x44, opt = coff + 20;
    put16(b, coff, 0x14C);       // i386
    put16(b, coff + 2, 1);       // one section
    put16(b, coff + 16, 224);    // optional header
    put16(b, coff + 18, 0x2102); // executable image, 32-bit, DLL
    put16(b, opt, 0x10B);        // PE32
    put32(b, opt + 28, 0x10000000u);
    put32(b, opt + 32, SectionAlign);
    put32(b, opt + 36, FileAlign);
    put16(b, opt + 40, 4); // subsystem version 4.0
    put16(b, opt + 48, 4);
    // The image size is the section's rva plus the section rounded up to whole 4096-byte pages.
    put32(b, opt + 56, rva + ((raw + SectionAlign - 1) & ~(SectionAlign - 1)));
    put32(b, opt + 60, FileAlign);
    put16(b, opt + 68, 2); // Windows GUI
    put32(b, opt + 72, 0x100000);
    put32(b, opt + 76, 0x1000);
    put32(b, opt + 80, 0x100000);
    put32(b, opt + 84, 0x1000);
    put32(b, opt + 92, 16);
    // Data directory 2 is the resource table, and it points at the whole section.
    put32(b, opt + 96 + 16, rva);
    put32(b, opt + 96 + 20, std::uint32_t(section.size()));
    const size_t table = opt + 224;
    const char name[] = ".rsrc";
    // Only five characters are copied: the 8-byte name field is already zeroed, so no terminator
    // is needed.
    std::copy(name, name + 5, b.begin() + long(table));
    put32(b, table + 8, std::uint32_t(section.size()));
    put32(b, table + 12, rva);
    put32(b, table + 16, raw);
    put32(b, table + 20, FileAlign);
    put32(b, table + 36, 0x40000040u); // initialised data, readable
    b.insert(b.end(), section.begin(), section.end());
    b.resize(FileAlign + raw, 0);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_shell32 OUTPUT\n");
        return 2;
    }
    std::vector<Resource> icons, groups;
    unsigned nextIcon = 1;
    for (int motif = 0; motif < 8; ++motif) {
        for (int fill : Fills) {
            Bytes group;
            // The group header is reserved 0, type 1 for icons, and two images. Each 14-byte entry
            // after it gives the size, 16 colours, 1 plane, 4 bits, the byte count and the image's
            // id, so a group is 34 bytes.
            add16(group, 0);
            add16(group, 1);
            add16(group, 2);
            for (int side : {32, 16}) {
                Bytes image = encode(draw(motif, fill, side), side);
                group.push_back(std::uint8_t(side));
                group.push_back(std::uint8_t(side));
                group.push_back(16);
                group.push_back(0);
                add16(group, 1);
                add16(group, 4);
                add32(group, std::uint32_t(image.size()));
                // Image ids run 1..128 across all groups, two per group; group ids run 1..64,
                // motif by motif.
                add16(group, nextIcon);
                icons.push_back({nextIcon++, std::move(image)});
            }
            groups.push_back({unsigned(groups.size() + 1), std::move(group)});
        }
    }
    constexpr std::uint32_t Rva = 0x1000;
    const Bytes file = library(resourceSection(icons, groups, Rva), Rva);
    const std::string out = argv[1];
    // Writing to a side file and then renaming keeps a half-written library from taking the
    // output's name.
    const std::string temporary = out + ".part";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return 1;
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // Any failure, including a short write or a failed close, removes the side file and exits with
    // 1; wrong arguments exit with 2.
    if (std::fclose(f) != 0 || !written || std::rename(temporary.c_str(), out.c_str()) != 0) {
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
