// Saved icons as icotool reads them: "Icon N.ico" per chosen item, every pixel as captured and
// opaque, in the smallest colour class.

#include "editor/document/palette.h"
#include "iconsearch/icon_saving.h"
#include "support/file_size_limit.h"
#include "support/run_program.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray run(const QStringList& arguments, int* status) {
    // Standard output and error are joined, so a failing listing shows icotool's whole message.
    const testsupport::Ran ran = testsupport::runProgram(QStringLiteral("icotool"), arguments);
    *status = ran.status;
    return ran.out + ran.err;
}

bool haveIcotool() {
    // A non-zero status from --version counts as no icotool.
    int status = -1;
    run({"--version"}, &status);
    return status == 0;
}

// Picture number i (1-based) holds 2, 16, about 100 or about 400 colours in turn.
QImage pictureNumber(int i) {
    // i % 4 picks the kind. Kind 1 is a checkerboard of two colours, kind 2 cycles the 16 standard
    // colours, kind 3 uses 100 reds ((n % 100) * 2) at one green and blue, and kind 0 gives each
    // of the 1024 pixels its own colour. i also enters each formula.
    QImage picture(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int n = y * 32 + x;
            platform::Colour c = 0;
            switch (i % 4) {
            case 1:
                c = ((x + y + i) & 1) ? platform::White : platform::Black;
                break;
            case 2:
                c = lumisk::StandardColors16[(n + i) % 16];
                break;
            case 3:
                c = platform::rgb((n % 100) * 2, i * 9, 40);
                break;
            default:
                c = platform::rgb(n % 256, (n / 256) * 60 + i, 7);
                break;
            }
            picture.setPixel(x, y, platform::toQRgb(c));
        }
    return picture;
}

seekra::ImageList imagesOf(int count) {
    seekra::ImageList images;
    for (int i = 1; i <= count; ++i)
        images.add(QStringLiteral("/x/f.exe(%1)").arg(i), QByteArray::number(i), pictureNumber(i));
    return images;
}

TEST(SeekraSavingOracle, SaveAllOfTwelveWritesIconOneToTwelveThatIcotoolReads) {
    if (!haveIcotool()) GTEST_SKIP() << "icotool missing";
    QTemporaryDir dir;
    const seekra::ImageList images = imagesOf(12);
    std::vector<int> all(12);
    for (int i = 0; i < 12; ++i)
        all[i] = i + 1;
    EXPECT_EQ(seekra::SaveNumberedIcons(images, all, dir.path()), 12);
    QStringList expectedNames;
    for (int i = 1; i <= 12; ++i)
        expectedNames << QStringLiteral("Icon %1.ico").arg(i);
    // Both sides are sorted, so the comparison does not depend on the order in which the folder
    // lists its files.
    QStringList names = QDir(dir.path()).entryList(QDir::Files);
    std::sort(names.begin(), names.end());
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(names, expectedNames);

    // This table is indexed by i % 4, so the two-colour picture must be saved at 1 bit, 16 colours
    // at 4 bits, 100 colours at 8 bits and the 1024-colour kind at 24 bits.
    const int depthOfKind[4] = {24, 1, 4, 8};
    for (int i = 1; i <= 12; ++i) {
        const QString file = dir.filePath(QStringLiteral("Icon %1.ico").arg(i));
        int status = -1;
        const QString listing = QString::fromUtf8(run({"-l", file}, &status));
        ASSERT_EQ(status, 0) << listing.toStdString();
        EXPECT_TRUE(listing.contains(
            QStringLiteral("--width=32 --height=32 --bit-depth=%1").arg(depthOfKind[i % 4])))
            << i << ": " << listing.toStdString();
        // Each icon is extracted into a folder of its own, so exactly one PNG appears there.
        const QString out = dir.filePath(QStringLiteral("png%1").arg(i));
        QDir().mkpath(out);
        run({"-x", "-o", out, file}, &status);
        ASSERT_EQ(status, 0);
        const QStringList pngs = QDir(out).entryList({"*.png"});
        ASSERT_EQ(pngs.size(), 1);
        // The PNG is converted to ARGB32 so that both alpha and colour can be compared, pixel by
        // pixel, with the picture drawn again from its number.
        const QImage seen =
            QImage(QDir(out).filePath(pngs[0])).convertToFormat(QImage::Format_ARGB32);
        const QImage expected = pictureNumber(i);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                ASSERT_EQ(qAlpha(seen.pixel(x, y)), 255) << i << " at " << x << "," << y;
                ASSERT_EQ(seen.pixel(x, y), expected.pixel(x, y)) << i << " at " << x << "," << y;
            }
    }
}

TEST(SeekraSavingOracle, SavingTheSelectedThreeAndSevenWritesOnlyThose) {
    QTemporaryDir dir;
    const seekra::ImageList images = imagesOf(12);
    // A trailing slash on the folder still gives plain names, and only items 3 and 7 are written.
    EXPECT_EQ(seekra::SaveNumberedIcons(images, {3, 7}, dir.path() + "/"), 2);
    QStringList names = QDir(dir.path()).entryList(QDir::Files);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, QStringList({"Icon 3.ico", "Icon 7.ico"}));
}

TEST(SeekraSavingOracle, AFolderThatCannotBeWrittenSavesNothingAndSaysSo) {
    const seekra::ImageList images = imagesOf(2);
    // Nothing can be created under a folder that does not exist, so the count is 0. A null image
    // is refused with false.
    EXPECT_EQ(seekra::SaveNumberedIcons(images, {1, 2}, "/nonexistent/folder"), 0);
    EXPECT_FALSE(seekra::WriteIconFile(QImage(), "/tmp/never.ico"));
}

// The disk filling up halfway through each icon file: every old file stays as it was, none of
// the new ones counts as written, and no temporary file is left.
TEST(SeekraSavingOracle, WritesFailingMidwayKeepTheOldFilesAndCountNothing) {
    QTemporaryDir dir;
    const seekra::ImageList images = imagesOf(4);
    // These 500 bytes of 'o' are the earlier contents, which must survive the failed writes.
    const QByteArray old(500, 'o');
    const QStringList names = {"Icon 1.ico", "Icon 4.ico"};
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    int written = -1;
    bool single = true;
    {
        const testsupport::FileSizeLimit limit(100); // the smallest icon file is 318 bytes
        // Without an active limit no write would fail, and the rest of the test would prove
        // nothing.
        ASSERT_TRUE(limit.active());
        written = seekra::SaveNumberedIcons(images, {1, 4}, dir.path());
        // This single write also targets a file that already exists, and it must leave that file
        // untouched too.
        single = seekra::WriteIconFile(images.image(4).picture, dir.filePath("Icon 1.ico"));
    }
    EXPECT_EQ(written, 0);
    EXPECT_FALSE(single);
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old) << name.toStdString();
    }
    // Listing hidden entries as well catches any temporary file left behind: only the two old
    // names may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              names);
}

} // namespace
