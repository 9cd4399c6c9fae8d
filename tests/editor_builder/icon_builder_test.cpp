// The builder's slots and the file it writes: every source lands in the slot of its size and
// depth, refusals leave the slots alone, and the written file holds the copied entries and
// images in slot order 11 down to 0 with offsets that point at them.

#include "builder_data.h"
#include "editor/builder/icon_builder.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QTemporaryDir>

using buildertest::dataFile;
using buildertest::iconName;
using buildertest::readData;
using buildertest::u16;
using buildertest::u32;
using lumisk::BuilderLoad;
using lumisk::IconBuilder;
using Outcome = lumisk::BuilderLoad::Outcome;

// Slot is 3 * column + row, with columns by depth (1, 4, 8, 24) and rows by size (16, 32, 48); for
// example, s32-b8 is column 2, row 1, slot 7.
TEST(IconBuilder, EverySizeAndDepthLandsInItsOwnSlotWithItsBytes) {
    IconBuilder builder;
    const int sizes[] = {16, 32, 48};
    const int depths[] = {1, 4, 8, 24};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) {
            const int slot = 3 * column + row;
            const QString name = iconName(sizes[row], depths[column]);
            SCOPED_TRACE(name.toStdString());
            // Before slots 10 and 11, slots 0 and 1 are deleted so the count never goes past ten.
            if (slot >= 10) builder.Delete(slot - 10); // never more than ten at once
            const QByteArray file = readData(name);
            const BuilderLoad load = builder.Load(file, name);
            ASSERT_TRUE(load.loaded()) << load.message.toStdString();
            EXPECT_EQ(load.slot, slot);
            EXPECT_EQ(builder.lastFilled(), slot);
            const IconBuilder::Slot& filled = builder.slot(slot);
            // A one-image file is a 6-byte header, then the 16-byte entry at byte 6, then the
            // image block from byte 22 to the end; the slot keeps the entry and the block as they
            // are.
            EXPECT_EQ(filled.entry, file.mid(6, 16));
            EXPECT_EQ(filled.block, file.mid(22));
            // ImageBlockBytes gives the fixed block length for each slot's size and depth.
            EXPECT_EQ(filled.block.size(), lumisk::ImageBlockBytes[slot]);
            EXPECT_EQ(filled.preview.size(), QSize(sizes[row], sizes[row]));
        }
    }
}

TEST(IconBuilder, ASecondIconOfTheSameKindReplacesTheFirst) {
    IconBuilder builder;
    ASSERT_TRUE(builder.Load(readData("s32-b4.ico"), "a").loaded());
    ASSERT_TRUE(builder.Load(readData("s16-b1.ico"), "b").loaded());
    // The same 32 x 32 16-colour kind with other pixels.
    QByteArray other = readData("s32-b4.ico");
    // Changes one byte inside the 744-byte image block, so the third file is the same kind as the
    // first but has different content.
    other[other.size() - 200] = char(0x5A);
    ASSERT_TRUE(builder.Load(other, "c").loaded());
    EXPECT_EQ(builder.Used(), 2);
    // Still two slots are used, and slot 4 now holds the changed block, showing the second icon
    // replaced the first.
    EXPECT_EQ(builder.slot(4).block, other.mid(22));
}

