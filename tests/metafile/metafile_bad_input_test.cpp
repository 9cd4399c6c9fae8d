// Hostile and broken metafiles: a clear refusal, or a picture with nothing (or only the
// sound part) drawn; never a crash, a hang or unbounded memory.

#include "metafile_builder.h"
#include "platform/metafile/metafile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace metafiletest;

namespace {

constexpr std::uint32_t Red = 0x0000FF; // COLORREF

// How many pixels of the picture are pure red.
int redPixels(const QImage& picture) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += picture.pixel(x, y) == qRgb(255, 0, 0);
    return n;
}

// 18 x 18 red pixels inside the default black pen's outline.
const QByteArray RedBox = wmfFilledRectangle(Red, 0, 10, 10, 30, 30);

// A 24-bit DIB header claiming width x height with only `bytes` bytes of rows after it.
QByteArray dib(int width, int height, int bytes) {
    QByteArray b;
    put32(b, 40);
    put32(b, std::uint32_t(width));
    put32(b, std::uint32_t(height));
    put16(b, 1);
    put16(b, 24);
    for (int i = 0; i < 6; ++i)
        put32(b, 0);
    return b + QByteArray(bytes, '\x40');
}

struct PlayCase {
    const char* name;
    QByteArray bytes;
    int red; // pure red pixels expected in the picture
};

class PlaysSafely : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlaysSafely, DrawsOnlyTheSoundRecords) {
    QString error;
    const QImage picture = platform::renderMetafile(GetParam().bytes, &error);
    ASSERT_FALSE(picture.isNull()) << error.toStdString();
    EXPECT_EQ(picture.size(), QSize(100, 100));
    EXPECT_EQ(redPixels(picture), GetParam().red);
}

QByteArray lyingSize() {
    QByteArray r = RedBox + wmfRecord(0x041B, {90, 90, 50, 50});
    qToLittleEndian<std::uint32_t>(0x7FFFFFFF, r.data() + RedBox.size());
    return placeableWmf(r + wmfEnd());
}

QByteArray manyObjects() {
    // The header promises 65535 objects; 70000 pens are made and never deleted.
    QByteArray r;
    for (int i = 0; i < 70000; ++i)
        r += wmfRecord(0x02FA, {0, 1, 0, 0, 0});
    return placeableWmf(r + wmfFilledRectangle(Red, 65535, 10, 10, 30, 30) + wmfEnd(), 100, 100, 96,
                        65535);
}

QByteArray manyFills() {
    // A million-pixel fill a hundred thousand times over: the work bound ends the playback.
    QByteArray r = wmfFilledRectangle(Red, 0, 0, 0, 100, 100);
    for (int i = 0; i < 100000; ++i)
        r += wmfRecord(0x041B, {100, 100, 0, 0});
    return placeableWmf(r + wmfEnd());
}

QByteArray hugeBitmap() {
    // A STRETCHDIB of a 60000 x 60000 bitmap carried in 64 bytes of rows.
    return placeableWmf(wmfRecord(0x0F43, {0x0020, 0x00CC, 0, 60000, 60000, 0, 0, 50, 50, 0, 0},
                                  dib(60000, 60000, 64)) +
                        RedBox + wmfEnd());
}

QByteArray shortBitmap() {
    // 4 x 4 pixels at 24 bits need 48 bytes of rows; 47 are there.
    return placeableWmf(
        wmfRecord(0x0F43, {0x0020, 0x00CC, 0, 4, 4, 0, 0, 40, 40, 0, 0}, dib(4, 4, 47)) + wmfEnd());
}

QByteArray lyingCounts() {
    // A polygon of 32767 points, a text of 30000 bytes and a poly-polygon of 60000 figures,
    // each in a record of a few words.
    return placeableWmf(wmfRecord(0x0324, {32767, 1, 1, 50, 50}) +
                        wmfRecord(0x0521, {30000, 0x4141, 10, 10}) +
                        wmfRecord(0x0538, {60000, 3, 3}) + RedBox + wmfEnd());
}

