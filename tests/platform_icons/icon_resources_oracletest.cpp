// Our large icons against icotool's decoding of the same images: wrestool takes each icon group
// out of a library as an .ico file, icotool lists and decodes its images; the test picks the
// image and scales it to 32 x 32 by brute force, and every pixel must agree with the reader.

#include "icon_builder.h"
#include "platform/icons/icon_resources.h"
#include "support/run_program.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace icontest;
using platform::IconPlanes;
using platform::IconResourceFile;

namespace {

// ICON_TEST_DATA comes from the build as the folder holding the sample files.
const QString Data = QStringLiteral(ICON_TEST_DATA);

// Only the program's standard output is returned; its exit status is passed back only when asked
// for.
QByteArray run(const QString& program, const QStringList& arguments, int* status = nullptr) {
    const testsupport::Ran ran = testsupport::runProgram(program, arguments);
    if (status) *status = ran.status;
    return ran.out;
}

// Both tools must answer --version with exit status 0; otherwise the tests below skip.
bool haveTools() {
    int a = -1, b = -1;
    run(QStringLiteral("wrestool"), {QStringLiteral("--version")}, &a);
    run(QStringLiteral("icotool"), {QStringLiteral("--version")}, &b);
    return a == 0 && b == 0;
}

// width, height and depth are what icotool listed; rgba is the extracted PNG converted to ARGB32.
struct Decoded {
    int width = 0, height = 0, depth = 0;
    QImage rgba;
};

// icotool's view of every image of an icon file, in file order.
std::vector<Decoded> icotoolImages(const QString& ico, const QString& scratch) {
    std::vector<Decoded> images;
    const QString listing =
        QString::fromUtf8(run(QStringLiteral("icotool"), {QStringLiteral("-l"), ico}));
    const QRegularExpression line(
        QStringLiteral("--index=(\\d+) --width=(\\d+) --height=(\\d+) --bit-depth=(\\d+)"));
    // Listing lines without an index, width, height and depth are skipped.
    for (const QString& l : listing.split(u'\n', Qt::SkipEmptyParts)) {
        const auto m = line.match(l);
        if (!m.hasMatch()) continue;
        const QString out = scratch + QStringLiteral("/image%1.png").arg(m.captured(1));
        int status = -1;
        run(QStringLiteral("icotool"),
            {QStringLiteral("-x"), QStringLiteral("--index=") + m.captured(1), QStringLiteral("-o"),
             out, ico},
            &status);
        // This is EXPECT, so a failed extraction still adds an entry whose null image
        // expectSameIcon rejects.
        EXPECT_EQ(status, 0) << l.toStdString();
        images.push_back({m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                          QImage(out).convertToFormat(QImage::Format_ARGB32)});
    }
    return images;
}

// The image the large icon comes from: a 32 x 32 one of the greatest depth, else the nearest.
const Decoded* pick(const std::vector<Decoded>& images) {
    const Decoded* best = nullptr;
    for (const Decoded& d : images)
        if (d.width == 32 && d.height == 32 && (!best || d.depth > best->depth)) best = &d;
    if (best) return best;
    // Otherwise the least Manhattan distance from 32 x 32 wins, and the first wins ties. Example:
    // 24 beats 48 by 16 to 32.
    int bestDistance = 1 << 30;
    for (const Decoded& d : images) {
        const int distance = std::abs(d.width - 32) + std::abs(d.height - 32);
        if (distance < bestDistance) {
            best = &d;
            bestDistance = distance;
        }
    }
    return best;
}

// Brute force per output pixel: enlarging samples the source under the pixel's centre;
// shrinking ANDs every source pixel whose scaled position falls on it.
std::vector<int> sources(int length, int d) {
    std::vector<int> out;
    // Example: length 16 and d = 5 give 11 * 16 / 64 = 2; at length 32 each output pixel maps to
    // itself.
    if (length <= 32) return {(2 * d + 1) * length / 64};
    for (int s = 0; s < length; ++s)
        if ((32 * s + 15) / length == d) out.push_back(s);
    return out;
}

void expectSameIcon(const IconPlanes& ours, const Decoded& theirs, const std::string& what) {
    ASSERT_EQ(ours.width, 32) << what;
    ASSERT_FALSE(theirs.rgba.isNull()) << what;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The colour starts with every bit set and is ANDed with each source. A clear source
            // adds 0, so a mix of clear and opaque gives black. The pixel is transparent only when
            // every source has alpha below 128.
            platform::Colour colour = 0xFFFFFF;
            bool transparent = true;
            for (int sy : sources(theirs.height, y))
                for (int sx : sources(theirs.width, x)) {
                    const QRgb p = theirs.rgba.pixel(sx, sy);
                    const bool clear = qAlpha(p) < 128;
                    transparent = transparent && clear;
                    colour &= clear ? 0 : platform::fromQRgb(p);
                }
            // The colour is compared only where the pixel is opaque.
            ASSERT_EQ(ours.transparentAt(x, y), transparent) << what << " at " << x << "," << y;
            if (!transparent)
                ASSERT_EQ(ours.colourAt(x, y), colour) << what << " at " << x << "," << y;
        }
    }
}

