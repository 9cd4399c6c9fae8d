// The record player's GDI behaviours, one small metafile each, checked at the pixels that tell
// them apart: fill modes, hatch backgrounds, raster operations, mapping, clipping, saved
// states, world transforms and text in a font's character set.

#include "metafile_builder.h"
#include "platform/metafile/gdi_device.h"
#include "platform/metafile/metafile.h"

#include <gtest/gtest.h>

using namespace metafiletest;

namespace {

constexpr std::uint32_t Red = 0x0000FF, Blue = 0xFF0000; // COLORREFs
const QRgb R = qRgb(255, 0, 0), B = qRgb(0, 0, 255), W = qRgb(255, 255, 255), K = qRgb(0, 0, 0);

QByteArray nullPen() {
    return wmfRecord(0x02FA, {5, 0, 0, 0, 0}) + wmfRecord(0x012D, {0});
}

// A five-pointed star around (50, 50) whose centre is covered twice.
QByteArray star(int mode) {
    return nullPen() + wmfFilledRectangle(Red, 1, 0, 0, 0, 0) + wmfRecord(0x0106, {mode}) +
           wmfRecord(0x0324, {5, 50, 10, 74, 90, 10, 40, 90, 40, 26, 90});
}

QByteArray hatch(int bkMode) {
    return nullPen() + wmfRecord(0x0201, {0, 0x00FF}) /* background blue */ +
           wmfRecord(0x0102, {bkMode}) + wmfRecord(0x02FC, {2, 0x00FF, 0, 4}) /* red cross */ +
           wmfRecord(0x012D, {1}) + wmfRecord(0x041B, {90, 90, 10, 10});
}

// A clip region of twenty one-row rectangles on the even rows, then a one-pixel pen line down
// through them.
QByteArray stripedClip() {
    QByteArray region;
    for (int v : {32, 1, 20, 320, 0, 0, 50, 40})
        put32(region, std::uint32_t(v));
    for (int i = 0; i < 20; ++i)
        for (int v : {0, 2 * i, 50, 2 * i + 1})
            put32(region, std::uint32_t(v));
    QByteArray clip;
    put32(clip, 75);
    put32(clip, std::uint32_t(16 + region.size()));
    put32(clip, std::uint32_t(region.size()));
    put32(clip, 5);
    return emf(clip + region + emfRecord(27, {10, 0}) + emfRecord(54, {10, 60}));
}

// A region of two bands (10..30 x 10..20 and 50..70 x 40..60) made the clip, then a red fill
// of everything, then the region filled blue through FillRegion with its own brush.
QByteArray wmfRegion(bool fillIt) {
    const QByteArray region =
        wmfRecord(0x06FF, {0,  6,  0,  0,  0, 2, 2,  10, 10, 70, 60, /* scans */ 2,
                           10, 20, 10, 30, 2, 2, 40, 60, 50, 70, 2});
    QByteArray records = nullPen() + region + wmfFilledRectangle(Red, 2, 0, 0, 0, 0);
    if (fillIt)
        records += wmfRecord(0x02FC, {0, 0, 0x00FF, 0}) + wmfRecord(0x0228, {1, 3});
    else
        records += wmfRecord(0x012C, {1}) + wmfRecord(0x041B, {100, 100, 0, 0});
    return placeableWmf(records + wmfEnd());
}

struct Probe {
    int x, y;
    QRgb colour;
};

struct RecordCase {
    const char* name;
    QByteArray file;
    std::vector<Probe> probes;
};

const RecordCase Cases[] = {
    {"alternate_leaves_the_centre", placeableWmf(star(1) + wmfEnd()), {{50, 48, W}, {50, 20, R}}},
    {"winding_fills_the_centre", placeableWmf(star(2) + wmfEnd()), {{50, 48, R}, {50, 20, R}}},
    // The cross hatch has its lines on row 3 and column 4 of every 8 x 8 tile of the device.
    {"opaque_hatch_background",
     placeableWmf(hatch(2) + wmfEnd()),
     {{20, 19, R}, {21, 17, B}, {13, 13, B}, {9, 9, W}}},
    {"transparent_hatch_background",
     placeableWmf(hatch(1) + wmfEnd()),
     {{20, 19, R}, {21, 17, W}, {20, 13, R}}},
    {"not_inverts_what_is_there",
     placeableWmf(nullPen() + wmfFilledRectangle(Red, 1, 0, 0, 100, 100) + wmfRecord(0x0104, {6}) +
                  wmfRecord(0x041B, {60, 60, 20, 20}) + wmfEnd()),
     {{40, 40, qRgb(0, 255, 255)}, {10, 10, R}}},
    {"patblt_blackness",
     placeableWmf(wmfRecord(0x061D, {0x0042, 0x0000, 10, 30, 40, 20}) + wmfEnd()),
     {{20, 40, K}, {49, 49, K}, {50, 49, W}, {20, 50, W}}},
    // A window of 50 x 50 on the 100 x 100 picture doubles everything.
    {"anisotropic_window_scales",
     placeableWmf(wmfRecord(0x0103, {8}) + wmfRecord(0x020C, {50, 50}) + nullPen() +
                  wmfFilledRectangle(Blue, 1, 10, 10, 20, 20) + wmfEnd()),
     {{20, 20, B}, {39, 39, B}, {40, 40, W}, {19, 30, W}}},
    {"clip_rectangle_cuts_fills",
     placeableWmf(wmfRecord(0x0416, {50, 50, 0, 0}) + nullPen() +
                  wmfFilledRectangle(Red, 1, 0, 0, 100, 100) + wmfEnd()),
     {{49, 49, R}, {50, 50, W}, {60, 10, W}}},
    {"restored_state_brings_the_brush_back",
     placeableWmf(nullPen() + wmfFilledRectangle(Red, 1, 0, 0, 0, 0) + wmfRecord(0x001E, {}) +
                  wmfFilledRectangle(Blue, 2, 0, 0, 0, 0) + wmfRecord(0x0127, {-1}) +
                  wmfRecord(0x041B, {50, 50, 10, 10}) + wmfEnd()),
     {{30, 30, R}}},
    // An EMF quarter turn about (50, 50) takes the box right of the centre below it.
    {"emf_world_transform_turns",
     emf(emfRecord(39, {1, 0, std::int32_t(Red), 0}) + emfRecord(37, {1}) +
         emfRecord(37, {std::int32_t(0x80000008)}) +
         emfRecord(35, {0, 0x3F800000, std::int32_t(0xBF800000), 0, 0x42480000, 0x42480000}) +
         emfRecord(43, {10, -5, 39, 4})),
     {{50, 75, R}, {75, 50, W}}},
    {"emf_region_clip",
     emf(emfRecord(75, {48, 5, 32, 1, 1, 16, 0, 0, 50, 100, 0, 0, 50, 100}) +
         emfRecord(39, {1, 0, std::int32_t(Blue), 0}) + emfRecord(37, {1}) +
         emfRecord(37, {std::int32_t(0x80000008)}) + emfRecord(43, {0, 0, 99, 99})),
     {{10, 50, B}, {49, 50, B}, {50, 50, W}}},
    {"wmf_region_clip",
     wmfRegion(false),
     {{10, 10, R}, {29, 19, R}, {30, 15, W}, {20, 20, W}, {50, 40, R}, {69, 59, R}, {40, 50, W}}},
    {"wmf_fill_region", wmfRegion(true), {{15, 15, B}, {60, 50, B}, {40, 30, W}, {80, 80, W}}},
    {"emf_many_rectangle_clip",
     stripedClip(),
     {{10, 0, K}, {10, 1, W}, {10, 38, K}, {10, 39, W}, {10, 40, W}, {10, 50, W}}},
};

class RecordBehaviour : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordBehaviour, DrawsAsGdiDoes) {
    QString error;
    const QImage picture = platform::renderMetafile(GetParam().file, &error);
    ASSERT_FALSE(picture.isNull()) << error.toStdString();
    for (const Probe& p : GetParam().probes)
        EXPECT_EQ(picture.pixel(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(Metafiles, RecordBehaviour, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MetafileText, BytesAreReadInTheFontsCharacterSet) {
    using platform::metafile::decodeAnsi;
    const QByteArray gbk("Vantorel\xCD\xBC\xB1\xEA\xB9\xA4\xD7\xF7\xCA\xD2");
    EXPECT_EQ(decodeAnsi(gbk, 134), QStringLiteral("Vantorel图标工作室"));
    EXPECT_EQ(decodeAnsi("\xA4\xA4\xA4\xE5", 136), QStringLiteral("中文"));
    EXPECT_EQ(decodeAnsi("caf\xE9", 0), QStringLiteral("café"));
    EXPECT_EQ(decodeAnsi("\xC4\xE0", 204), QStringLiteral("Да"));
}

TEST(MetafileText, GbkTextDrawsItsCharactersWithEscapement) {
    // A SimSun font for GB2312 at 32 pixels, then the text at (10, 10); then the same text
    // turned by 90 degrees from (60, 95).
    const QByteArray face("SimSun\0\0", 8);
    auto font = [&](int escapement) {
        return wmfRecord(0x02FB, {-32, 0, escapement, escapement, 400, 0, 0x8600, 0}, face);
    };
    const QByteArray text("\xCD\xBC\xB1\xEA", 4); // 图标
    const QImage picture = platform::renderMetafile(
        placeableWmf(font(0) + wmfRecord(0x012D, {0}) +
                     wmfRecord(0x0521, {4}, text + QByteArray("\x0A\0\x0A\0", 4)) + font(900) +
                     wmfRecord(0x012D, {1}) +
                     wmfRecord(0x0521, {4}, text + QByteArray("\x5F\0\x3C\0", 4)) + wmfEnd()));
    ASSERT_FALSE(picture.isNull());
    auto ink = [&](const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += picture.pixel(x, y) == K;
        return n;
    };
    // Two characters side by side along the top, and two stacked upwards from (60, 95).
    EXPECT_GT(ink(QRect(10, 10, 32, 40)), 40);
    EXPECT_GT(ink(QRect(42, 10, 32, 40)), 40);
    EXPECT_EQ(ink(QRect(0, 60, 50, 40)), 0);
    EXPECT_GT(ink(QRect(60, 64, 40, 31)), 40);
    EXPECT_GT(ink(QRect(60, 32, 40, 31)), 40);
}

TEST(MetafileSize, PlainMetafilesTakeTheirWindow) {
    // No placeable header: the window extent the records set is the picture's size.
    QByteArray plain =
        placeableWmf(wmfRecord(0x020C, {40, 120}) + wmfRecord(0x041B, {30, 30, 10, 10}) + wmfEnd())
            .mid(22);
    EXPECT_EQ(platform::metafileNaturalSize(plain), QSize(120, 40));
    const QImage picture = platform::renderMetafile(plain);
    ASSERT_EQ(picture.size(), QSize(120, 40));
    EXPECT_EQ(picture.pixel(10, 10), K);
    // Units per inch scale the placeable box: 1440 units at 1440 an inch are 96 pixels.
    EXPECT_EQ(platform::metafileNaturalSize(placeableWmf(wmfEnd(), 1440, 720, 1440)),
              QSize(96, 48));
}

} // namespace