QByteArray deepSaves() {
    QByteArray r;
    for (int i = 0; i < 5000; ++i)
        r += wmfRecord(0x001E, {});
    r += wmfRecord(0x0127, {-32768}) + wmfRecord(0x0127, {32767}) + wmfRecord(0x0127, {-1});
    return placeableWmf(r + RedBox + wmfEnd());
}

QByteArray emfLyingRecords() {
    const QByteArray pen = emfRecord(39, {1, 0, std::int32_t(Red), 0}) + emfRecord(37, {1}) +
                           emfRecord(43, {10, 10, 29, 29});
    QByteArray lying = emfRecord(43, {50, 50, 90, 90});
    qToLittleEndian<std::uint32_t>(0xFFFFFFF0u, lying.data() + 4);
    return emf(pen + lying);
}

QByteArray emfBadHandles() {
    // Objects made and selected outside the handle table, a region with 2^30 rectangles.
    return emf(emfRecord(39, {70000, 0, 0, 0}) + emfRecord(37, {70000}) + emfRecord(37, {-1}) +
               emfRecord(75, {32, 5, 32, 1, 1 << 30, 0, 0, 0, 0, 0}) +
               emfRecord(39, {1, 0, std::int32_t(Red), 0}) + emfRecord(37, {1}) +
               emfRecord(43, {10, 10, 29, 29}));
}

QByteArray emfHugeRegion() {
    // A clip region of 100000 rectangles is passed over; the box after it is drawn unclipped.
    QByteArray region;
    for (int v : {32, 1, 100000, 1600000, 0, 0, 100, 100})
        put32(region, std::uint32_t(v));
    for (int i = 0; i < 100000; ++i)
        for (int v : {i % 100, i / 1000, i % 100 + 1, i / 1000 + 1})
            put32(region, std::uint32_t(v));
    QByteArray clip;
    put32(clip, 75);
    put32(clip, std::uint32_t(16 + region.size()));
    put32(clip, std::uint32_t(region.size()));
    put32(clip, 5);
    return emf(clip + region + emfRecord(39, {1, 0, std::int32_t(Red), 0}) + emfRecord(37, {1}) +
               emfRecord(43, {10, 10, 29, 29}));
}

QByteArray emfZeroSize() {
    QByteArray zero = emfRecord(43, {50, 50, 90, 90});
    qToLittleEndian<std::uint32_t>(0, zero.data() + 4);
    return emf(emfRecord(39, {1, 0, std::int32_t(Red), 0}) + emfRecord(37, {1}) +
               emfRecord(43, {10, 10, 29, 29}) + zero + emfRecord(43, {60, 60, 79, 79}));
}

const PlayCase PlayCases[] = {
    {"sound_records_draw", placeableWmf(RedBox + wmfEnd()), 324},
    {"zero_size_record_ends_playback",
     placeableWmf(wmfRecord(0x001E, {}).replace(0, 4, QByteArray(4, '\0')) + RedBox + wmfEnd()), 0},
    {"two_word_record_ends_playback",
     placeableWmf(QByteArray("\x02\0\0\0\x1E\0", 6) + RedBox + wmfEnd()), 0},
    {"lying_size_ends_playback", lyingSize(), 324},
    {"no_end_record", placeableWmf(RedBox), 324},
    {"huge_object_table", manyObjects(), 0},
    {"endless_fills_stop", manyFills(), 9604},
    {"huge_bitmap_skipped", hugeBitmap(), 324},
    {"short_bitmap_skipped", shortBitmap(), 0},
    {"counts_beyond_record", lyingCounts(), 324},
    {"deep_saves", deepSaves(), 324},
    {"emf_lying_size", emfLyingRecords(), 324},
    {"emf_handles_outside_table", emfBadHandles(), 324},
    {"emf_zero_size_record", emfZeroSize(), 324},
    {"emf_huge_region", emfHugeRegion(), 324},
};

