// Reading icon files: what the editor writes comes back pixel for pixel, the real-world and
// icotool-made files of the shared fixtures list and decode, and damaged files never make the
// reader look past their end.

#include "editor/files/ico_reader.h"
#include "editor/files/ico_writer.h"
#include "files_fixture.h"

#include <QBuffer>
#include <QDirIterator>

using namespace filetest;
using namespace lumisk::icofile;

namespace {

platform::Surface surfaceOf(const QImage& image) {
    platform::Surface s;
    s.setImage(image);
    return s;
}

std::vector<QString> linesOf(const QString& name) {
    const QByteArray file = readFile(fixture(name));
    std::vector<QString> lines;
    const auto count = ReadImageCount(file);
    if (!count) return lines;
    const auto images = ListImages(file, *count);
    if (!images) return lines;
    for (const ImageInfo& image : *images)
        lines.push_back(image.Line());
    return lines;
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(IconReader, WhatTheWriterWritesComesBackPixelForPixel) {
    for (int size : {16, 32, 48}) {
        for (int depth : {2, 16, 256, -1}) {
            SCOPED_TRACE(testing::Message() << size << " class " << depth);
            lumisk::ModPalette palettes;
            lumisk::FillStandardPalettes(palettes);
            Planes p = planesOfClass(size, depth);
            // An inverted pixel survives the file as it is.
            p.inverted(size - 1, 0, depth == 2 ? platform::White : 0x000080);
            const QByteArray file = EncodeIcon(p.mask, p.colour, depth, palettes);
            ASSERT_TRUE(CheckIconFile(file));
            ASSERT_EQ(ReadImageCount(file), 1);
            const auto info = ReadImageInfo(file, 0);
            ASSERT_TRUE(info);
            EXPECT_TRUE(PassesSizeRule(*info));
            const auto planes = DecodeImage(file, *info);
            ASSERT_TRUE(planes);
            EXPECT_EQ(describe(surfaceOf(planes->mask), surfaceOf(planes->colour)),
                      describe(p.mask, p.colour));
        }
    }
}

TEST(IconReader, ListsTheFixturesAsTheImageChoiceShowsThem) {
    EXPECT_EQ(linesOf(QStringLiteral("multi-mixed.ico")),
              (std::vector<QString>{"32 x 32 ... 256 Color", "32 x 32 ... Monochrome",
                                    "48 x 48 ... True Color", "16 x 16 ... 16 Color"}));
    EXPECT_EQ(linesOf(QStringLiteral("multi-16-32-48-b4.ico")),
              (std::vector<QString>{"16 x 16 ... 16 Color", "32 x 32 ... 16 Color",
                                    "48 x 48 ... 16 Color"}));
    // Directory entries with zero planes and bits: the bitmap headers tell the depth.
    EXPECT_EQ(linesOf(QStringLiteral("horse.ico")),
              (std::vector<QString>{"32 x 32 ... 16 Color", "16 x 16 ... 16 Color"}));
    // 32-bit images and a PNG entry with its real size.
    EXPECT_EQ(linesOf(QStringLiteral("idle.ico")),
              (std::vector<QString>{"16 x 16 ... True Color", "32 x 32 ... True Color",
                                    "48 x 48 ... True Color", "256 x 256 ... True Color"}));
    // Files whose first entry is a 256-pixel image (width byte 0) fail the file check.
    for (const char* name : {"png256-first.ico", "notepad.exe_14_768_0.ico",
                             "regedit.exe_14_100_0.ico", "shell32.dll_14_10_0.ico"}) {
        const QByteArray file = readFile(fixture(QString::fromLatin1(name)));
        ASSERT_FALSE(file.isEmpty()) << name;
        EXPECT_FALSE(CheckIconFile(file)) << name;
        // Their other images list all the same: grey PNGs and palettes show their depth.
        const auto images = ListImages(file, *ReadImageCount(file));
        ASSERT_TRUE(images) << name;
        EXPECT_EQ(images->front().Line(), "256 x 256 ... True Color") << name;
        EXPECT_TRUE(images->front().png);
    }
}

TEST(IconReader, DecodesEveryEditorSizedImageOfEveryFixture) {
    int decoded = 0;
    QDirIterator files(testsupport::testDataPath(QStringLiteral("fixtures/ico")), {"*.ico"});
    while (files.hasNext()) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        const QByteArray file = readFile(path);
        const auto images = ListImages(file, *ReadImageCount(file));
        ASSERT_TRUE(images);
        for (const ImageInfo& image : *images) {
            const auto planes = DecodeImage(file, image);
            if (!PassesSizeRule(image)) continue;
            ASSERT_TRUE(planes) << image.Line().toStdString();
            EXPECT_EQ(planes->colour.width(), image.width);
            // Transparent pixels are black in the colour plane unless the AND plane made them
            // inverted; images with alpha have no inverted pixels at all.
            if (image.bitCount == 32 || image.png) {
                for (int y = 0; y < planes->colour.height(); ++y)
                    for (int x = 0; x < planes->colour.width(); ++x) {
                        if (planes->mask.pixel(x, y) == 0xFFFFFFFFu) {
                            ASSERT_EQ(planes->colour.pixel(x, y), 0xFF000000u);
                        }
                    }
            }
            ++decoded;
        }
    }
    EXPECT_GE(decoded, 50);
}

TEST(IconReader, AlphaAndTheAndPlaneGiveTheSameTransparency) {
    // icotool cut the alpha of one 32-bit source at 127 into the AND plane of the 24-bit file:
    // the 32-bit image decoded by its alpha shows the same mask and the same opaque pixels.
    for (const char* size : {"16", "32", "48"}) {
        SCOPED_TRACE(size);
        auto decode = [&](const char* bits) {
            const QByteArray file =
                readFile(fixture(QStringLiteral("s%1-b%2.ico").arg(size, bits)));
            return *DecodeImage(file, *ReadImageInfo(file, 0));
        };
        const IconPlanes alpha = decode("32");
        const IconPlanes andPlane = decode("24");
        EXPECT_EQ(alpha.mask, andPlane.mask);
        int transparent = 0;
        for (int y = 0; y < alpha.mask.height(); ++y) {
            for (int x = 0; x < alpha.mask.width(); ++x) {
                if (alpha.mask.pixel(x, y) == 0xFFFFFFFFu) {
                    ++transparent;
                    EXPECT_EQ(alpha.colour.pixel(x, y), 0xFF000000u);
                } else {
                    EXPECT_EQ(alpha.colour.pixel(x, y), andPlane.colour.pixel(x, y));
                }
            }
        }
        EXPECT_GT(transparent, 0);
        EXPECT_LT(transparent, alpha.mask.width() * alpha.mask.height());
    }
}

TEST(IconReader, ThirtyTwoBitsWithoutAlphaUseTheAndPlane) {
    RawImage raw;
    raw.width = raw.height = 16;
    raw.bitCount = 32;
    // Colour plane: every pixel (b, g, r, 0); mask: left half transparent.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            raw.pixels += QByteArray("\x10\x20\x30\x00", 4);
    for (int y = 0; y < 16; ++y)
        raw.pixels += QByteArray("\xFF\x00\x00\x00", 4);
    const QByteArray file = buildIconFile({raw});
    const auto planes = DecodeImage(file, *ReadImageInfo(file, 0));
    ASSERT_TRUE(planes);
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(planes->mask.pixel(x, 3), x < 8 ? 0xFFFFFFFFu : 0xFF000000u) << x;
        // The AND plane leaves the colour as it is: inverted pixels on the left.
        EXPECT_EQ(planes->colour.pixel(x, 3), qRgb(0x30, 0x20, 0x10)) << x;
    }
}

