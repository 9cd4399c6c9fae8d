// The search over real files through the platform's icon reader: PE libraries built here, an NE
// icon library, an icon file, a font without icons and a text file that only looks like a
// program, found in one walk with their keys and pixels.

#include "fake_search.h"
#include "platform_icons/icon_builder.h"

#include <QFile>
#include <unistd.h>

using namespace seekratest;

namespace {

const QString Data = QStringLiteral(SEEKRA_TEST_DATA);

// A library whose groups are solid squares of the given colours.
QByteArray libraryOf(const std::vector<platform::Colour>& colours, bool plus) {
    // Each colour becomes a 32 by 32, 24-bit solid icon with id 1, 2, 3 and so on, plus a group
    // numbered 100 plus that id that holds only that icon, so three colours give icons 1 to 3 in
    // groups 101 to 103. The flag goes to peFile unchanged.
    icontest::Resources r;
    int id = 1;
    for (const platform::Colour c : colours) {
        r.icons[id] = icontest::solid(32, 32, 24, c);
        r.groups.push_back({{}, 100 + id, {{id}}});
        ++id;
    }
    return icontest::peFile(r, plus);
}

void write(const QByteArray& path, const QByteArray& bytes) {
    FILE* f = fopen(path.constData(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
    fclose(f);
}

// The search is declared last because it is built from references to the other four members, which
// must already exist when it is initialised.
struct RealSearcher {
    seekra::SearchState state;
    seekra::ImageList images;
    std::unique_ptr<seekra::IconSource> source = seekra::PlatformIconSource();
    RecordingEnvironment environment;
    seekra::IconSearch search{state, images, *source, environment};
};

TEST(SeekraPlatformSource, OneWalkFindsTheIconsOfProgramsLibrariesAndIconFiles) {
    Tree t;
    t.folder("lib");
    // Colours are written as 0x00BBGGRR, as the pixel checks below show: 0x123456 comes back as
    // red 0x56, green 0x34, blue 0x12.
    write(t.path("lib/colours.dll"), libraryOf({0x0000FF, 0x00FF00, 0xFF0000}, false));
    write(t.path("lib/wide.EXE"), libraryOf({0x123456}, true));
    // Byte 0xFF is not valid UTF-8, so the key shows it as U+FFFD. By case-insensitive name this
    // file comes first in lib.
    write(t.path("lib/b\xff.dll"), libraryOf({0x00FFFF}, false));
    // It matches *.exe and is read, so it adds to the file count, but like the font it yields no
    // icon.
    write(t.path("notes.exe"), "this is no program\n");
    for (const char* name : {"nsis-icons.icl", "coure.fon", "horse.ico"})
        ASSERT_TRUE(QFile::copy(Data + '/' + name, QFile::decodeName(t.path(name))));

    RealSearcher s;
    s.search.Search(t.root(),
                    {*seekra::FilePatterns::parse("*.exe;*.dll;*.icl;*.fon;*.ico"), true});
    const QString bad = QStringLiteral("lib/b\uFFFD.dll");
    QStringList keys;
    for (int i = 1; i <= s.images.count(); ++i)
        keys << s.images.image(i).key.mid(QFile::decodeName(t.root()).size() + 1);
    EXPECT_EQ(keys, QStringList({bad + "(0)", "lib/colours.dll(0)", "lib/colours.dll(1)",
                                 "lib/colours.dll(2)", "lib/wide.EXE(0)", "horse.ico(0)",
                                 "nsis-icons.icl(0)", "nsis-icons.icl(1)", "nsis-icons.icl(2)",
                                 "nsis-icons.icl(3)"}));
    // Seven files: the three libraries, notes.exe and the three copied files, so every matching
    // file is read whether or not it has icons.
    EXPECT_EQ(s.environment.files, 7);
    ASSERT_EQ(s.images.count(), 10);
    // Image 1 is the 0x00FFFF library, which reads back as full red plus green. Images 2 to 4 are
    // the three colours.dll groups in order.
    const std::pair<int, QRgb> pixels[] = {{1, qRgb(0xFF, 0xFF, 0)},
                                           {2, qRgb(0xFF, 0, 0)},
                                           {3, qRgb(0, 0xFF, 0)},
                                           {4, qRgb(0, 0, 0xFF)},
                                           {5, qRgb(0x56, 0x34, 0x12)}};
    for (const auto& [number, rgb] : pixels)
        EXPECT_EQ(s.images.image(number).picture.pixel(16, 16), rgb) << number;
    unlink(t.path("lib/b\xff.dll").constData()); // the temporary folder cannot spell it
}

TEST(SeekraPlatformSource, SpecialAndMissingFilesAreRefusedWithoutBlocking) {
    Tree t;
    // Opening a FIFO for reading waits for a writer, so an open that blocked here would hang the
    // test. A null result is the refusal.
    ASSERT_EQ(mkfifo(t.path("pipe.exe").constData(), 0600), 0);
    const std::unique_ptr<seekra::IconSource> source = seekra::PlatformIconSource();
    EXPECT_EQ(source->open(t.path("pipe.exe")), nullptr);
    EXPECT_EQ(source->open(t.path("missing.exe")), nullptr);
    EXPECT_EQ(source->open("/dev/zero"), nullptr);
    ASSERT_EQ(mkfifo(t.path("p\xfe.exe").constData(), 0600), 0);
    EXPECT_EQ(source->open(t.path("p\xfe.exe")), nullptr);
    unlink(t.path("p\xfe.exe").constData());
}

} // namespace
