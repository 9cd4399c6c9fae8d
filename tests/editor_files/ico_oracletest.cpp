// Independent readers against our files: icotool lists and extracts every .ico and .cur we write
// and Pillow reads every .ico, with the same pixels and transparency; ImageMagick reads our
// bitmaps. The other way round, our reader agrees with icotool on files icotool makes and on the
// shared real-world fixtures.

#include "editor/files/ico_reader.h"
#include "editor/files/ico_writer.h"
#include "editor/files/multi_image.h"
#include "files_fixture.h"
#include "support/run_program.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <map>

using namespace filetest;
using namespace lumisk;

namespace {

const QString Python = QStringLiteral("/usr/bin/python3");

using testsupport::Ran;

Ran runTool(const QString& program, const QStringList& arguments) {
    return testsupport::runProgram(program, arguments);
}

bool haveTools() {
    return runTool(QStringLiteral("icotool"), {"--version"}).status == 0 &&
           runTool(Python, {"-c", "import PIL"}).status == 0;
}

#define REQUIRE_TOOLS()                                                                            \
    if (!haveTools()) GTEST_SKIP() << "icotool or Pillow (/usr/bin/python3) missing"

// One picture as an outside reader sees it: RGBA per pixel.
using Rgba = QImage; // Format_ARGB32

// What a reader must show for our planes: opaque pixels in their colour, transparent ones with
// alpha 0 (their colour is nobody's business).
void expectSamePixels(const Rgba& seen, const platform::Surface& mask,
                      const platform::Surface& colour, const std::string& who) {
    ASSERT_EQ(seen.size(), QSize(colour.width(), colour.height())) << who;
    for (int y = 0; y < colour.height(); ++y) {
        for (int x = 0; x < colour.width(); ++x) {
            const QRgb p = seen.pixel(x, y);
            if (mask.GetPixel(x, y) == platform::White) {
                ASSERT_EQ(qAlpha(p), 0) << who << " at " << x << "," << y;
            } else {
                ASSERT_EQ(qAlpha(p), 255) << who << " at " << x << "," << y;
                ASSERT_EQ(platform::fromQRgb(p), colour.GetPixel(x, y))
                    << who << " at " << x << "," << y;
            }
        }
    }
}

// Pillow's view of each file, in one Python process.
std::map<QString, Rgba> pillowRead(const QStringList& paths) {
    const char* script = "import sys\n"
                         "from PIL import Image\n"
                         "for p in sys.argv[1:]:\n"
                         "    im = Image.open(p).convert('RGBA')\n"
                         "    print(p, im.size[0], im.size[1], im.tobytes().hex())\n";
    const Ran ran = runTool(Python, QStringList{"-c", script} + paths);
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    std::map<QString, Rgba> pictures;
    for (const QByteArray& line : ran.out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 4) continue;
        const int w = parts[1].toInt(), h = parts[2].toInt();
        const QByteArray bytes = QByteArray::fromHex(parts[3]);
        Rgba picture(w, h, QImage::Format_ARGB32);
        for (int i = 0; i < w * h && 4 * i + 3 < bytes.size(); ++i) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + 4 * i;
            picture.setPixel(i % w, i / w, qRgba(p[0], p[1], p[2], p[3]));
        }
        pictures[QString::fromUtf8(parts[0])] = picture;
    }
    return pictures;
}

// icotool's extraction of every image of a file, in file order.
std::vector<Rgba> icotoolExtract(const QString& file, const QString& folder) {
    QDir(folder).mkpath(".");
    const Ran ran = runTool(QStringLiteral("icotool"), {"-x", "-o", folder, file});
    EXPECT_EQ(ran.status, 0) << file.toStdString() << ": " << ran.err.toStdString();
    QStringList names = QDir(folder).entryList({"*.png"}, QDir::Files);
    // icotool names them base_INDEX_WxHxD.png
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        static const QRegularExpression index(QStringLiteral("_(\\d+)_\\d+x\\d+x\\d+\\.png$"));
        return index.match(a).captured(1).toInt() < index.match(b).captured(1).toInt();
    });
    std::vector<Rgba> pictures;
    for (const QString& name : names)
        pictures.push_back(
            QImage(QDir(folder).filePath(name)).convertToFormat(QImage::Format_ARGB32));
    return pictures;
}

QStringList icotoolList(const QString& file) {
    const Ran ran = runTool(QStringLiteral("icotool"), {"-l", file});
    EXPECT_EQ(ran.status, 0) << file.toStdString() << ": " << ran.err.toStdString();
    return QString::fromUtf8(ran.out).split('\n', Qt::SkipEmptyParts);
}

