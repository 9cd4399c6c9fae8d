// Damaged and hostile files: every answer is a count (0 when nothing can be trusted) or a
// refusal with a reason, never a crash, a hang or a huge allocation (the sanitizer and fuzz
// builds watch the latter).

#include "icon_builder.h"
#include "platform/icons/icon_resources.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace icontest;
using platform::IconResourceFile;

namespace {

const QString Data = QStringLiteral(ICON_TEST_DATA);

QByteArray readData(const QString& name) {
    QFile file(Data + u'/' + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Opens the bytes and asks every icon (and one past the count); returns the count, or -1 for a
// refusal (which must say why).
int probe(const QByteArray& bytes, bool animated) {
    QString error;
    const auto file = IconResourceFile::fromBytes(bytes, animated, &error);
    if (!file) {
        EXPECT_FALSE(error.isEmpty());
        return -1;
    }
    const int count = file->count();
    EXPECT_GE(count, 0);
    for (int i = 0; i <= std::min(count, 64); ++i) {
        const auto icon = file->icon(i);
        if (icon) {
            EXPECT_EQ(icon->width, 32);
            EXPECT_EQ(icon->colour.size(), size_t(32 * 32));
            EXPECT_EQ(icon->mask.size(), size_t(32 * 32));
        }
    }
    return count;
}

Resources sample() {
    Resources r;
    r.icons = {{1, solid(16, 16, 4, 0x0000FF)},
               {2, solid(32, 32, 32, 0x00FF00)},
               {3, solid(256, 256, 32, 0xFF0000, true)}};
    r.groups = {Group{QStringLiteral("MAIN"), 0, {{1, 2, 3}}}, Group{{}, 5, {{3}, {1}}}};
    return r;
}

QByteArray sampleCursor() {
    Cursor cursor{{icoFile({solid(32, 32, 4, 0x0000FF)}), icoFile({solid(48, 48, 8, 0x00FF00)})},
                  4,
                  {1, 0, 1, 0},
                  true};
    return aniFile(cursor);
}

// Every prefix of a good file is a truncated file.
TEST(Hostile, EveryTruncationIsCountedOrRefused) {
    struct Sample {
        const char* name;
        QByteArray bytes;
        bool animated;
        int fullCount;
    } samples[] = {{"PE32", peFile(sample(), false), false, 2},
                   {"PE32+", peFile(sample(), true), false, 2},
                   {"NE", readData(QStringLiteral("nsis-icons.icl")), false, 4},
                   {"ANI", sampleCursor(), true, 4},
                   {"ICO", icoFile({solid(32, 32, 8, 0x00FF00)}), false, 1}};
    for (const Sample& s : samples) {
        EXPECT_EQ(probe(s.bytes, s.animated), s.fullCount) << s.name;
        // Byte by byte through the headers, coarser through the images.
        for (qsizetype n = 0; n < s.bytes.size(); n += n < 4096 ? 1 : 97)
            probe(s.bytes.left(n), s.animated);
    }
}

QByteArray withField(QByteArray bytes, int at, std::uint32_t value, int width = 4) {
    if (width == 2)
        put16(bytes, at, int(value));
    else
        put32(bytes, at, value);
    return bytes;
}

// The resource section of the sample library starts at 0x200: its root directory, then the
// RT_ICON directory (at +32), then the RT_GROUP_ICON directory (at +72).
constexpr int Section = 0x200;
constexpr int IconsDir = Section + 32;
constexpr int GroupsDir = IconsDir + 16 + 3 * 8;

TEST(Hostile, ResourceDirectoriesThatLieAreCutShort) {
    const QByteArray pe = peFile(sample(), false);
    // Counts in the millions (as far as 16 bits go, twice): only the entries present are read.
    EXPECT_GE(probe(withField(withField(pe, GroupsDir + 12, 0xFFFF, 2), GroupsDir + 14, 0xFFFF, 2),
                    false),
              2);
    // A group's language directory pointing back at the root: no data, no loop.
    EXPECT_EQ(probe(withField(pe, GroupsDir + 20, 0x80000000u), false), 2);
    // Offsets past the end of the file or the section.
    EXPECT_EQ(probe(withField(pe, Section + 28, 0x80000000u | 0x7FFFFFF0u), false), 0);
    EXPECT_EQ(probe(withField(pe, GroupsDir + 20, 0xFFFFFFFFu), false), 2);
    // A section claiming gigabytes of raw data.
    EXPECT_GE(probe(withField(pe, 0x44 + 20 + 224 + 16, 0xFFFFFFF0u), false), 0);
    // More sections than any loader takes.
    EXPECT_EQ(probe(withField(pe, 0x44 + 2, 0xFFFF, 2), false), -1);
}

TEST(Hostile, AGroupIsReadUpTo256Entries) {
    // 300 entries: the first 299 name a 16-pixel image, the last one a 32-pixel image that the
    // pick would prefer. Past 256 entries the group is not read on.
    Resources r;
    r.icons = {{1, solid(16, 16, 4, 0x0000FF)}, {2, solid(32, 32, 4, 0x00FF00)}};
    std::vector<int> ids(299, 1);
    ids.push_back(2);
    r.groups = {Group{{}, 1, {ids}}};
    const auto file = IconResourceFile::fromBytes(peFile(r, false), false);
    ASSERT_TRUE(file);
    const auto icon = file->icon(0);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->colourAt(5, 5), 0x0000FF);
}

TEST(Hostile, NeAlignmentShiftsBeyondReasonAreRefused) {
    const QByteArray ne = readData(QStringLiteral("nsis-icons.icl"));
    const int header =
        int(std::uint32_t(std::uint8_t(ne[0x3C])) | std::uint32_t(std::uint8_t(ne[0x3D])) << 8);
    ASSERT_EQ(ne.mid(header, 2), QByteArray("NE"));
    const int table =
        header + (std::uint8_t(ne[header + 0x24]) | std::uint8_t(ne[header + 0x25]) << 8);
    for (int shift : {16, 31, 0xFFFF})
        EXPECT_EQ(probe(withField(ne, table, std::uint32_t(shift), 2), false), -1) << shift;
    // A small shift moves every resource somewhere else: counted, but no icon reads as one.
    EXPECT_EQ(probe(withField(ne, table, 0, 2), false), 4);
    // A group count in the thousands with the table ending long before.
    EXPECT_GE(probe(withField(ne, table + 4, 0xFFFF, 2), false), 0);
}

TEST(Hostile, AnimatedCursorsThatLieAboutSizes) {
    const QByteArray ani = sampleCursor();
    const int anih = int(ani.indexOf("anih"));
    const int list = int(ani.indexOf("LIST"));
    const int firstFrame = int(ani.indexOf("icon"));
    ASSERT_GT(anih, 0);
    // The anih chunk claiming to be shorter than its header, or far longer than the file (the
    // shape of the well-known header overflow).
    EXPECT_EQ(probe(withField(ani, anih + 4, 4), true), -1);
    EXPECT_GE(probe(withField(ani, anih + 4, 0xFFFFFFF0u), true), -1);
    // The header's own size field lies.
    EXPECT_EQ(probe(withField(ani, anih + 8, 0xFFFFFFFFu), true), 4);
    // Frames larger than the file, a list larger than the file, a RIFF size of 4 GB.
    EXPECT_GE(probe(withField(ani, firstFrame + 4, 0x7FFFFFFFu), true), 0);
    EXPECT_GE(probe(withField(ani, list + 4, 0xFFFFFFFFu), true), 0);
    EXPECT_EQ(probe(withField(ani, 4, 0xFFFFFFFFu), true), 4);
    // Steps in the millions with a short sequence.
    EXPECT_EQ(probe(withField(ani, anih + 16, 4000000000u), true), 4);
    // Not RIFF at all.
    EXPECT_EQ(probe(QByteArray("RIFX") + ani.mid(4), true), -1);
}

TEST(Hostile, ImagesThatLie) {
    Image image = solid(32, 32, 8, 0x00FF00);
    const QByteArray ico = icoFile({image});
    // Header sizes, widths and depths that cannot be, an image offset past the end and a
    // resource too short for its pixels.
    for (auto [at, value] : std::vector<std::pair<int, std::uint32_t>>{{22, 0xFFFFFFFFu},
                                                                       {22 + 4, 0x7FFFFFFFu},
                                                                       {22 + 8, 0x80000000u},
                                                                       {22 + 14, 7},
                                                                       {18, 0xFFFFFFF0u},
                                                                       {14, 10}}) {
        QString error;
        const auto file = IconResourceFile::fromBytes(withField(ico, at, value), false, &error);
        ASSERT_TRUE(file) << at;
        EXPECT_FALSE(file->icon(0, &error)) << at;
        EXPECT_FALSE(error.isEmpty());
    }
    // A directory count in the tens of thousands over one entry.
    EXPECT_EQ(probe(withField(ico, 4, 0xFFFF, 2), false), 1);
}

} // namespace
