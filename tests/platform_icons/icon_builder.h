/*
 * Builds byte-exact test inputs from small descriptions held in memory. encode turns an Image into
 * a bitmap or PNG blob. icoFile and resourceSection wrap those blobs in an icon directory or a
 * resource tree, peFile places that tree in a one-section library, and aniFile packs icon files
 * into RIFF chunks. Every multi-byte field goes through the little-endian put and add helpers.
 * resourceSection plans all its offsets in a first pass and fills them in a second, so image data
 * always follows the directories.
 */
#pragma once
// Hand builders of the files the icon reader takes: images (bitmaps at every depth, PNG), icon
// files, PE32 and PE32+ libraries with a resource tree laid out exactly as asked (order,
// string-named and numbered groups, several languages), and animated cursors. Nothing here is
// sorted or fixed up: a test gets the bytes it describes.

#include "platform/colour.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <map>
#include <vector>

namespace icontest {

using platform::Colour;

// Little-endian, low byte first; bytes at and at + 1 must already exist in b.
inline void put16(QByteArray& b, int at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
// Example: 0x12345678 is written as 78 56 34 12.
inline void put32(QByteArray& b, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}
// Grows b with zeroes, then overwrites them, so appending and patching share one encoding.
inline void add16(QByteArray& b, int v) {
    b.append(2, '\0');
    put16(b, int(b.size()) - 2, v);
}
inline void add32(QByteArray& b, std::uint32_t v) {
    b.append(4, '\0');
    put32(b, int(b.size()) - 4, v);
}

// An image as pixels; bits chooses how it is stored (1, 4, 8, 24, 32; png for a PNG).
struct Image {
    int width = 32;
    int height = 32;
    int bits = 8;
    bool png = false;
    // colour and mask must each hold width * height entries, indexed y * width + x as in at().
    std::vector<Colour> colour;     // top row first
    std::vector<std::uint8_t> mask; // 1 = transparent
    Colour& at(int x, int y) { return colour[size_t(y) * width + x]; }
};

// Every pixel has colour c and none is transparent.
inline Image solid(int width, int height, int bits, Colour c, bool png = false) {
    Image image{width,
                height,
                bits,
                png,
                std::vector<Colour>(size_t(width) * height, c),
                std::vector<std::uint8_t>(size_t(width) * height, 0)};
    return image;
}

// The stored image: BITMAPINFOHEADER (height doubled), palette, bottom-up colour rows, AND rows;
// or a PNG with alpha 0 where transparent.
inline QByteArray encode(const Image& image) {
    // Transparent pixels become 0, which is alpha 0 and black.
    if (image.png) {
        QImage picture(image.width, image.height, QImage::Format_ARGB32);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const size_t i = size_t(y) * image.width + x;
                picture.setPixel(x, y, image.mask[i] ? 0u : platform::toQRgb(image.colour[i]));
            }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }
    const int c = image.bits;
    std::vector<Colour> palette;
    // The palette lists the distinct colours in order of first appearance, then is resized to
    // 2^bits entries with black filling the rest. Example: a 4-bit solid image gives [c, then 15
    // black entries].
    if (c <= 8) {
        for (Colour colour : image.colour)
            if (std::find(palette.begin(), palette.end(), colour) == palette.end())
                palette.push_back(colour);
        palette.resize(size_t(1) << c, platform::Black);
    }
    QByteArray b;
    // Header size 40, width, then height doubled because the AND rows follow the colour rows. Then
    // planes 1 and the depth. The six zero dwords leave compression, image size, resolutions and
    // colour counts unset.
    add32(b, 40);
    add32(b, std::uint32_t(image.width));
    add32(b, std::uint32_t(2 * image.height));
    add16(b, 1);
    add16(b, c);
    for (int i = 0; i < 6; ++i)
        add32(b, 0);
    // Palette entries are blue, green, red, then a zero byte.
    for (Colour p : palette) {
        b.append(char(platform::blue(p)));
        b.append(char(platform::green(p)));
        b.append(char(platform::red(p)));
        b.append('\0');
    }
    // Rows are padded to whole 32-bit words. Example: width 24 at 4 bits gives (96 + 31) / 32 * 4
    // = 12 bytes, and its mask row gives 4 bytes.
    const int colourRow = ((image.width * c + 31) / 32) * 4;
    const int maskRow = ((image.width + 31) / 32) * 4;
    // Bottom-up: the last image row is stored first.
    for (int y = image.height - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < image.width; ++x) {
            const size_t i = size_t(y) * image.width + x;
            const Colour p = image.colour[i];
            // Depths of 24 and 32 bits store colours directly, so index stays 0 for them.
            const int index =
                c <= 8 ? int(std::find(palette.begin(), palette.end(), p) - palette.begin()) : 0;
            switch (c) {
            case 1:
                // The leftmost pixel goes into the most significant bit of its byte.
                row[x / 8] = char(row[x / 8] | (index << (7 - x % 8)));
                break;
            case 4:
                // An even x fills the high nibble and an odd x the low one.
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
                break;
            case 8:
                row[x] = char(index);
                break;
            case 24:
            case 32: {
                const int s = c / 8;
                row[s * x] = char(platform::blue(p));
                row[s * x + 1] = char(platform::green(p));
                row[s * x + 2] = char(platform::red(p));
                // At 32 bits the alpha byte repeats the mask; an AND mask is still written below.
                if (c == 32) row[s * x + 3] = char(image.mask[i] ? 0 : 255);
                break;
            }
            }
        }
        b += row;
    }
    // The AND mask is written for every depth, bottom-up as well, with a 1 bit marking a
    // transparent pixel.
    for (int y = image.height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < image.width; ++x)
            if (image.mask[size_t(y) * image.width + x])
                row[x / 8] = char(row[x / 8] | (1 << (7 - x % 8)));
        b += row;
    }
    return b;
}

