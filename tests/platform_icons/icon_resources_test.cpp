// The icon reader over files built here byte by byte (so each rule of order, pick and scaling is
// shown by a case that fails when the rule is broken) and over real files of the test data.

#include "icon_builder.h"
#include "platform/icons/icon_resources.h"
#include "platform/surface.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace icontest;
using platform::IconFileKind;
using platform::IconPlanes;
using platform::IconResourceFile;

namespace {

// Folder of the real sample files, from the ICON_TEST_DATA compile definition.
const QString Data = QStringLiteral(ICON_TEST_DATA);

// A missing file records a failure, and the test goes on with whatever readAll gives, so the later
// load fails too.
QByteArray readData(const QString& name) {
    QFile file(Data + u'/' + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// On refusal it reports the reader's error and returns a one-image 32x32 icon of colour 0 instead,
// so callers always get a file and their own checks fail rather than an empty optional being
// dereferenced.
IconResourceFile load(const QByteArray& bytes, bool animated = false) {
    QString error;
    auto file = IconResourceFile::fromBytes(bytes, animated, &error);
    if (!file) ADD_FAILURE() << "refused: " << error.toStdString();
    return file ? std::move(*file)
                : *IconResourceFile::fromBytes(icoFile({solid(32, 32, 4, 0)}), false);
}

// The colour of a uniformly coloured icon, or -1 when the icon is missing or not uniform.
Colour uniformColour(const std::optional<IconPlanes>& icon) {
    // An empty colour plane counts as missing; -1 differs from every test colour, since they all
    // fit in 24 bits.
    if (!icon || icon->colour.empty()) return -1;
    for (Colour c : icon->colour)
        if (c != icon->colour.front()) return -1;
    return icon->colour.front();
}

// Six distinct colours, so the colour of a uniform icon names the image that was decoded.
constexpr Colour Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, Yellow = 0x00FFFF,
                 Cyan = 0xFFFF00, Magenta = 0xFF00FF;

// A group by numeric id or by name; its third part holds one list of icon ids per language, and
// these helpers give it one.
Group numbered(int id, std::vector<int> icons) {
    return Group{{}, id, {std::move(icons)}};
}
Group named(const char* name, std::vector<int> icons) {
    return Group{QString::fromLatin1(name), 0, {std::move(icons)}};
}

// Each PE test runs twice: false builds a PE32 file, true a PE32+ one.
class BothPeKinds : public ::testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Pe, BothPeKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PE32plus" : "PE32"; });

TEST_P(BothPeKinds, GroupsComeInStoredOrderNamedFirstAndOneLanguageEach) {
    Resources r;
    r.icons = {{1, solid(32, 32, 8, Red)},  {2, solid(32, 32, 8, Green)},
               {3, solid(32, 32, 8, Blue)}, {4, solid(32, 32, 8, Yellow)},
               {5, solid(32, 32, 8, Cyan)}, {6, solid(32, 32, 8, Magenta)}};
    // Stored out of alphabetical and numeric order: the reader must not sort.
    r.groups = {named("ZED", {1}), named("ALPHA", {2}), numbered(9, {3}), numbered(4, {4})};
    // Two languages: only the first one counts, and only once.
    r.groups.push_back(Group{{}, 20, {{5}, {6}}});
    const auto file = load(peFile(r, GetParam()));
    EXPECT_EQ(file.kind(), IconFileKind::Pe);
    ASSERT_EQ(file.count(), 5);
    // Stored order is ZED, ALPHA, 9, 4, 20, so group i shows icon i+1; group 20's second language
    // (icon 6, Magenta) is never counted, which makes 5 groups, not 6.
    const std::vector<Colour> expected{Red, Green, Blue, Yellow, Cyan};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(uniformColour(file.icon(i)), expected[size_t(i)]) << "group " << i;
    // An index past the end or below zero gives no icon.
    EXPECT_FALSE(file.icon(5));
    EXPECT_FALSE(file.icon(-1));
}

// Icon images without a group do not count: count() is the number of icon groups.
TEST_P(BothPeKinds, ALibraryWithoutIconGroupsCountsZero) {
    Resources r;
    r.icons = {{1, solid(32, 32, 8, Red)}};
    const auto file = load(peFile(r, GetParam()));
    EXPECT_EQ(file.count(), 0);
    EXPECT_FALSE(file.icon(0));
}

// Which image of a group becomes the large icon: each image is one colour, so the colour
// names the image taken.
struct PickCase {
    const char* name;
    std::vector<Image> images;
    Colour expected;
};

class Pick : public ::testing::TestWithParam<PickCase> {};

TEST_P(Pick, TakesTheRightImage) {
    Resources r;
    std::vector<int> ids;
    // Image n of the case becomes icon id n+1, listed in one group in that order, so the group
    // lists its images in the same order as the icon file does.
    int id = 1;
    for (const Image& image : GetParam().images) {
        r.icons[id] = image;
        ids.push_back(id++);
    }
    r.groups = {numbered(1, ids)};
    for (bool plus : {false, true})
        EXPECT_EQ(uniformColour(load(peFile(r, plus)).icon(0)), GetParam().expected);
    // An icon file follows the same rule.
    EXPECT_EQ(uniformColour(load(icoFile(GetParam().images)).icon(0)), GetParam().expected);
}

// The cases pin down the rule: a 32x32 image wins, the deepest of them, and the first listed on
// equal depth; with none, the nearest size wins, and 48 and 16 being equally near, the first
// listed takes it whatever its depth; PNG images compete like the others (Png32 takes the 32-bit
// PNG over an 8-bit bitmap, PngNot32 the 48x48 bitmap as nearer than 256).
INSTANTIATE_TEST_SUITE_P(
    Groups, Pick,
    ::testing::Values(
        // Directory entries say depth 0: the depth comes from the image's own header.
        PickCase{"DeepestOf32",
                 {solid(32, 32, 4, Red), solid(32, 32, 24, Green), solid(32, 32, 8, Blue)},
                 Green},
        PickCase{"32BeatsNearerDepth",
                 {solid(48, 48, 32, Red), solid(32, 32, 1, Green), solid(16, 16, 32, Blue)},
                 Green},
        PickCase{"EqualDepthsFirstListed", {solid(32, 32, 8, Red), solid(32, 32, 8, Green)}, Red},
        PickCase{"NearestSize", {solid(16, 16, 8, Red), solid(24, 24, 4, Green)}, Green},
        PickCase{"NearestTieFirstListed48", {solid(48, 48, 4, Red), solid(16, 16, 8, Green)}, Red},
        PickCase{"NearestTieFirstListed16", {solid(16, 16, 4, Red), solid(48, 48, 8, Green)}, Red},
        PickCase{"PngOnly256", {solid(256, 256, 32, Magenta, true)}, Magenta},
        PickCase{"PngNot32", {solid(256, 256, 32, Magenta, true), solid(48, 48, 8, Cyan)}, Cyan},
        PickCase{"Png32", {solid(32, 32, 8, Red), solid(32, 32, 32, Yellow, true)}, Yellow}),
    [](const auto& info) { return std::string(info.param.name); });

// Scaling, one axis at a time: a single marked source pixel (or column) on white shows which
// output pixels it reaches.
struct ScaleCase {
    const char* name;
    int side;                 // source width and height
    int source;               // the marked source column
    std::vector<int> outputs; // the output columns that show it
};

class Scale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, MarkedColumnLandsWhereItShould) {
    const ScaleCase& c = GetParam();
    // A 24-bit white square with one full-height red column, so any output row, here 7, crosses
    // it.
    Image image = solid(c.side, c.side, 24, platform::White);
    for (int y = 0; y < c.side; ++y)
        image.at(c.source, y) = Red;
    const auto icon = load(icoFile({image})).icon(0);
    ASSERT_TRUE(icon);
    // Every case expects a 32x32 result, whatever the source side.
    ASSERT_EQ(icon->width, 32);
    ASSERT_EQ(icon->height, 32);
    for (int x = 0; x < 32; ++x) {
        const bool marked = std::find(c.outputs.begin(), c.outputs.end(), x) != c.outputs.end();
        // Shrinking ANDs the marked colour with white: the mark survives.
        EXPECT_EQ(icon->colourAt(x, 7), marked ? Red : platform::White) << "column " << x;
    }
}

// Enlarging 16 doubles, so 5 reaches 10 and 11; 24 to 32 gives source 1 two outputs but 0 and 23
// one each; shrinking 48 merges columns 0 and 1 into output 0 while 2 alone makes 1; 64 halves (2
// and 3 give 1); 256 takes eight columns per output, so 7 ends output 0 and 8 starts output 1.
INSTANTIATE_TEST_SUITE_P(Axis, Scale,
                         ::testing::Values(ScaleCase{"Enlarge16", 16, 5, {10, 11}},
                                           ScaleCase{"Enlarge24First", 24, 0, {0}},
                                           ScaleCase{"Enlarge24Second", 24, 1, {1, 2}},
                                           ScaleCase{"Enlarge24Last", 24, 23, {31}},
                                           ScaleCase{"Shrink48Pair", 48, 1, {0}},
                                           ScaleCase{"Shrink48Single", 48, 2, {1}},
                                           ScaleCase{"Shrink48Last", 48, 47, {31}},
                                           ScaleCase{"Shrink64", 64, 2, {1}},
                                           ScaleCase{"Shrink256", 256, 8, {1}},
                                           ScaleCase{"Shrink256Early", 256, 7, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Scale, ShrinkingKeepsAPixelOpaqueUnlessAllItsSourcesAreTransparent) {
    Image image = solid(48, 48, 4, Green);
    for (int y = 0; y < 48; ++y) {
        image.mask[size_t(y) * 48 + 1] = 1; // column 1 shares output 0 with column 0
        image.mask[size_t(y) * 48 + 2] = 1; // column 2 is output 1 alone
    }
    // Output 0 mixes opaque column 0 with transparent column 1 and stays opaque; output 1 comes
    // from transparent column 2 alone; output 2 from opaque columns.
    const auto icon = load(icoFile({image})).icon(0);
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->transparentAt(0, 5));
    EXPECT_TRUE(icon->transparentAt(1, 5));
    EXPECT_FALSE(icon->transparentAt(2, 5));
}

TEST(Decode, AlphaBelowHalfIsTransparentAndBlack) {
    Image image = solid(32, 32, 32, Blue);
    image.mask[0] = 1;
    auto bytes = icoFile({image});
    // Pixel (0, 0) is the first of the last stored row; give it alpha 127 and pixel (1, 0) 128.
    const int pixels = 6 + 16 + 40 + 31 * 32 * 4;
    bytes[pixels + 3] = char(127);
    bytes[pixels + 4 + 3] = char(128);
    const auto icon = load(bytes).icon(0);
    ASSERT_TRUE(icon);
    // 127 is below half of 255, so the pixel turns transparent and black; 128 keeps it opaque and
    // blue.
    EXPECT_TRUE(icon->transparentAt(0, 0));
    EXPECT_EQ(icon->colourAt(0, 0), platform::Black);
    EXPECT_FALSE(icon->transparentAt(1, 0));
    EXPECT_EQ(icon->colourAt(1, 0), Blue);
}

TEST(Decode, ThirtyTwoBitsWithoutAlphaTakeTheMask) {
    Image image = solid(32, 32, 32, Blue);
    image.mask[5] = 1;
    auto bytes = icoFile({image});
    const int pixels = 6 + 16 + 40;
    // Every alpha byte from offset 62 on is zeroed; with no alpha anywhere, the AND mask decides
    // transparency instead.
    for (int i = 0; i < 32 * 32; ++i)
        bytes[pixels + 4 * i + 3] = 0;
    const auto icon = load(bytes).icon(0);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->transparentAt(5, 0));
    EXPECT_FALSE(icon->transparentAt(4, 0));
    EXPECT_EQ(icon->colourAt(5, 0), Blue); // the XOR plane stays as stored
}

// A real icon file counts as one icon and is decoded at 32 pixels wide.
TEST(IconFile, CountsOneAndTakesItsLargeImage) {
    const auto file = load(readData(QStringLiteral("idle.ico")));
    EXPECT_EQ(file.kind(), IconFileKind::Ico);
    EXPECT_EQ(file.count(), 1);
    const auto icon = file.icon(0);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 32);
    EXPECT_FALSE(file.icon(1));
}

TEST(NeLibrary, GroupsInTableOrder) {
    const auto file = load(readData(QStringLiteral("nsis-icons.icl")));
    EXPECT_EQ(file.kind(), IconFileKind::Ne);
    ASSERT_EQ(file.count(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto icon = file.icon(i);
        ASSERT_TRUE(icon) << i;
        EXPECT_EQ(icon->width, 32);
        // A non-uniform result shows that each group was decoded as a real picture, not as load's
        // one-colour fallback.
        EXPECT_EQ(uniformColour(icon), -1) << "group " << i << " is a real picture";
    }
    EXPECT_FALSE(file.icon(4));
    // An NE file without icons is readable and counts 0.
    EXPECT_EQ(load(readData(QStringLiteral("coure.fon"))).count(), 0);
}

// Three one-image icon files used as cursor frames; the third is a 16x16 blue whose uniform colour
// survives scaling.
std::vector<QByteArray> colourFrames() {
    return {icoFile({solid(32, 32, 4, Red)}), icoFile({solid(32, 32, 4, Green)}),
            icoFile({solid(16, 16, 4, Blue)})};
}

TEST(AnimatedCursor, StepsFollowTheSequence) {
    // Step k shows frame seq[k]: step 0 is Blue, step 1 Red, steps 2 and 3 Green.
    Cursor cursor{colourFrames(), 8, {2, 0, 1, 1, 0, 2, 2, 0}, true};
    const auto file = load(aniFile(cursor), true);
    EXPECT_EQ(file.kind(), IconFileKind::AnimatedCursor);
    ASSERT_EQ(file.count(), 8);
    const Colour byFrame[] = {Red, Green, Blue};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(uniformColour(file.icon(k)), byFrame[cursor.seq[size_t(k)]]) << "step " << k;
    EXPECT_FALSE(file.icon(8));
}

struct StepCase {
    const char* name;
    Cursor cursor;
    int steps;
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, CountIsTheDrawableSteps) {
    const auto file = load(aniFile(GetParam().cursor), true);
    EXPECT_EQ(file.count(), GetParam().steps);
    for (int k = 0; k < GetParam().steps; ++k)
        EXPECT_TRUE(file.icon(k)) << k;
    EXPECT_FALSE(file.icon(GetParam().steps));
}

// The header's step count is cut to what can be drawn: without a sequence, to the frame count
// (1000000 claimed over 3 frames gives 3); with one, to its length (9 claimed, 5 entries gives 5),
// and frames may repeat (6 steps over 3 frames); a step naming a missing frame ends the count
// there (frame 7 at step 2 gives 2).
INSTANTIATE_TEST_SUITE_P(
    Cursors, Steps,
    ::testing::Values(
        StepCase{"FramesInOrder", {colourFrames(), 3}, 3},
        StepCase{"HeaderClaimsMoreThanFrames", {colourFrames(), 1000000}, 3},
        StepCase{"HeaderClaimsFewer", {colourFrames(), 2}, 2},
        StepCase{"SequenceShorterThanClaimed", {colourFrames(), 9, {0, 1, 2, 0, 1}, true}, 5},
        StepCase{"SequenceLongerThanFrames", {colourFrames(), 6, {0, 1, 2, 2, 1, 0}, true}, 6},
        StepCase{"SequenceNamesMissingFrame", {colourFrames(), 4, {0, 1, 7, 0}, true}, 2},
        StepCase{"NoSteps", {colourFrames(), 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatedCursor, RealCursorsCountTheirSteps) {
    EXPECT_EQ(load(readData(QStringLiteral("horse3.ani")), true).count(), 4);
    const auto hourglass = load(readData(QStringLiteral("hourglass.ani")), true);
    ASSERT_EQ(hourglass.count(), 20);
    // Frames 0 and 5 must differ, so the steps are not one frame repeated.
    EXPECT_NE(hourglass.icon(0)->colour, hourglass.icon(5)->colour);
}

TEST(AnimatedCursor, TheNameDecidesNotTheContent) {
    QTemporaryDir dir;
    const QByteArray ani = readData(QStringLiteral("horse3.ani"));
    const QByteArray ico = icoFile({solid(32, 32, 4, Red)});
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    QString error;
    // The extension picks the kind, whatever its case: animated-cursor bytes are read only under
    // an .ani name, so .cur on them is refused, and so is .ani on icon bytes.
    EXPECT_EQ(IconResourceFile::open(write("upper.ANI", ani), &error)->count(), 4);
    EXPECT_FALSE(IconResourceFile::open(write("cursor.cur", ani), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(IconResourceFile::open(write("icon.ani", ico), &error));
    EXPECT_EQ(IconResourceFile::open(write("icon.ico", ico), &error)->count(), 1);
}

TEST(Open, RefusesWhatIsNotARegularFileWithoutWaiting) {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe.dll")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // A FIFO with no writer and /dev/zero would make a reader wait forever, so open must refuse
    // them without waiting, just like a folder and a missing path; every refusal fills error.
    for (const QString& path : {QFile::decodeName(fifo), QStringLiteral("/dev/zero"), dir.path(),
                                dir.filePath(QStringLiteral("missing.exe"))}) {
        QString error;
        EXPECT_FALSE(IconResourceFile::open(path, &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty()) << path.toStdString();
    }
}

TEST(Open, RefusesFilesOfNoKnownKind) {
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("plain text, not an icon"), QByteArray(100, '\0')}) {
        QString error;
        EXPECT_FALSE(IconResourceFile::fromBytes(bytes, false, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // A DOS program without a Windows header holds no icons, but is readable.
    QByteArray dos(256, '\0');
    dos[0] = 'M';
    dos[1] = 'Z';
    EXPECT_EQ(load(dos).count(), 0);
}

TEST(DrawIconEx, MaskAndThenColourAsTheFlagsSay) {
    IconPlanes icon;
    icon.width = 3;
    icon.height = 1;
    icon.colour = {Red, platform::Black, platform::White}; // opaque, transparent, inverted
    icon.mask = {0, 1, 1};
    const Colour under = 0x123456;
    // DI_NORMAL applies the mask and then the colour over what is beneath: mask 0 paints red, mask
    // 1 with black leaves 0x123456, and mask 1 with white inverts it to 0xEDCBA9; DI_MASK paints
    // only the mask, as black or white, and DI_IMAGE only the colour plane, as stored.
    struct Case {
        unsigned flags;
        std::vector<Colour> expected;
    } cases[] = {{platform::DI_NORMAL, {Red, under, 0xFFFFFF ^ under}},
                 {platform::DI_MASK, {platform::Black, platform::White, platform::White}},
                 {platform::DI_IMAGE, {Red, platform::Black, platform::White}}};
    for (const Case& c : cases) {
        // A fresh 5x3 surface filled with under for each case; the icon goes at (1,1), and the
        // pixels left of it and above it must stay unchanged.
        platform::Surface surface(5, 3, under);
        ASSERT_TRUE(platform::DrawIconEx(surface, 1, 1, icon, c.flags));
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(surface.GetPixel(1 + x, 1), c.expected[size_t(x)]) << c.flags << " " << x;
        EXPECT_EQ(surface.GetPixel(0, 1), under);
        EXPECT_EQ(surface.GetPixel(1, 0), under);
    }
    platform::Surface surface(4, 4);
    // An empty IconPlanes draws nothing and reports false.
    EXPECT_FALSE(platform::DrawIconEx(surface, 0, 0, IconPlanes{}));
}

} // namespace