// Every group of the library, through wrestool and icotool, against the reader.
void compareLibrary(const QString& path, int expectedGroups) {
    QTemporaryDir scratch;
    QString error;
    const auto file = IconResourceFile::open(path, &error);
    ASSERT_TRUE(file) << error.toStdString();
    ASSERT_EQ(file->count(), expectedGroups);
    const QString listing = QString::fromUtf8(
        run(QStringLiteral("wrestool"), {QStringLiteral("-l"), QStringLiteral("-t14"), path}));
    QStringList names;
    // A name is either quoted, for string names, or a number; the quoted capture is used when it
    // is present.
    const QRegularExpression name(QStringLiteral("--name=(?:'([^']*)'|(\\d+))"));
    for (const QString& l : listing.split(u'\n', Qt::SkipEmptyParts)) {
        const auto m = name.match(l);
        const QString n = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        // A group with several languages is listed once per language. Groups keep listing order
        // because names[i] is compared with the reader's icon i.
        if (!names.contains(n)) names << n; // the first language of each group
    }
    ASSERT_EQ(names.size(), expectedGroups) << listing.toStdString();
    for (int i = 0; i < names.size(); ++i) {
        const QString group = scratch.filePath(QStringLiteral("group%1.ico").arg(i));
        int status = -1;
        // Without an output file wrestool writes the extracted group to standard output.
        const QByteArray ico = run(
            QStringLiteral("wrestool"),
            {QStringLiteral("-x"), QStringLiteral("-t14"), QStringLiteral("-n") + names[i], path},
            &status);
        ASSERT_EQ(status, 0);
        // Several languages come out one after another: the first file is the first language.
        QFile out(group);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ico);
        out.close();
        // Each group gets its own folder so that extracted PNGs don't overwrite those of earlier
        // groups.
        QDir(scratch.path()).mkpath(QString::number(i));
        const auto images = icotoolImages(group, scratch.filePath(QString::number(i)));
        const Decoded* chosen = pick(images);
        ASSERT_TRUE(chosen) << names[i].toStdString();
        const auto icon = file->icon(i, &error);
        ASSERT_TRUE(icon) << error.toStdString();
        expectSameIcon(*icon, *chosen, path.toStdString() + " group " + names[i].toStdString());
    }
}

// A picture with something in every pixel: colour ramps, a transparent corner, an odd stripe.
Image patterned(int side, int bits, bool png = false, int seed = 0) {
    Image image = solid(side, side, bits, 0, png);
    // The colour of 4- and 8-bit images comes from v, and v = 0 is black. So at most 16 or 200
    // colours plus the black of masked pixels occur, which fits the palette.
    const int levels = bits == 1 ? 2 : bits == 4 ? 16 : 200;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int v = (x * 7 + y * 3 + seed) % levels;
            image.at(x, y) =
                bits == 1 ? (v ? 0xFFFFFF : 0)
                          : platform::rgb(v * 255 / levels, (x * 255) / side, (y * 255) / side);
            if (bits <= 8 && bits > 1)
                image.at(x, y) = platform::rgb(v * 13 % 256, v * 29 % 256, v * 61 % 256);
            // Masked: the corner where x + y < side / 3 (for side 48, x + y < 16) and the middle
            // column.
            image.mask[size_t(y) * side + x] = (x + y < side / 3) || (x == side / 2) ? 1 : 0;
            // These two lines together blacken every masked pixel at any depth, so the colour
            // under the mask is the same for every encoding.
            if (image.mask[size_t(y) * side + x] && (bits == 32 || png)) image.at(x, y) = 0;
            if (image.mask[size_t(y) * side + x] && bits < 32 && !png) image.at(x, y) = 0;
        }
    return image;
}

TEST(Oracle, BuiltLibrariesAgreeWithIcotool) {
    if (!haveTools()) GTEST_SKIP() << "wrestool or icotool missing";
    Resources r;
    r.icons = {
        {1, patterned(16, 4)},  {2, patterned(32, 4, false, 1)}, {3, patterned(32, 8, false, 2)},
        {4, patterned(48, 24)}, {5, patterned(24, 8)},           {6, patterned(256, 32, true)},
        {7, patterned(48, 1)},  {8, patterned(64, 32)},          {9, patterned(32, 32, false, 3)}};
    // SHRINK holds two 48-pixel images at equal distance, so the first, the 1-bit one, is picked.
    // ENLARGE picks 24 over 16 pixels. Group 10 checks that only the first language is read.
    r.groups = {Group{QStringLiteral("SHRINK"), 0, {{7, 4}}},
                Group{QStringLiteral("ENLARGE"), 0, {{5, 1}}},
                Group{{}, 3, {{1, 2, 3, 6}}},
                Group{{}, 1, {{6}}},
                Group{{}, 10, {{8}, {9}}},
                Group{{}, 11, {{1, 9, 4}}}};
    QTemporaryDir dir;
    // The same resources are checked as a PE32 and as a PE32+ library.
    for (bool plus : {false, true}) {
        const QString path =
            dir.filePath(plus ? QStringLiteral("lib64.dll") : QStringLiteral("lib32.dll"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(peFile(r, plus));
        f.close();
        compareLibrary(path, 6);
    }
}

TEST(Oracle, NeIconLibraryAgreesWithIcotool) {
    if (!haveTools()) GTEST_SKIP() << "wrestool or icotool missing";
    compareLibrary(Data + QStringLiteral("/nsis-icons.icl"), 4);
}

TEST(Oracle, IconFileAgreesWithIcotool) {
    if (!haveTools()) GTEST_SKIP() << "icotool missing";
    QTemporaryDir scratch;
    const QString path = Data + QStringLiteral("/idle.ico");
    const auto images = icotoolImages(path, scratch.path());
    ASSERT_EQ(images.size(), 4u);
    // The reader's first icon is compared with the image picked from idle.ico's four.
    expectSameIcon(*IconResourceFile::open(path)->icon(0), *pick(images), "idle.ico");
}

} // namespace