// The 16-byte directory entry of an image (depth left 0, as many files do), offset filled in
// by the caller.
inline QByteArray iconEntry(const Image& image, std::uint32_t bytes, std::uint32_t offset) {
    QByteArray e;
    // A side of 256 or more is stored as 0, since the field holds a single byte.
    e.append(char(image.width >= 256 ? 0 : image.width));
    e.append(char(image.height >= 256 ? 0 : image.height));
    // Colour count and reserved are 0; planes is 1; depth is 0.
    e.append(2, '\0');
    add16(e, 1);
    add16(e, 0);
    add32(e, bytes);
    add32(e, offset);
    return e;
}

inline QByteArray icoFile(const std::vector<Image>& images) {
    QByteArray head;
    // Reserved 0, type 1, then the image count.
    add16(head, 0);
    add16(head, 1);
    add16(head, int(images.size()));
    QByteArray data;
    // The first image starts after the 6-byte header and all 16-byte entries. Example: two images
    // start at 6 + 32 = 38.
    std::uint32_t offset = std::uint32_t(6 + 16 * images.size());
    for (const Image& image : images) {
        const QByteArray bytes = encode(image);
        head += iconEntry(image, std::uint32_t(bytes.size()), offset);
        data += bytes;
        offset += std::uint32_t(bytes.size());
    }
    return head + data;
}

// A group resource: a string name, or a number when name is empty; one list of RT_ICON ids per
// language, in the order the languages are stored.
struct Group {
    QString name;
    int id = 0;
    std::vector<std::vector<int>> languages;
};

struct Resources {
    std::vector<Group> groups;  // stored in this order
    std::map<int, Image> icons; // RT_ICON id -> image, stored ascending
};

