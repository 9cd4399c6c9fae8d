// The converter's rules: the proposed name, the drive list, the file patterns, loading and
// saving pictures.

#include "editor/wmf2bmp/wmf2bmp_engine.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumisk::wmf2bmp;

namespace {

const QString DataDir = QStringLiteral(VANTOREL_TEST_DATA "/metafiles/");

// Only the all-upper .WMF and the all-lower .wmf change, each into the bitmap spelling of the same
// case; mixed case and other extensions stay. a.wmf.WMF becomes a.bmp.BMP, so both spellings are
// replaced wherever they occur in the name, not just at its end.
TEST(ProposedName, ReplacesOnlyTheExactSpellings) {
    const std::pair<const char*, const char*> cases[] = {
        {"PLAN.WMF", "PLAN.BMP"},       {"plan.wmf", "plan.bmp"},   {"plan.Wmf", "plan.Wmf"},
        {"drawing.emf", "drawing.emf"}, {"a.wmf.WMF", "a.bmp.BMP"}, {"photo.bmp", "photo.bmp"},
    };
    for (const auto& [name, proposed] : cases)
        EXPECT_EQ(ProposedName(QString::fromUtf8(name)), QString::fromUtf8(proposed)) << name;
    // The proposed name is joined to the given folder with a slash.
    EXPECT_EQ(ProposedPath(QStringLiteral("/opt/lumisk"), QStringLiteral("PLAN.WMF")),
              QStringLiteral("/opt/lumisk/PLAN.BMP"));
}

// Root comes first and only once, though it is also in the list; the rest keep their order. Pseudo
// filesystems (proc, sysfs, cgroup2, devtmpfs) and the tmpfs mounts under /dev and /run drop out,
// as does the not-ready cdrom, while /tmp and /runner stay although they are tmpfs, so /runner is
// not taken as lying under /run.
TEST(DriveList, RootThenReadyVolumesWithoutTheKernelsOwn) {
    const QList<Volume> volumes = {
        {QStringLiteral("/"), QStringLiteral("ext4"), true},
        {QStringLiteral("/proc"), QStringLiteral("proc"), true},
        {QStringLiteral("/sys"), QStringLiteral("sysfs"), true},
        {QStringLiteral("/sys/fs/cgroup"), QStringLiteral("cgroup2"), true},
        {QStringLiteral("/dev"), QStringLiteral("devtmpfs"), true},
        {QStringLiteral("/dev/shm"), QStringLiteral("tmpfs"), true},
        {QStringLiteral("/run"), QStringLiteral("tmpfs"), true},
        {QStringLiteral("/run/user/1000"), QStringLiteral("tmpfs"), true},
        {QStringLiteral("/tmp"), QStringLiteral("tmpfs"), true},
        {QStringLiteral("/media/usb"), QStringLiteral("vfat"), true},
        {QStringLiteral("/media/cdrom"), QStringLiteral("iso9660"), false},
        {QStringLiteral("/home"), QStringLiteral("ext4"), true},
        {QStringLiteral("/runner"), QStringLiteral("tmpfs"), true},
    };
    EXPECT_EQ(
        DriveList(volumes),
        (QStringList{QStringLiteral("/"), QStringLiteral("/tmp"), QStringLiteral("/media/usb"),
                     QStringLiteral("/home"), QStringLiteral("/runner")}));
    // Root is listed even with no volumes at all, and on the machine running the test.
    EXPECT_EQ(DriveList({}).value(0), QStringLiteral("/"));
    EXPECT_EQ(DriveList(MountedVolumes()).value(0), QStringLiteral("/"));
}

// Every entry is an empty file except sub.wmf, a folder named like a metafile; wmf has no
// extension at all.
class Folder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"PLAN.WMF", "plan.Wmf", "b.bmp", "C.BMP", "d.emf", ".hidden.wmf",
                                 "notes.txt", "wmf"}) {
            QFile file(dir.filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.wmf")));
    }
    QTemporaryDir dir;
};

TEST_F(Folder, PatternsMatchIgnoringCaseHiddenFilesIncluded) {
    // b.bmp sorts before C.BMP and PLAN.WMF, so the list is not in code-point order; the sub.wmf
    // folder is left out although its name matches.
    EXPECT_EQ(MatchingFiles(dir.path(), StartPattern),
              (QStringList{QStringLiteral(".hidden.wmf"), QStringLiteral("b.bmp"),
                           QStringLiteral("C.BMP"), QStringLiteral("PLAN.WMF"),
                           QStringLiteral("plan.Wmf")}));
    EXPECT_EQ(MatchingFiles(dir.path(), WmfPattern),
              (QStringList{QStringLiteral(".hidden.wmf"), QStringLiteral("PLAN.WMF"),
                           QStringLiteral("plan.Wmf")}));
    EXPECT_EQ(MatchingFiles(dir.path(), BmpPattern),
              (QStringList{QStringLiteral("b.bmp"), QStringLiteral("C.BMP")}));
    EXPECT_TRUE(MatchingFiles(dir.path(), AllPattern).contains(QStringLiteral("d.emf")));
    // Six of the eight files: notes.txt and the extensionless wmf are left out, so the all pattern
    // covers picture extensions rather than every name.
    EXPECT_EQ(MatchingFiles(dir.path(), AllPattern).size(), 6);
}

// wmf_shapes.wmf plays at 380 by 230 and emf_all.emf at 580 by 400, their natural sizes.
TEST(Pictures, MetafilesAndBitmapsLoadAndSaveAsBitmaps) {
    const QImage wmf = LoadPicture(DataDir + QStringLiteral("wmf_shapes.wmf"));
    EXPECT_EQ(wmf.size(), QSize(380, 230));
    EXPECT_EQ(wmf.pixel(50, 40), qRgb(255, 200, 0)); // the filled rectangle
    EXPECT_EQ(LoadPicture(DataDir + QStringLiteral("emf_all.emf")).size(), QSize(580, 400));

    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("out.bmp"));
    ASSERT_TRUE(SaveBitmap(wmf, bmp));
    QImageReader reader(bmp);
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    const QImage back = reader.read();
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
              wmf.convertToFormat(QImage::Format_RGB32));
    // LoadPicture also accepts a bitmap, giving back what was saved.
    EXPECT_EQ(LoadPicture(bmp).convertToFormat(QImage::Format_RGB32),
              wmf.convertToFormat(QImage::Format_RGB32));

    QFile text(dir.filePath(QStringLiteral("broken.wmf")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a metafile");
    text.close();
    // Content that cannot be loaded gives a null image rather than an error.
    EXPECT_TRUE(LoadPicture(text.fileName()).isNull());
    // A null image is refused before any file is created.
    EXPECT_FALSE(SaveBitmap(QImage(), dir.filePath(QStringLiteral("empty.bmp"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.bmp"))));
}

} // namespace