TEST(IconBuilder, RefusalsSayWhyAndChangeNoSlot) {
    const QByteArray twoImages = readData("horse.ico");
    QByteArray noImages = readData("s16-b4.ico");
    // Zeroes the low byte of the header's image count at byte 4.
    noImages[4] = 0;
    // The entry claims 24 bits but the image holds 4.
    QByteArray mixedDepth = readData("s16-b4.ico");
    // Byte 12 is the entry's bit count (entry offset 6), so the entry now claims 24 bits while the
    // image stays at 4 bits.
    mixedDepth[12] = 24;
    QByteArray movedImage = readData("s16-b4.ico");
    // Four bytes are put between the entry and the image, and the entry's offset at byte 18 is
    // moved to 26 to match, so the image no longer directly follows the entry.
    movedImage.insert(22, QByteArray(4, 0));
    movedImage[18] = 26;
    QByteArray wrongSize = readData("s16-b4.ico");
    // Byte 14 is the low byte of the entry's byte count; adding 4 makes it disagree with the block
    // length.
    wrongSize[14] = char(wrongSize[14] + 4);
    QByteArray cut = readData("s48-b24.ico");
    cut.chop(100);
    struct Case {
        const char* what;
        QByteArray file;
        Outcome outcome;
        QString message;
    };
    const QString n = QStringLiteral("x.ico");
    const Case cases[] = {
        {"cursor", readData("s16-hot.cur"), Outcome::NotAnIcon, n + " 不是规范的图标文件."},
        {"not an icon at all", QByteArray("GIF89a....................."), Outcome::NotAnIcon,
         n + " 不是规范的图标文件."},
        {"two images", twoImages, Outcome::MultiImage, n + " 是一个媒体图标.\n\n只能浏览一个图标."},
        {"24 x 24", readData("s24-b4.ico"), Outcome::LoadFailed, "无法读取图标资源."},
        {"32 bits", readData("s32-b32.ico"), Outcome::LoadFailed, "无法读取图标资源."},
        {"entry depth differs from the image", mixedDepth, Outcome::LoadFailed,
         "无法读取图标资源."},
        {"image not right after the entry", movedImage, Outcome::LoadFailed, "无法读取图标资源."},
        {"byte count not the block's", wrongSize, Outcome::LoadFailed, "无法读取图标资源."},
        {"file ends inside the image", cut, Outcome::LoadFailed, "无法读取图标资源."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IconBuilder builder;
        // Each case starts from s48-b8 in slot 8, and Build() before and after shows whether any
        // slot changed.
        ASSERT_TRUE(builder.Load(readData("s48-b8.ico"), "first").loaded());
        const QByteArray before = builder.Build();
        const BuilderLoad load = builder.Load(c.file, n);
        EXPECT_EQ(load.outcome, c.outcome);
        EXPECT_EQ(load.message, c.message);
        EXPECT_EQ(builder.Used(), 1);
        EXPECT_EQ(builder.lastFilled(), 8);
        EXPECT_EQ(builder.Build(), before);
    }
    // A header whose count is zero fails the file check before the count is read.
    IconBuilder builder;
    // A zero count fails as NotAnIcon, not as MultiImage or LoadFailed.
    EXPECT_EQ(builder.Load(noImages, n).outcome, Outcome::NotAnIcon);
}

TEST(IconBuilder, TenIconsAreTheMostAndDeletingMakesRoom) {
    IconBuilder builder;
    // The ten names fill slots 0 to 9; s32-b24 belongs to slot 10 and fits only after a delete.
    const char* names[] = {"s16-b1.ico", "s32-b1.ico", "s48-b1.ico", "s16-b4.ico", "s32-b4.ico",
                           "s48-b4.ico", "s16-b8.ico", "s32-b8.ico", "s48-b8.ico", "s16-b24.ico"};
    for (const char* name : names)
        ASSERT_TRUE(builder.Load(readData(name), name).loaded()) << name;
    EXPECT_TRUE(builder.full());
    const BuilderLoad refused = builder.Load(readData("s32-b24.ico"), "s32-b24.ico");
    EXPECT_EQ(refused.outcome, Outcome::Full);
    EXPECT_EQ(refused.message,
              "A maximum of ten icons has been reached.\n\n如果您想删除图标,请右击图标.");
    builder.Delete(4);
    EXPECT_EQ(builder.Used(), 9);
    EXPECT_FALSE(builder.slot(4).used);
    EXPECT_TRUE(builder.Load(readData("s32-b24.ico"), "s32-b24.ico").loaded());
}

TEST(IconBuilder, ThreeIconsMakeTheFileOfSlotsElevenFourAndZero) {
    IconBuilder builder;
    EXPECT_FALSE(builder.canBuild());
    const QByteArray mono16 = readData("s16-b1.ico");
    const QByteArray colour32 = readData("s32-b4.ico");
    const QByteArray true48 = readData("s48-b24.ico");
    ASSERT_TRUE(builder.Load(mono16, "a").loaded());
    EXPECT_FALSE(builder.canBuild()) << "one icon is not enough";
    ASSERT_TRUE(builder.Load(colour32, "b").loaded());
    ASSERT_TRUE(builder.Load(true48, "c").loaded());
    EXPECT_TRUE(builder.canBuild());

    const QByteArray file = builder.Build();
    // The images go in slot order 11, 4, 0. Offsets: 54 = 6 + 3 * 16, then 54 + 7336 = 7390, then
    // 7390 + 744 = 8134.
    ASSERT_EQ(file.size(), 6 + 3 * 16 + 7336 + 744 + 176);
    EXPECT_EQ(u16(file, 0), 0);
    EXPECT_EQ(u16(file, 2), 1);
    EXPECT_EQ(u16(file, 4), 3);
    const QByteArray sources[] = {true48, colour32, mono16};
    const std::uint32_t offsets[] = {54, 7390, 8134};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int entry = 6 + 16 * i;
        // Every field but the offset as the source had it.
        EXPECT_EQ(file.mid(entry, 12), sources[i].mid(6, 12));
        EXPECT_EQ(u32(file, entry + 12), offsets[i]);
        EXPECT_EQ(file.mid(offsets[i], sources[i].size() - 22), sources[i].mid(22));
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("joined.ico");
    ASSERT_TRUE(builder.WriteTo(path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), file);
    // A path in a missing folder makes WriteTo return false.
    EXPECT_FALSE(builder.WriteTo(dir.filePath("no-such-folder/joined.ico")));
}

// The disk filling up halfway through the joined file: the old, larger file stays as it was.
TEST(IconBuilder, AWriteFailingMidwayKeepsTheOldFileWhole) {
    IconBuilder builder;
    ASSERT_TRUE(builder.Load(readData("s32-b4.ico"), "a").loaded());
    ASSERT_TRUE(builder.Load(readData("s48-b24.ico"), "b").loaded());
    // The built file is over 4096 bytes, so the 2048-byte limit stops it partway.
    ASSERT_GT(builder.Build().size(), 4096);
    QTemporaryDir dir;
    const QString path = dir.filePath("joined.ico");
    const QByteArray old(3000, 'o');
    ASSERT_TRUE(testsupport::writeOldFile(path, old));
    bool written = true;
    {
        const testsupport::FileSizeLimit limit(2048);
        ASSERT_TRUE(limit.active());
        written = builder.WriteTo(path);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(testsupport::fileBytes(path), old);
    // Only joined.ico remains, with no other file left beside it.
    EXPECT_EQ(testsupport::folderEntries(dir.path()), QStringList{"joined.ico"});
}

TEST(IconBuilder, EveryCutOfAGoodIconIsRefusedCleanly) {
    const QByteArray whole = readData("s32-b8.ico");
    // Every strict prefix, including the empty one, must be refused and leave every slot empty.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        IconBuilder builder;
        const BuilderLoad load = builder.Load(whole.left(length), "cut.ico");
        EXPECT_FALSE(load.loaded()) << length;
        EXPECT_EQ(builder.Used(), 0);
    }
}
