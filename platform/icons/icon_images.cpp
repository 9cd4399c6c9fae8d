/*
 * Turns a list of ImageRefs into one 32 x 32 IconPlanes. ReadImageHeader reads at most 40 bytes of
 * each image to learn its size and depth from a PNG IHDR or a DIB header. PickLargeImage chooses
 * one image from those headers. DecodeImage reads the whole chosen image, capped at MaxImageBytes,
 * and decodes it through Qt for PNG or by hand for DIB. ScaleToLarge then maps the result to 32 x
 * 32 with one axisMap per axis. ExtractLargeIcon runs these steps in that order.
 */
#include "icon_images.h"

#include <QImage>
#include <algorithm>
#include <array>

namespace platform::icons {

namespace {

constexpr std::array<char, 8> PngSignature{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
constexpr int DibHeaderSize = 40;

std::uint32_t be32(const QByteArray& b, std::int64_t o) {
    return std::uint32_t(u8(b, o)) << 24 | std::uint32_t(u8(b, o + 1)) << 16 |
           std::uint32_t(u8(b, o + 2)) << 8 | std::uint32_t(u8(b, o + 3));
}

// Samples per pixel for a PNG colour type; 0 marks an unknown type, and ReadImageHeader rejects
// that header.
int pngChannels(int colourType) {
    switch (colourType) {
    case 0:
    case 3:
        return 1;
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 0;
    }
}

bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// Rows are padded to whole 4-byte words. Example: width 5 at 4 bits is 20 bits, so 4 bytes; width
// 33 at 1 bit is 8 bytes.
std::int64_t rowBytes(std::int64_t width, int bitCount) {
    return ((width * bitCount + 31) / 32) * 4;
}

std::optional<IconPlanes> decodePng(const QByteArray& bytes, const ImageHeader& header,
                                    QString* error) {
    QImage picture;
    // Qt's decoded size must match the IHDR size already checked by DecodableSize; otherwise the
    // image is refused.
    if (!picture.loadFromData(bytes, "PNG") || picture.width() != header.width ||
        picture.height() != header.height) {
        fail(error, QStringLiteral("a PNG image cannot be decoded"));
        return std::nullopt;
    }
    // ARGB32 makes every scan line an array of QRgb, whatever the PNG's own format.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    IconPlanes planes;
    planes.width = picture.width();
    planes.height = picture.height();
    planes.colour.resize(size_t(planes.width) * planes.height);
    planes.mask.resize(planes.colour.size());
    for (int y = 0; y < planes.height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < planes.width; ++x) {
            const bool opaque = qAlpha(in[x]) >= 128;
            const size_t i = size_t(y) * planes.width + x;
            planes.mask[i] = opaque ? 0 : 1;
            planes.colour[i] = opaque ? fromQRgb(in[x]) : Black;
        }
    }
    return planes;
}

std::optional<IconPlanes> decodeDib(const QByteArray& bytes, const ImageHeader& header,
                                    QString* error) {
    const auto refuse = [&](const QString& why) -> std::optional<IconPlanes> {
        fail(error, why);
        return std::nullopt;
    };
    const int c = header.bitCount;
    if (c != 1 && c != 4 && c != 8 && c != 16 && c != 24 && c != 32)
        return refuse(QStringLiteral("an image has an unknown depth"));
    // This reads the compression field of the 40-byte header, which ReadImageHeader has already
    // ensured is present.
    if (u32(bytes, 16) != 0) return refuse(QStringLiteral("an image is compressed"));
    const int w = header.width;
    const int h = header.height;
    const std::int64_t headerSize = u32(bytes, 0);
    std::int64_t paletteEntries = 0;
    if (c <= 8) {
        const std::int64_t used = u32(bytes, 32);
        // Uses the used-colour count when it lies between 1 and 2^c - 1, else the full 2^c.
        // Example: c = 4 with used 0 gives 16 entries; with used 5 it gives 5.
        paletteEntries = used > 0 && used < (1 << c) ? used : (1 << c);
    }
    const std::int64_t palette = headerSize;
    const std::int64_t colourPlane = palette + 4 * paletteEntries;
    const std::int64_t colourRow = rowBytes(w, c);
    // Example: 32 x 32 at 4 bits: the palette sits at 40, the colour plane at 104 in 16-byte rows,
    // the mask plane at 616 in 4-byte rows, and the image ends at 744.
    const std::int64_t maskPlane = colourPlane + h * colourRow;
    const std::int64_t maskRow = rowBytes(w, 1);
    // Only the header, palette and colour plane are checked here, because the mask plane may be
    // absent when alpha is used.
    if (!within(bytes, 0, maskPlane)) return refuse(QStringLiteral("an image is cut short"));

    // Palette indices beyond paletteEntries read as 0.
    std::array<Colour, 256> lookup{};
    for (std::int64_t i = 0; i < paletteEntries; ++i) {
        const std::int64_t o = palette + 4 * i;
        lookup[size_t(i)] = rgb(u8(bytes, o + 2), u8(bytes, o + 1), u8(bytes, o));
    }
    bool alpha = false;
    // A single nonzero alpha byte makes the alpha channel decide transparency for the whole image.
    if (c == 32)
        for (std::int64_t o = colourPlane + 3; o < maskPlane && !alpha; o += 4)
            alpha = u8(bytes, o) != 0;
    if (!alpha && !within(bytes, maskPlane, h * maskRow))
        return refuse(QStringLiteral("an image is cut short"));

    IconPlanes planes;
    planes.width = w;
    planes.height = h;
    planes.colour.resize(size_t(w) * h);
    planes.mask.resize(planes.colour.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (int r = 0; r < h; ++r) {
        const int y = h - 1 - r; // bottom row first
        const unsigned char* in = data + colourPlane + r * colourRow;
        Colour* colour = planes.colour.data() + size_t(y) * w;
        std::uint8_t* mask = planes.mask.data() + size_t(y) * w;
        for (int x = 0; x < w; ++x) {
            switch (c) {
            case 1:
                colour[x] = lookup[(in[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                // The high nibble holds the left pixel.
                colour[x] = lookup[(x & 1) ? (in[x >> 1] & 0x0F) : (in[x >> 1] >> 4)];
                break;
            case 8:
                colour[x] = lookup[in[x]];
                break;
            case 16: {
                const int v = in[2 * x] | in[2 * x + 1] << 8;
                // Widens 5 bits to 8 by repeating the top bits: 31 becomes 255 and 16 becomes 132.
                const auto five = [](int bits) { return (bits << 3) | (bits >> 2); };
                colour[x] = rgb(five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
                break;
            }
            case 24:
                colour[x] = rgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
                break;
            case 32: {
                const unsigned char* p = in + 4 * x;
                // Without alpha every pixel is left opaque here, and the AND plane below then sets
                // the mask.
                const bool opaque = !alpha || p[3] >= 128;
                colour[x] = opaque ? rgb(p[2], p[1], p[0]) : Black;
                mask[x] = opaque ? 0 : 1;
                break;
            }
            }
        }
        if (alpha) continue;
        const unsigned char* bits = data + maskPlane + r * maskRow;
        for (int x = 0; x < w; ++x)
            mask[x] = (bits[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return planes;
}

// For each output pixel of one axis, the first and last source pixel it takes.
std::array<std::pair<int, int>, LargeIconSide> axisMap(int source) {
    // Example of enlarging: for source 16, output 0 takes source 0 and output 31 takes source 15.
    std::array<std::pair<int, int>, LargeIconSide> map{};
    if (source <= LargeIconSide) {
        for (int d = 0; d < LargeIconSide; ++d) {
            const int s = (2 * d + 1) * source / (2 * LargeIconSide);
            map[size_t(d)] = {s, s};
        }
        return map;
    }
    // Each output range starts empty, with first above last.
    for (auto& range : map)
        range = {source, -1};
    for (int s = 0; s < source; ++s) {
        // For a source wider than 32, each step of s raises d by at most one, and the last s lands
        // on 31, so every output gets at least one source pixel. Example: for source 48, sources 0
        // and 1 fall on output 0.
        const int d = (LargeIconSide * s + 15) / source;
        auto& range = map[size_t(d)];
        range.first = std::min(range.first, s);
        range.second = std::max(range.second, s);
    }
    return map;
}

} // namespace

std::optional<ImageHeader> ReadImageHeader(const ByteSource& source, ImageRef image) {
    // 26 bytes reach the PNG colour type at offset 25, the last field this reads.
    if (image.size < 26 || !source.has(image.offset, 26)) return std::nullopt;
    const auto head = source.read(image.offset, std::min<std::int64_t>(image.size, DibHeaderSize));
    if (!head) return std::nullopt;
    ImageHeader header;
    if (head->startsWith(QByteArray(PngSignature.data(), 8))) {
        if (be32(*head, 12) != 0x49484452u) return std::nullopt; // "IHDR"
        const std::uint32_t w = be32(*head, 16), h = be32(*head, 20);
        const int channels = pngChannels(u8(*head, 25));
        if (!DecodableSize(w, h) || channels == 0) return std::nullopt;
        // The depth is the bit depth times the channel count; for example, colour type 6 at 8 bits
        // gives 32.
        header = {int(w), int(h), u8(*head, 24) * channels, true};
        return header;
    }
    if (!within(*head, 0, DibHeaderSize) || u32(*head, 0) < DibHeaderSize) return std::nullopt;
    // A DIB's height counts the colour and mask planes together, so 32 x 64 means a 32 x 32 icon;
    // negative heights fail DecodableSize.
    const std::int32_t w = i32(*head, 4), h2 = i32(*head, 8);
    if (!DecodableSize(w, h2 / 2)) return std::nullopt;
    header = {int(w), int(h2 / 2), u16(*head, 14), false};
    return header;
}

int PickLargeImage(const std::vector<std::optional<ImageHeader>>& headers) {
    int best = -1;
    for (int i = 0; i < int(headers.size()); ++i) {
        const auto& h = headers[size_t(i)];
        if (h && h->width == LargeIconSide && h->height == LargeIconSide &&
            (best < 0 || h->bitCount > headers[size_t(best)]->bitCount))
            best = i;
    }
    if (best >= 0) return best;
    int bestDistance = 0;
    for (int i = 0; i < int(headers.size()); ++i) {
        const auto& h = headers[size_t(i)];
        if (!h) continue;
        // Example: 48 x 48 and 16 x 16 are both at distance 32; the tie keeps whichever is listed
        // first.
        const int distance =
            std::abs(h->width - LargeIconSide) + std::abs(h->height - LargeIconSide);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<IconPlanes> DecodeImage(const ByteSource& source, ImageRef image, QString* error) {
    const auto header = ReadImageHeader(source, image);
    if (!header) {
        fail(error, QStringLiteral("an image header cannot be read"));
        return std::nullopt;
    }
    // Checked after the header but before reading, so oversized images are never loaded.
    if (image.size > MaxImageBytes) {
        fail(error, QStringLiteral("an image is larger than any icon"));
        return std::nullopt;
    }
    const auto bytes = source.read(image.offset, image.size);
    if (!bytes) {
        fail(error, QStringLiteral("an image lies outside the file"));
        return std::nullopt;
    }
    return header->png ? decodePng(*bytes, *header, error) : decodeDib(*bytes, *header, error);
}

IconPlanes ScaleToLarge(const IconPlanes& planes) {
    if (planes.width == LargeIconSide && planes.height == LargeIconSide) return planes;
    const auto columns = axisMap(planes.width);
    const auto rows = axisMap(planes.height);
    IconPlanes out;
    out.width = out.height = LargeIconSide;
    out.colour.resize(size_t(LargeIconSide) * LargeIconSide);
    out.mask.resize(out.colour.size());
    for (int dy = 0; dy < LargeIconSide; ++dy) {
        for (int dx = 0; dx < LargeIconSide; ++dx) {
            // Starting from all bits set and mask 1 means a single source pixel is copied through
            // unchanged.
            Colour colour = 0xFFFFFF;
            std::uint8_t mask = 1;
            for (int sy = rows[size_t(dy)].first; sy <= rows[size_t(dy)].second; ++sy)
                for (int sx = columns[size_t(dx)].first; sx <= columns[size_t(dx)].second; ++sx) {
                    colour &= planes.colourAt(sx, sy);
                    mask &= planes.mask[size_t(sy) * planes.width + sx];
                }
            out.colour[size_t(dy) * LargeIconSide + dx] = colour;
            out.mask[size_t(dy) * LargeIconSide + dx] = mask;
        }
    }
    return out;
}

std::optional<IconPlanes> ExtractLargeIcon(const ByteSource& source,
                                           const std::vector<ImageRef>& images, QString* error) {
    std::vector<std::optional<ImageHeader>> headers;
    headers.reserve(images.size());
    for (const ImageRef& image : images)
        headers.push_back(ReadImageHeader(source, image));
    // The choice rests on headers alone; if the chosen image fails to decode, no other image is
    // tried.
    const int chosen = PickLargeImage(headers);
    if (chosen < 0) {
        fail(error, QStringLiteral("the icon holds no readable image"));
        return std::nullopt;
    }
    auto planes = DecodeImage(source, images[size_t(chosen)], error);
    if (!planes) return std::nullopt;
    return ScaleToLarge(*planes);
}

} // namespace platform::icons