TEST(IconReader, PngEntriesOfEditorSizesLoadWithTheAlphaRule) {
    for (int size : {16, 32, 48}) {
        QImage picture(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                picture.setPixel(x, y, qRgba(x * 5, y * 5, 99, x * 255 / (size - 1)));
        RawImage raw;
        raw.width = raw.height = size;
        const QByteArray png = pngBytes(picture);
        QByteArray file = buildIconFile({raw});
        // Replace the bitmap block with the PNG.
        file.truncate(22);
        file.append(png);
        file.replace(14, 4, QByteArray(4, '\0'));
        file[14] = char(png.size() & 0xFF);
        file[15] = char((png.size() >> 8) & 0xFF);
        file[16] = char((png.size() >> 16) & 0xFF);

        const auto info = ReadImageInfo(file, 0);
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->png);
        EXPECT_EQ(info->Line(), QStringLiteral("%1 x %1 ... True Color").arg(size));
        EXPECT_EQ(info->ItemData(), 24);
        ASSERT_TRUE(PassesSizeRule(*info));
        const auto planes = DecodeImage(file, *info);
        ASSERT_TRUE(planes);
        for (int x = 0; x < size; ++x) {
            const bool opaque = x * 255 / (size - 1) >= 128;
            EXPECT_EQ(planes->mask.pixel(x, 1), opaque ? 0xFF000000u : 0xFFFFFFFFu);
            EXPECT_EQ(planes->colour.pixel(x, 1), opaque ? qRgb(x * 5, 5, 99) : qRgb(0, 0, 0));
        }
    }
}