// The resource section's bytes for a section loaded at rva.
inline QByteArray resourceSection(const Resources& r, std::uint32_t rva) {
    // A directory is a 16-byte header plus 8 bytes per entry. Example: the root with 2 entries
    // takes 32 bytes, so the RT_ICON directory starts at 32.
    auto dirSize = [](size_t entries) { return int(16 + 8 * entries); };
    // Layout: root, type directories, name directories, data entries, strings, data.
    int at = dirSize(2);
    const int iconsDir = at;
    at += dirSize(r.icons.size());
    const int groupsDir = at;
    at += dirSize(r.groups.size());
    // Each icon gets a language directory with one entry; each group gets one with an entry per
    // language.
    std::vector<int> iconLang, groupLang;
    for (size_t i = 0; i < r.icons.size(); ++i) {
        iconLang.push_back(at);
        at += dirSize(1);
    }
    for (const Group& g : r.groups) {
        groupLang.push_back(at);
        at += dirSize(g.languages.size());
    }
    const int dataEntries = at;
    // There is one 16-byte data entry per icon and one per language of each group.
    size_t entryCount = r.icons.size();
    for (const Group& g : r.groups)
        entryCount += g.languages.size();
    at += int(16 * entryCount);
    std::vector<int> strings;
    for (const Group& g : r.groups) {
        strings.push_back(at);
        // A name takes a 16-bit length plus its UTF-16 units. Numbered groups take no space, but
        // they still get a slot so that strings[g] lines up with g.
        if (!g.name.isEmpty()) at += 2 + 2 * int(g.name.size());
    }
    // Rounded up to 4 so that data starts aligned. Example: 70 becomes 72.
    at = (at + 3) & ~3;

    // s covers only the directories, data entries and strings; addData appends the data after
    // them.
    QByteArray s(at, '\0');
    // Only the named and numbered counts are written; characteristics, date and version stay zero.
    auto directory = [&](int where, int named, int numbered) {
        put16(s, where + 12, named);
        put16(s, where + 14, numbered);
    };
    // Entry i sits at dir + 16 + 8i. The high bit on target marks a subdirectory; on name it marks
    // a string offset.
    auto entry = [&](int dir, int i, std::uint32_t name, std::uint32_t target) {
        put32(s, dir + 16 + 8 * i, name);
        put32(s, dir + 20 + 8 * i, target);
    };
    // The root holds two numbered types, 3 (RT_ICON) then 14 (RT_GROUP_ICON).
    directory(0, 0, 2);
    entry(0, 0, 3, 0x80000000u | std::uint32_t(iconsDir));
    entry(0, 1, 14, 0x80000000u | std::uint32_t(groupsDir));

    int nextEntry = dataEntries;
    // Appends the blob padded to 4 bytes and fills the next data entry with its RVA (rva plus its
    // offset) and its size. It returns that entry's offset, which becomes a leaf target without
    // the high bit.
    auto addData = [&](const QByteArray& data) {
        const int offset = int(s.size());
        s += data;
        while (s.size() % 4)
            s.append('\0');
        put32(s, nextEntry, rva + std::uint32_t(offset));
        put32(s, nextEntry + 4, std::uint32_t(data.size()));
        nextEntry += 16;
        return nextEntry - 16;
    };

    directory(iconsDir, 0, int(r.icons.size()));
    int i = 0;
    // std::map yields the ids in ascending order; each icon is stored under language 0x409 only.
    for (const auto& [id, image] : r.icons) {
        entry(iconsDir, i, std::uint32_t(id), 0x80000000u | std::uint32_t(iconLang[size_t(i)]));
        directory(iconLang[size_t(i)], 0, 1);
        entry(iconLang[size_t(i)], 0, 0x409, std::uint32_t(addData(encode(image))));
        ++i;
    }
    int named = 0;
    for (const Group& g : r.groups)
        named += g.name.isEmpty() ? 0 : 1;
    // The header splits the count into named and numbered, but the entries follow r.groups order
    // as given.
    directory(groupsDir, named, int(r.groups.size()) - named);
    for (size_t g = 0; g < r.groups.size(); ++g) {
        const Group& group = r.groups[g];
        std::uint32_t name = std::uint32_t(group.id);
        if (!group.name.isEmpty()) {
            // The length is in UTF-16 units, with no terminator.
            put16(s, strings[g], int(group.name.size()));
            for (int c = 0; c < group.name.size(); ++c)
                put16(s, strings[g] + 2 + 2 * c, group.name[c].unicode());
            name = 0x80000000u | std::uint32_t(strings[g]);
        }
        entry(groupsDir, int(g), name, 0x80000000u | std::uint32_t(groupLang[g]));
        directory(groupLang[g], 0, int(group.languages.size()));
        for (size_t l = 0; l < group.languages.size(); ++l) {
            // Group data: reserved 0, type 1 and a count, then per icon a 14-byte entry. That
            // entry is the 16-byte directory entry with its offset chopped off and the RT_ICON id
            // added.
            QByteArray dir;
            add16(dir, 0);
            add16(dir, 1);
            add16(dir, int(group.languages[l].size()));
            for (int id : group.languages[l]) {
                // at() throws std::out_of_range if a group names an id missing from r.icons.
                const Image& image = r.icons.at(id);
                // The image is encoded again only to get the byte count for its size field.
                QByteArray e = iconEntry(image, std::uint32_t(encode(image).size()), 0);
                e.chop(4);
                add16(e, id);
                dir += e;
            }
            // Languages are numbered by position: 0x409, 0x40A and so on.
            entry(groupLang[g], int(l), std::uint32_t(0x409 + l), std::uint32_t(addData(dir)));
        }
    }
    return s;
}

