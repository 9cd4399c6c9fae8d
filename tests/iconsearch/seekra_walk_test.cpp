// The folder walk: its order, the sub-folder switch, the limit and its unwinding, the stop
// request and the keys of the collected icons.

#include "fake_search.h"

#include <QThread>

using namespace seekratest;

namespace {

// root: x.exe; a/ (a1/, a2/ each with one file); B/ (deep.exe); c.EXE; .hidden/; .h.exe; z.txt
void buildOrderTree(const Tree& t) {
    // The second argument is the file's icon count. .hidden, .h.exe and z.txt must never be read,
    // which leaves six files.
    t.file("x.exe", 1);
    t.file("c.EXE", 1);
    t.file("a/a.exe", 1);
    t.file("a/a1/one.exe", 1);
    t.file("a/a2/two.exe", 1);
    t.file("B/deep.exe", 1);
    t.file(".hidden/h.exe", 1);
    t.file(".h.exe", 1);
    t.file("z.txt", 1);
}

TEST(SeekraWalk, SubFoldersLastToFirstThenTheFolderOwnFilesSortedIgnoringCase) {
    Tree t;
    buildOrderTree(t);
    Searcher s;
    s.run(t.root());
    // Ignoring case, the root's folders sort a then B and are entered last to first, so B comes
    // before a. Inside a, a2 and a1 come before a's own a.exe, and the root's c.EXE and x.exe come
    // last.
    EXPECT_EQ(s.keys(t.root()), QStringList({"B/deep.exe(0)", "a/a2/two.exe(0)", "a/a1/one.exe(0)",
                                             "a/a.exe(0)", "c.EXE(0)", "x.exe(0)"}));
    EXPECT_EQ(s.environment.files, 6);
}

TEST(SeekraWalk, WithoutSubFoldersOnlyTheFolderOwnFilesAreRead) {
    Tree t;
    buildOrderTree(t);
    Searcher s;
    s.run(t.root(), QStringLiteral("*.exe"), false);
    EXPECT_EQ(s.keys(t.root()), QStringList({"c.EXE(0)", "x.exe(0)"}));
    // One slash more than the root means each opened file lies directly in the root.
    for (const QByteArray& opened : s.source.opened)
        EXPECT_EQ(opened.count('/'), t.root().count('/') + 1) << opened.constData();
}

TEST(SeekraWalk, PatternsSeparatedBySemicolonsPickTheFiles) {
    Tree t;
    t.file("a.exe", 1);
    t.file("b.DLL", 1);
    t.file("c.txt", 1);
    t.file("noext", 1);
    struct Case {
        const char* patterns;
        QStringList keys;
    };
    // Spaces around a pattern and empty pieces are dropped, *.* also takes a name with no dot, and
    // ? stands for exactly one character.
    const Case cases[] = {
        {"*.exe;*.dll", {"a.exe(0)", "b.DLL(0)"}},
        {" *.txt ; ;a.*", {"a.exe(0)", "c.txt(0)"}},
        {"*", {"a.exe(0)", "b.DLL(0)", "c.txt(0)", "noext(0)"}},
        {"*.*", {"a.exe(0)", "b.DLL(0)", "c.txt(0)", "noext(0)"}},
        {"?.exe;n*t", {"a.exe(0)", "noext(0)"}},
    };
    for (const Case& c : cases) {
        Searcher s;
        s.run(t.root(), QString::fromUtf8(c.patterns));
        EXPECT_EQ(s.keys(t.root()), c.keys) << c.patterns;
    }
}

TEST(SeekraWalk, ThreeIconsFoundAfterTwoImagesGetIndicesZeroToTwo) {
    Tree t;
    t.file("b.exe", 3);
    t.file("a.exe", 2);
    Searcher s;
    s.run(t.root());
    ASSERT_EQ(s.images.count(), 5);
    // a.exe sorts before b.exe, and the number in brackets restarts at 0 for each file, so image 4
    // is b.exe's second icon.
    EXPECT_EQ(s.keys(t.root()),
              QStringList({"a.exe(0)", "a.exe(1)", "b.exe(0)", "b.exe(1)", "b.exe(2)"}));
    EXPECT_EQ(s.images.image(4).picture.pixel(5, 5),
              platform::toQRgb(colourOf(t.path("b.exe"), 1)));
}

TEST(SeekraWalk, TheMaximumKeepsThreeHundredOfFiveHundredIcons) {
    Tree t;
    for (int i = 0; i < 10; ++i)
        t.file("f" + QByteArray::number(i) + ".exe", 50);
    Searcher s;
    s.environment.max = 300;
    s.run(t.root());
    // Ten files of 50 icons give 500 icons, of which the first 300 found are kept.
    EXPECT_EQ(s.images.count(), 300);
    EXPECT_EQ(s.environment.files, 10); // the rest are still read, nothing is kept
    EXPECT_FALSE(s.state.Collecting);
}

TEST(SeekraWalk, AtTheLimitTheWalkEntersNoFurtherFolderButReadsThoseItReturnsThrough) {
    Tree t;
    t.file("top.exe", 1);
    t.file("p/p.exe", 1);
    t.file("p/x/x.exe", 1);
    t.file("p/y/y.exe", 3); // entered first (last sub-folder): reaches the limit of 2
    t.file("q/q.exe", 1);
    Searcher s;
    s.environment.max = 2;
    s.run(t.root());
    // q is entered before p, and inside p, y comes before x. y(0) brings the count to the limit of
    // 2, so y(1) and y(2) are dropped and x is never entered, yet p.exe and top.exe are still
    // opened on the way back.
    EXPECT_EQ(s.keys(t.root()), QStringList({"q/q.exe(0)", "p/y/y.exe(0)"}));
    QStringList opened;
    for (const QByteArray& path : s.source.opened)
        opened.append(QFile::decodeName(path.mid(t.root().size() + 1)));
    EXPECT_EQ(opened, QStringList({"q/q.exe", "p/y/y.exe", "p/p.exe", "top.exe"}));
}

TEST(SeekraWalk, AMaximumOfZeroKeepsNothingAndAHugeOneKeepsEverything) {
    Tree t;
    t.file("a.exe", 4);
    t.file("s/b.exe", 3);
    // A maximum of 0 is already reached before the first icon.
    for (const auto& [max, expected] : {std::pair{0, 0}, std::pair{1000000000, 7}}) {
        Searcher s;
        s.environment.max = max;
        s.run(t.root());
        EXPECT_EQ(s.images.count(), expected) << max;
    }
}

TEST(SeekraWalk, AKeyAlreadyPresentLowersTheMaximumToTheCount) {
    Tree t;
    t.file("a.exe", 2);
    Searcher s;
    // The second call finds its keys already listed, keeps nothing, and sets the maximum to the
    // two images held.
    s.search.pGetIcons(t.path("a.exe"));
    s.search.pGetIcons(t.path("a.exe"));
    EXPECT_EQ(s.images.count(), 2);
    EXPECT_EQ(s.environment.max, 2);
}

TEST(SeekraWalk, StopDuringADeepWalkEndsAtTheNextFolderAndKeepsWhatWasFound) {
    Tree t;
    QByteArray deep;
    for (int level = 0; level < 12; ++level) {
        deep += "d" + QByteArray::number(level) + "/";
        t.file(deep + "f.exe", 1);
        t.file(deep + "side/s.exe", 1);
    }
    Searcher full;
    full.run(t.root());
    ASSERT_EQ(full.images.count(), 24);

    Searcher s;
    s.environment.onEvents = [&](int runs) {
        if (runs == 15) s.state = {true, false}; // the stop button pressed while events run
    };
    s.run(t.root());
    EXPECT_GT(s.images.count(), 0);
    EXPECT_LT(s.images.count(), 24);
    // Nothing is opened once the stop was seen: what was found is exactly what was opened.
    EXPECT_EQ(s.source.opened.size(), s.images.count());
    // Exactly 15: once the stop has been seen, no further event run happens.
    EXPECT_EQ(s.environment.eventRuns, 15);
}

TEST(SeekraWalk, AStopEndsTheFileLoopOfTheCurrentFolder) {
    Tree t;
    for (int i = 0; i < 5; ++i)
        t.file("f" + QByteArray::number(i) + ".exe", 1);
    Searcher s;
    s.source.opened.clear();
    // Each file takes longer than the event interval, so events run after every file.
    struct SlowSource : CountingSource {
        std::unique_ptr<seekra::IconFile> open(const QByteArray& path) override {
            QThread::msleep(seekra::IconSearch::EventInterval + 5);
            return CountingSource::open(path);
        }
    } slow;
    // This search runs over the slow source and shares the state, images and environment of s.
    seekra::IconSearch search(s.state, s.images, slow, s.environment);
    // The stop is requested once the second image is in, which ends the loop before the third file
    // is opened.
    s.environment.onEvents = [&](int) { s.state.StopRequested = s.images.count() >= 2; };
    search.Search(t.root(), {*seekra::FilePatterns::parse("*.exe"), true});
    EXPECT_EQ(s.images.count(), 2);
    EXPECT_EQ(slow.opened.size(), 2);
}

TEST(SeekraWalk, EventsRunBetweenFilesOnceTheIntervalHasPassed) {
    Tree t;
    for (int i = 0; i < 4; ++i)
        t.file("f" + QByteArray::number(i) + ".exe", 1);
    struct SlowSource : CountingSource {
        std::unique_ptr<seekra::IconFile> open(const QByteArray& path) override {
            QThread::msleep(seekra::IconSearch::EventInterval + 5);
            return CountingSource::open(path);
        }
    } slow;
    Searcher s;
    seekra::IconSearch search(s.state, s.images, slow, s.environment);
    search.Search(t.root(), {*seekra::FilePatterns::parse("*.exe"), false});
    // Four files, each slower than the interval, give one event run after each file.
    EXPECT_EQ(s.environment.eventRuns, 4);
}

TEST(SeekraWalk, StatusNamesTheLastFileRead) {
    Tree t;
    t.file("a.exe", 1);
    Searcher s;
    s.run(t.root());
    EXPECT_EQ(s.environment.status,
              QStringLiteral("加载图标至 ") + QFile::decodeName(t.path("a.exe")));
}

TEST(SeekraWalk, CaptureDrawsTheMaskThenTheColourOverWhite) {
    seekra::IconImage icon;
    icon.width = icon.height = 32;
    icon.colour.assign(32 * 32, 0);
    icon.mask.assign(32 * 32, 1);
    icon.colour[0] = 0x0000FF; // opaque red where the mask is 0
    icon.mask[0] = 0;
    icon.colour[1] = 0x00FF00; // mask 1 under a colour inverts the white
    // Mask 1 under a black colour keeps the white, and mask 0 gives the colour itself. Mask 1
    // under a colour XORs it into the white: 0xFFFFFF ^ 0x00FF00 is 0xFF00FF, which is magenta.
    const QImage picture = seekra::CaptureIcon(icon);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(1, 0), qRgb(255, 0, 255));
    EXPECT_EQ(picture.pixel(2, 0), qRgb(255, 255, 255));
    icon.width = 16; // a wrong size draws nothing
    EXPECT_EQ(seekra::CaptureIcon(icon).pixel(0, 0), qRgb(255, 255, 255));
}

} // namespace