TEST(IconReader, HeightsThatAreNotTwiceTheWidthShowTheirHalf) {
    RawImage raw;
    raw.headerHeight = 65;
    ImageInfo info = *ReadImageInfo(buildIconFile({raw}), 0);
    EXPECT_EQ(info.Line(), "32 x 32.5 ... 16 Color");
    EXPECT_FALSE(PassesSizeRule(info));
    raw.headerHeight = 32;
    raw.entryHeight = 16;
    info = *ReadImageInfo(buildIconFile({raw}), 0);
    EXPECT_EQ(info.HeightText(), "16");
    EXPECT_FALSE(PassesSizeRule(info));
}

TEST(IconReader, EntriesThatDisagreeWithTheirImagesAreNotListed) {
    RawImage wide;
    wide.entryWidth = 16;
    EXPECT_FALSE(ReadImageInfo(buildIconFile({wide}), 0));
    RawImage tall;
    tall.entryHeight = 48;
    EXPECT_FALSE(ReadImageInfo(buildIconFile({tall}), 0));
    RawImage shortHeader;
    shortHeader.headerSize = 12;
    shortHeader.pixels = QByteArray(600, '\0');
    EXPECT_FALSE(ReadImageInfo(buildIconFile({shortHeader}), 0));
    RawImage small;
    small.bytesInRes = 100; // the planes need 744 bytes
    const QByteArray file = buildIconFile({small});
    const auto info = ReadImageInfo(file, 0);
    ASSERT_TRUE(info);
    EXPECT_FALSE(DecodeImage(file, *info));
}

TEST(IconReader, NoPrefixOfAFileReadsPastItsEnd) {
    // Every cut of a real multi-image file: each stage either fails or works on bytes that are
    // there, and an image decodes only when all of it is present.
    const QByteArray whole = readFile(fixture(QStringLiteral("multi-mixed.ico")));
    ASSERT_EQ(whole.size(), 10222);
    const auto all = ListImages(whole, 4);
    ASSERT_TRUE(all);
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        const QByteArray part = whole.left(cut);
        if (!CheckIconFile(part)) {
            EXPECT_LT(cut, 22);
            continue;
        }
        const auto images = ListImages(part, *ReadImageCount(part));
        if (!images) continue;
        for (const ImageInfo& image : *images) {
            const bool complete = image.entry.imageOffset + qint64(image.entry.bytesInRes) <= cut;
            EXPECT_EQ(DecodeImage(part, image).has_value(), complete)
                << "cut " << cut << " image " << image.index;
        }
    }
}

TEST(IconReader, FileCheckRefusesWhatTheEditorCannotTake) {
    RawImage good;
    EXPECT_TRUE(CheckIconFile(buildIconFile({good})));
    EXPECT_FALSE(CheckIconFile(buildIconFile({good}, 2))); // a cursor
    EXPECT_FALSE(CheckIconFile(buildIconFile({good}, 1, 0)));
    EXPECT_FALSE(CheckIconFile(buildIconFile({good}, 1, 65535)));
    RawImage zeroWidth;
    zeroWidth.entryWidth = 0;
    EXPECT_FALSE(CheckIconFile(buildIconFile({zeroWidth})));
    RawImage reserved;
    reserved.reserved = 1;
    EXPECT_FALSE(CheckIconFile(buildIconFile({reserved})));
    RawImage noBytes;
    noBytes.bytesInRes = 0;
    EXPECT_FALSE(CheckIconFile(buildIconFile({noBytes})));
    RawImage noOffset;
    noOffset.offset = 0;
    EXPECT_FALSE(CheckIconFile(buildIconFile({noOffset})));
    EXPECT_FALSE(CheckIconFile(buildIconFile({good}).left(21)));
}
