// The writers' fast colour bookkeeping against the palette module's plain scans: the same colour
// class and, byte for byte, the same palettes and pixel indices, over many images, including
// classes that do not fit the image (unmatched colours keep the previous pixel's index).

#include "editor/files/colour_index.h"
#include "editor/files/ico_writer.h"
#include "files_fixture.h"

#include <random>

using namespace filetest;
using namespace lumisk;

namespace {

int bitsOf(int depth) {
    return depth == 2 ? 1 : depth == 16 ? 4 : depth == 256 ? 8 : 24;
}

// A direct transcription of the layout with the palette module's own procedures: GetPixel,
// BuildIconPalette/BuildBitmapPalette and the index lookups, rows bottom up.
QByteArray referencePlane(const platform::Surface& s, int depth, ModPalette& palettes, bool icon) {
    const int size = s.width();
    const int bits = bitsOf(depth);
    const int row = ((size * bits + 31) / 32) * 4;
    QByteArray out;
    if (bits == 8) {
        if (icon)
            BuildIconPalette(palettes, s);
        else
            BuildBitmapPalette(palettes, s);
        out.append(reinterpret_cast<const char*>(palettes.Palette256.data()), 1024);
    } else if (bits == 4) {
        out.append(reinterpret_cast<const char*>(palettes.Palette16.data()), 64);
    } else if (bits == 1) {
        out.append(reinterpret_cast<const char*>(palettes.MonoPalette.data()), 8);
    }
    int previous = 0;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray line(row, '\0');
        for (int x = 0; x < size; ++x) {
            const Colour c = s.GetPixel(x, y);
            switch (bits) {
            case 1:
                if (c == platform::White) line[x / 8] = char(line[x / 8] | (0x80 >> (x % 8)));
                break;
            case 4:
                previous = IndexInPalette16(palettes, c, previous);
                line[x / 2] = char(line[x / 2] | (x % 2 ? previous : previous << 4));
                break;
            case 8:
                previous = icon ? IndexInIconPalette256(palettes, c, previous)
                                : IndexInBitmapPalette256(palettes, c, previous);
                line[x] = char(previous);
                break;
            default:
                line[3 * x] = char(platform::blue(c));
                line[3 * x + 1] = char(platform::green(c));
                line[3 * x + 2] = char(platform::red(c));
            }
        }
        out.append(line);
    }
    return out;
}

// An image of `distinct` colours drawn from a pool, black and white mixed in as asked.
platform::Surface randomImage(std::mt19937& random, int size, int distinct, bool withBlackWhite,
                              bool standardOnly) {
    std::vector<Colour> pool;
    if (standardOnly) {
        pool.assign(StandardColors16.begin(), StandardColors16.end());
    } else {
        std::uniform_int_distribution<int> channel(1, 254);
        while (int(pool.size()) < distinct) {
            const Colour c = platform::rgb(channel(random), channel(random), channel(random));
            if (std::find(pool.begin(), pool.end(), c) == pool.end()) pool.push_back(c);
        }
    }
    if (withBlackWhite) {
        pool.push_back(platform::Black);
        pool.push_back(platform::White);
    }
    platform::Surface s(size, size, platform::Black);
    // Every colour at least once where room allows, then at random.
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    for (int i = 0; i < size * size; ++i)
        s.SetPixelV(i % size, i / size,
                    i < int(pool.size()) ? pool[size_t(i)] : pool[pick(random)]);
    // Shuffle the rows so that the scanning order is not the pool's order.
    for (int y = size - 1; y > 0; --y) {
        std::uniform_int_distribution<int> other(0, y);
        const int o = other(random);
        for (int x = 0; x < size; ++x) {
            const Colour a = s.GetPixel(x, y), b = s.GetPixel(x, o);
            s.SetPixelV(x, y, b);
            s.SetPixelV(x, o, a);
        }
    }
    return s;
}

} // namespace

TEST(ColourIndex, ClassifiesAsThePaletteModuleDoes) {
    std::mt19937 random(20041009);
    int cases = 0;
    for (int size : {16, 32, 48}) {
        for (int distinct : {1, 2, 15, 100, 252, 253, 254, 255, 256, 257, 300, 1500}) {
            if (distinct > size * size) continue;
            for (bool bw : {false, true}) {
                for (bool standard : {false, true}) {
                    if (standard && distinct > 16) continue;
                    const platform::Surface s = randomImage(random, size, distinct, bw, standard);
                    for (bool reserve : {false, true}) {
                        ASSERT_EQ(icofile::ClassifyDepthOf(s.image(), reserve),
                                  ClassifyDepth(s, reserve))
                            << size << " " << distinct << " " << bw << " " << reserve;
                        ++cases;
                    }
                }
            }
        }
    }
    // Pure black and white and the standard sixteen.
    platform::Surface mono(16, 16, platform::Black);
    mono.SetPixelV(3, 3, platform::White);
    EXPECT_EQ(icofile::ClassifyDepthOf(mono.image(), true), 2);
    EXPECT_GT(cases, 100);
}

TEST(ColourIndex, WritesTheSameBytesAsThePaletteModulesLookups) {
    std::mt19937 random(4242);
    int cases = 0;
    for (int size : {16, 32, 48}) {
        for (int distinct : {2, 16, 60, 254, 255, 256, 257, 400}) {
            if (distinct > size * size) continue;
            for (bool bw : {false, true}) {
                const platform::Surface colour = randomImage(random, size, distinct, bw, false);
                platform::Surface mask(size, size, platform::Black);
                // Every class, also the ones the image does not fit.
                for (int depth : {2, 16, 256, -1}) {
                    SCOPED_TRACE(testing::Message()
                                 << size << " " << distinct << " " << bw << " " << depth);
                    ModPalette fast, slow;
                    FillStandardPalettes(fast);
                    FillStandardPalettes(slow);
                    const QByteArray icon = icofile::EncodeIcon(mask, colour, depth, fast);
                    ASSERT_EQ(icon.mid(62, icon.size() - 62 - size * ((size + 31) / 32) * 4),
                              referencePlane(colour, depth, slow, true));
                    EXPECT_EQ(fast.Palette256, slow.Palette256);
                    const QByteArray bitmap = icofile::EncodeBitmap(colour, depth, fast);
                    ASSERT_EQ(bitmap.mid(54), referencePlane(colour, depth, slow, false));
                    EXPECT_EQ(fast.Palette256, slow.Palette256);
                    ++cases;
                }
            }
        }
    }
    EXPECT_GT(cases, 100);
}