INSTANTIATE_TEST_SUITE_P(Metafiles, PlaysSafely, ::testing::ValuesIn(PlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    QByteArray bytes;
};

class Refused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refused, WithAMessage) {
    QString error;
    EXPECT_TRUE(platform::renderMetafile(GetParam().bytes, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(platform::metafileNaturalSize(GetParam().bytes).isValid());
}

QByteArray emfHeaderLongerThanFile() {
    QByteArray b = emf({});
    qToLittleEndian<std::uint32_t>(100000, b.data() + 4);
    return b;
}

const RefusalCase RefusalCases[] = {
    {"empty", QByteArray()},
    {"text", QByteArray("Vantorel metafile? no.\n").repeated(4)},
    {"placeable_key_only", QByteArray("\xD7\xCD\xC6\x9A", 4) + QByteArray(18, '\0')},
    {"wrong_header_size", placeableWmf(RedBox).replace(24, 2, QByteArray("\x08\0", 2))},
    {"empty_box", placeableWmf(RedBox, 0, 100)},
    {"zero_units_per_inch", placeableWmf(RedBox, 100, 100, 0)},
    {"picture_too_large", placeableWmf(RedBox, 32767, 32767, 1)},
    {"emf_header_longer_than_file", emfHeaderLongerThanFile()},
    {"emf_frame_too_large", emf({}, 200000, 200000)},
};

INSTANTIATE_TEST_SUITE_P(Metafiles, Refused, ::testing::ValuesIn(RefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A dashed wide pen around an ellipse millions of pixels across: only its nearly straight top
// crosses the picture, drawn solid (dashing the whole outline would take millions of pieces).
TEST(MetafileHugeFigures, DashedOutlinesFarLargerThanThePictureAreDrawnSolid) {
    const QByteArray file = emf(emfRecord(38, {1, 1, 3, 0, std::int32_t(Red)}) +
                                emfRecord(37, {1}) + emfRecord(37, {std::int32_t(0x80000005)}) +
                                emfRecord(42, {50 - 2000000, 50, 50 + 2000000, 4000050}));
    const QImage picture = platform::renderMetafile(file);
    ASSERT_FALSE(picture.isNull());
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(picture.pixel(x, 51), qRgb(255, 0, 0)) << x;

    // The same figure the fuzzer found, from a file: it plays.
    QString error;
    EXPECT_FALSE(
        platform::renderMetafile(
            QStringLiteral(VANTOREL_TEST_DATA "/metafiles/fuzz_dashed_huge_ellipse.emf"), &error)
            .isNull())
        << error.toStdString();
}

TEST(MetafileFiles, OnlyRegularFilesWithinTheCapAreRead) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("box.wmf"));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(placeableWmf(RedBox + wmfEnd()));
    file.close();
    const QString fifo = dir.filePath(QStringLiteral("pipe.wmf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QString error;
    EXPECT_EQ(redPixels(platform::renderMetafile(good, &error)), 324);
    EXPECT_TRUE(platform::looksLikeMetafile(good));
    EXPECT_EQ(platform::metafileNaturalSize(good), QSize(100, 100));

    platform::MetafileLimits small;
    small.maxFileBytes = 64;
    for (const auto& [path, limits] :
         {std::pair{fifo, platform::MetafileLimits{}},
          std::pair{dir.path(), platform::MetafileLimits{}},
          std::pair{dir.filePath(QStringLiteral("missing.wmf")), platform::MetafileLimits{}},
          std::pair{QStringLiteral("/dev/zero"), platform::MetafileLimits{}},
          std::pair{good, small}}) {
        error.clear();
        EXPECT_TRUE(platform::renderMetafile(path, &error, limits).isNull()) << path.toStdString();
        EXPECT_FALSE(error.isEmpty()) << path.toStdString();
    }
    EXPECT_FALSE(platform::looksLikeMetafile(fifo));
}

} // namespace