// A library with one section, ".rsrc", holding the resources.
inline QByteArray peFile(const Resources& r, bool plus) {
    // The RVA equals the section alignment. With 0x200-byte file alignment the headers fill the
    // first 0x200 bytes and the section's raw data starts at 0x200.
    constexpr std::uint32_t Rva = 0x1000;
    constexpr int FileAlign = 0x200;
    const QByteArray section = resourceSection(r, Rva);
    const int optionalSize = plus ? 240 : 224;
    QByteArray b(FileAlign, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    // The header offset points to 0x40, so the PE signature sits there and the COFF header at
    // 0x44.
    put32(b, 0x3C, 0x40);
    b.replace(0x40, 4, QByteArray("PE\0\0", 4));
    const int coff = 0x44;
    // The machine field depends on plus, and the section count is 1; the optional header size
    // matches the magic written below.
    put16(b, coff, plus ? 0x8664 : 0x14C);
    put16(b, coff + 2, 1);
    put16(b, coff + 16, optionalSize);
    put16(b, coff + 18, 0x2102);
    const int opt = coff + 20;
    put16(b, opt, plus ? 0x20B : 0x10B);
    put32(b, opt + 32, 0x1000);    // section alignment
    put32(b, opt + 36, FileAlign); // file alignment
    // Example: a 0x2345-byte section gives 0x1000 + 0x3000 = 0x4000.
    put32(b, opt + 56, Rva + ((std::uint32_t(section.size()) + 0xFFF) & ~0xFFFu)); // image size
    put32(b, opt + 60, FileAlign);                                                 // headers size
    // The data directories sit 16 bytes later in PE32+, and their count of 16 is stored just
    // before them. The resource directory is index 2, at dirs + 16.
    const int dirs = opt + (plus ? 112 : 96);
    put32(b, opt + (plus ? 108 : 92), 16);
    put32(b, dirs + 16, Rva);
    put32(b, dirs + 20, std::uint32_t(section.size()));
    // The section header follows: name, virtual size, virtual address, raw size and raw pointer.
    const int table = opt + optionalSize;
    b.replace(table, 6, QByteArray(".rsrc\0", 6));
    // Example: 0x2345 is rounded up to 0x2400.
    const std::uint32_t raw = (std::uint32_t(section.size()) + FileAlign - 1) & ~(FileAlign - 1u);
    put32(b, table + 8, std::uint32_t(section.size()));
    put32(b, table + 12, Rva);
    put32(b, table + 16, raw);
    put32(b, table + 20, FileAlign);
    put32(b, table + 36, 0x40000040u); // initialised data, readable
    QByteArray padded = section;
    // Zero padding makes the file end exactly at raw pointer plus raw size.
    padded.append(int(raw) - int(section.size()), '\0');
    return b + padded;
}

// An animated cursor: anih with the claimed step count, an optional sequence and rate, and the
// frames (each an icon file).
struct Cursor {
    std::vector<QByteArray> frames;
    // steps is written into anih and sizes the rate chunk; it is never checked against frames or
    // seq.
    std::uint32_t steps = 0;
    // The sequence is written only when withSeq is set.
    std::vector<std::uint32_t> seq;
    bool withSeq = false;
    bool withRate = true;
};

// Four-character id, little-endian data size (without padding), then the data padded to an even
// length.
inline QByteArray chunk(const char* id, const QByteArray& data) {
    QByteArray c(id, 4);
    add32(c, std::uint32_t(data.size()));
    c += data;
    if (data.size() % 2) c.append('\0');
    return c;
}

inline QByteArray aniFile(const Cursor& cursor) {
    QByteArray anih;
    // Header size 36, frame count, steps, then four zero fields and a display rate of 10. The
    // flags add 2 to 1 when a sequence chunk follows.
    add32(anih, 36);
    add32(anih, std::uint32_t(cursor.frames.size()));
    add32(anih, cursor.steps);
    for (int i = 0; i < 4; ++i)
        add32(anih, 0);
    add32(anih, 10);
    add32(anih, cursor.withSeq ? 3 : 1);
    QByteArray body = QByteArray("ACON") + chunk("anih", anih);
    if (cursor.withRate) {
        QByteArray rate;
        // One rate of 10 per claimed step.
        for (std::uint32_t k = 0; k < cursor.steps; ++k)
            add32(rate, 10);
        body += chunk("rate", rate);
    }
    if (cursor.withSeq) {
        QByteArray seq;
        for (std::uint32_t f : cursor.seq)
            add32(seq, f);
        body += chunk("seq ", seq);
    }
    // A LIST of type fram holds one icon chunk per frame, in order.
    QByteArray frames("fram");
    for (const QByteArray& frame : cursor.frames)
        frames += chunk("icon", frame);
    body += chunk("LIST", frames);
    QByteArray riff("RIFF");
    // The RIFF size counts everything after the size field, starting at ACON.
    add32(riff, std::uint32_t(body.size()));
    return riff + body;
}

} // namespace icontest