const std::map<int, int> BitsOfClass{{2, 1}, {16, 4}, {256, 8}, {-1, 24}};
const std::map<int, int> PaletteOfClass{{2, 2}, {16, 16}, {256, 256}, {-1, 0}};

} // namespace

TEST(IconOracles, IcotoolAndPillowReadEveryIconAndCursorWeWrite) {
    REQUIRE_TOOLS();
    QTemporaryDir dir;
    struct Written {
        QString ico, cur;
        Planes planes;
        int size, depth;
    };
    std::vector<Written> written;
    for (int size : {16, 32, 48}) {
        for (int depth : {2, 16, 256, -1}) {
            ModPalette palettes;
            FillStandardPalettes(palettes);
            Planes p = planesOfClass(size, depth);
            const QString base = dir.filePath(QStringLiteral("s%1c%2").arg(size).arg(depth));
            ASSERT_TRUE(icofile::WriteIcon(p.mask, p.colour, depth, palettes, base + ".ico"));
            ASSERT_TRUE(icofile::WriteCursor(p.mask, p.colour, depth, palettes, size / 4, size - 3,
                                             base + ".cur"));
            written.push_back({base + ".ico", base + ".cur", p, size, depth});
        }
    }

    QStringList icons;
    for (const Written& w : written)
        icons << w.ico;
    const std::map<QString, Rgba> pillow = pillowRead(icons);

    for (const Written& w : written) {
        SCOPED_TRACE(w.ico.toStdString());
        const int bits = BitsOfClass.at(w.depth);
        EXPECT_EQ(icotoolList(w.ico),
                  QStringList{QStringLiteral("--icon --index=1 --width=%1 --height=%1 "
                                             "--bit-depth=%2 --palette-size=%3")
                                  .arg(w.size)
                                  .arg(bits)
                                  .arg(PaletteOfClass.at(w.depth))});
        EXPECT_EQ(icotoolList(w.cur),
                  QStringList{QStringLiteral("--cursor --index=1 --width=%1 --height=%1 "
                                             "--bit-depth=%2 --palette-size=%3 "
                                             "--hotspot-x=%4 --hotspot-y=%5")
                                  .arg(w.size)
                                  .arg(bits)
                                  .arg(PaletteOfClass.at(w.depth))
                                  .arg(w.size / 4)
                                  .arg(w.size - 3)});
        for (const QString& file : {w.ico, w.cur}) {
            const auto extracted = icotoolExtract(file, file + ".x");
            ASSERT_EQ(extracted.size(), 1u);
            expectSamePixels(extracted[0], w.planes.mask, w.planes.colour, "icotool");
        }
        ASSERT_TRUE(pillow.count(w.ico));
        expectSamePixels(pillow.at(w.ico), w.planes.mask, w.planes.colour, "Pillow");
    }
}

TEST(IconOracles, ImageMagickReadsOurBitmaps) {
    if (runTool(QStringLiteral("convert-im6.q16"), {"-version"}).status != 0)
        GTEST_SKIP() << "convert-im6.q16 missing";
    QTemporaryDir dir;
    for (int size : {16, 32, 48}) {
        for (int depth : {2, 16, 256, -1}) {
            SCOPED_TRACE(testing::Message() << size << " " << depth);
            ModPalette palettes;
            FillStandardPalettes(palettes);
            const Planes p = planesOfClass(size, depth);
            const QString bmp = dir.filePath(QStringLiteral("b%1_%2.bmp").arg(size).arg(depth));
            ASSERT_TRUE(icofile::WriteBitmap(p.colour, depth, palettes, bmp));
            const Ran ran = runTool(QStringLiteral("convert-im6.q16"), {bmp, bmp + ".png"});
            ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
            const QImage seen = QImage(bmp + ".png").convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(seen.size(), QSize(size, size));
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    ASSERT_EQ(platform::fromQRgb(seen.pixel(x, y)), p.colour.GetPixel(x, y))
                        << x << "," << y;
        }
    }
}

