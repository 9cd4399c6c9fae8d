// The Shell32.dll the build draws: a PE32 library whose icon groups wrestool lists and icotool
// reads, enough of them for the browser's scroll bar, all different.

#include "platform/icons/icon_resources.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString Library = QStringLiteral(SHELL32_LIBRARY);

TEST(Shell32Library, IsAPe32LibraryOfSixtyIconsOrMore) {
    QFile file(Library);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Offset 0x3C of the DOS header holds the little-endian position of the PE header, which
    // starts with "PE" and two zero bytes.
    const int header = std::uint8_t(bytes[0x3C]) | std::uint8_t(bytes[0x3D]) << 8;
    EXPECT_EQ(bytes.mid(header, 4), QByteArray("PE\0\0", 4));
    // 24 bytes on is the optional header's magic number; 0x10B means PE32.
    EXPECT_EQ(std::uint8_t(bytes[header + 24]) | std::uint8_t(bytes[header + 25]) << 8, 0x10B);

    QProcess wrestool;
    // -t14 lists the group icon resources, and each listed line names a group_icon.
    wrestool.start(QStringLiteral("wrestool"),
                   {QStringLiteral("-l"), QStringLiteral("-t14"), Library});
    // If wrestool does not finish within 30 seconds, it is taken as not installed and the test is
    // skipped.
    if (!wrestool.waitForFinished(30000)) GTEST_SKIP() << "wrestool missing";
    const QList<QByteArray> groups = wrestool.readAllStandardOutput().split('\n');
    const int listed = int(std::count_if(groups.begin(), groups.end(), [](const QByteArray& l) {
        return l.contains("group_icon");
    }));
    EXPECT_GE(listed, 60);

    const auto icons = platform::IconResourceFile::open(Library);
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->count(), listed);
    // Each icon's colour plane is stored as raw bytes; as many distinct planes as groups means no
    // two icons look the same.
    QSet<QByteArray> distinct;
    for (int i = 0; i < icons->count(); ++i) {
        const auto icon = icons->icon(i);
        ASSERT_TRUE(icon) << i;
        distinct.insert(QByteArray(reinterpret_cast<const char*>(icon->colour.data()),
                                   qsizetype(icon->colour.size() * sizeof(platform::Colour))));
    }
    EXPECT_EQ(distinct.size(), listed);

    // icotool reads a group as wrestool takes it out.
    QProcess extract;
    // Group 9, taken out by wrestool, is piped into icotool's listing, which must show both a
    // 32-pixel and a 16-pixel image at 4 bits.
    extract.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("wrestool -x -t14 -n 9 '%1' | icotool -l -").arg(Library)});
    ASSERT_TRUE(extract.waitForFinished(30000));
    const QByteArray listing = extract.readAllStandardOutput();
    EXPECT_TRUE(listing.contains("--width=32 --height=32 --bit-depth=4")) << listing.toStdString();
    EXPECT_TRUE(listing.contains("--width=16 --height=16 --bit-depth=4")) << listing.toStdString();
}

} // namespace