TEST(IconOracles, IcotoolReadsTheMultiImageRewrite) {
    REQUIRE_TOOLS();
    QTemporaryDir dir;
    const QString source = dir.filePath("mixed.ico");
    writeFile(source, readFile(fixture("multi-mixed.ico")));
    const auto before = icotoolExtract(source, dir.filePath("before"));
    ASSERT_EQ(before.size(), 4u);

    ModPalette palettes;
    FillStandardPalettes(palettes);
    ModPixmoorFileIO fileIO;
    fileIO.ChosenIndex = 2;
    fileIO.ChosenWidth = fileIO.ChosenHeight = 48;
    const Planes edited = planesOfClass(48, 256);
    ASSERT_TRUE(icofile::RewriteMultiImageFile(edited.mask, edited.colour, 256, palettes, fileIO,
                                               source, QString()));
    const QStringList listed = icotoolList(source);
    ASSERT_EQ(listed.size(), 4);
    EXPECT_TRUE(listed[0].startsWith("--icon --index=1 --width=48 --height=48 --bit-depth=8"));
    const auto after = icotoolExtract(source, dir.filePath("after"));
    ASSERT_EQ(after.size(), 4u);
    expectSamePixels(after[0], edited.mask, edited.colour, "icotool");
    EXPECT_EQ(after[1], before[0]);
    EXPECT_EQ(after[2], before[1]);
    EXPECT_EQ(after[3], before[3]);
}

TEST(IconOracles, OurReaderAgreesWithIcotoolOnItsOwnFiles) {
    REQUIRE_TOOLS();
    QTemporaryDir dir;
    for (int bits : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bits);
        // As many colours as the depth holds, and a transparent pixel in every fifth.
        const int colours = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 200 : 1 << 20;
        QStringList pngs;
        for (int size : {16, 32, 48}) {
            QImage picture(size, size, QImage::Format_ARGB32);
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const int n = (x * 7 + y * 13 + x * y) % colours;
                    const QRgb c = bits == 1 ? (n ? qRgb(255, 255, 255) : qRgb(0, 0, 0))
                                             : qRgb(n & 0xFF, (n * 3) & 0xFF, (n >> 8) & 0xFF);
                    picture.setPixel(x, y, (c & 0xFFFFFF) | ((x + y) % 5 ? 0xFF000000u : 0u));
                }
            }
            const QString png = dir.filePath(QStringLiteral("p%1_%2.png").arg(bits).arg(size));
            picture.save(png);
            pngs << png;
        }
        const QString file = dir.filePath(QStringLiteral("made%1.ico").arg(bits));
        const Ran made = runTool(QStringLiteral("icotool"),
                                 QStringList{"-c", "-b", QString::number(bits), "-o", file} + pngs);
        ASSERT_EQ(made.status, 0) << made.err.toStdString();
        const QByteArray bytes = readFile(file);
        const auto images = icofile::ListImages(bytes, *icofile::ReadImageCount(bytes));
        ASSERT_TRUE(images);
        ASSERT_EQ(images->size(), 3u);
        const auto seen = icotoolExtract(file, file + ".x");
        ASSERT_EQ(seen.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const icofile::ImageInfo& info = (*images)[i];
            EXPECT_EQ(info.bitCount, bits);
            const auto planes = icofile::DecodeImage(bytes, info);
            ASSERT_TRUE(planes);
            platform::Surface mask, colour;
            mask.setImage(planes->mask);
            colour.setImage(planes->colour);
            expectSamePixels(seen[i], mask, colour, "icotool");
        }
    }
}

TEST(IconOracles, OurReaderAgreesWithIcotoolOnTheFixtures) {
    REQUIRE_TOOLS();
    QTemporaryDir dir;
    int compared = 0;
    QDirIterator files(testsupport::testDataPath(QStringLiteral("fixtures/ico")), {"*.ico"});
    while (files.hasNext()) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = readFile(path);
        const auto images = icofile::ListImages(bytes, *icofile::ReadImageCount(bytes));
        ASSERT_TRUE(images);
        const auto seen = icotoolExtract(path, dir.filePath(QFileInfo(path).baseName()));
        ASSERT_EQ(seen.size(), images->size());
        for (size_t i = 0; i < images->size(); ++i) {
            const icofile::ImageInfo& info = (*images)[i];
            if (!icofile::PassesSizeRule(info)) continue;
            const auto planes = icofile::DecodeImage(bytes, info);
            ASSERT_TRUE(planes) << info.Line().toStdString();
            // Alpha is cut at 128; where icotool shows partial alpha, it must be on our side
            // of the cut.
            Rgba cut = seen[i];
            for (int y = 0; y < cut.height(); ++y)
                for (int x = 0; x < cut.width(); ++x)
                    cut.setPixel(x, y,
                                 (cut.pixel(x, y) & 0xFFFFFF) |
                                     (qAlpha(cut.pixel(x, y)) >= 128 ? 0xFF000000u : 0u));
            platform::Surface mask, colour;
            mask.setImage(planes->mask);
            colour.setImage(planes->colour);
            expectSamePixels(cut, mask, colour, "icotool " + std::to_string(i));
            ++compared;
        }
    }
    EXPECT_GE(compared, 50);
}
