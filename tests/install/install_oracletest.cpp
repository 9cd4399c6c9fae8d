// `cmake --install` of the build tree into a fresh prefix: every program, desktop entry, icon,
// data file and the man page lands there, the desktop's own validator accepts the entries, and
// the installed programs run and find their data under share/vantorel. `cpack -G DEB` makes a
// package that dpkg-deb lists with the same tree and real dependencies.

#include "editor/languages/language_file.h"
#include "platform/shell.h"
#include "support/run_program.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The six programs that each get a desktop entry and a full icon set; the command-line tool is
// added only in Programs, because the entry and icon checks and the package's icon list loop over
// this list alone.
const QStringList WindowPrograms{"lumisk", "rampel", "glyphor", "chromik", "seekra", "charvo"};
const QStringList Programs = WindowPrograms + QStringList{"lumisk-cli"};
// Every window program needs a square hicolor PNG at each of these sizes; the Debian check looks
// for the 48-pixel one only.
const int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Each must be installed non-empty under share/vantorel, must be absent from bin, and must be
// listed in the package under usr/share/vantorel.
const QStringList DataFiles{"english.leg", "chineseGB.leg", "chineseBIG.leg", "Shell32.dll"};

// A status of -1 marks a program that did not finish, and err then names it, so every assertion
// that prints err explains a timeout too.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The default timeout is 120000 ms, two minutes; only the cpack run asks for longer.
Outcome run(const QString& program, const QStringList& arguments, int timeoutMs = 120000) {
    const testsupport::Ran ran = testsupport::runProgram(program, arguments, timeoutMs);
    if (ran.status == -1) return {-1, {}, program + QStringLiteral(" did not finish")};
    return {ran.status, QString::fromUtf8(ran.out), QString::fromUtf8(ran.err)};
}

// The entries of a desktop file's main group.
QHash<QString, QString> desktopEntry(const QString& path) {
    // Every key=value line is taken whatever group it sits in, and a later duplicate key replaces
    // the earlier one; an unreadable file gives an empty hash.
    QHash<QString, QString> entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return entry;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const qsizetype eq = line.indexOf(u'=');
        // Lines without '=' or starting with it, such as "[Desktop Entry]", give eq of -1 or 0 and
        // are skipped.
        if (eq > 0) entry.insert(line.left(eq), line.mid(eq + 1));
    }
    return entry;
}

// The install tree is made once and shared by the checks below.
class InstallTree : public ::testing::Test {
protected:
    // The install runs once for the whole suite; its status is kept rather than asserted, so each
    // test reports it through SetUp.
    static void SetUpTestSuite() {
        prefix_ = new QTemporaryDir;
        ASSERT_TRUE(prefix_->isValid());
        install_ = new Outcome(run(QStringLiteral(VANTOREL_CMAKE),
                                   {"--install", VANTOREL_BUILD_DIR, "--prefix", prefix_->path()}));
    }
    // Deleting the temporary directory removes the whole installed tree with it.
    static void TearDownTestSuite() {
        delete install_;
        delete prefix_;
    }
    // Every test stops at once on a failed install and prints cmake's error output.
    void SetUp() override { ASSERT_EQ(install_->status, 0) << install_->err.toStdString(); }
    // Joins without cleaning: at("bin/lumisk") gives "<prefix>/bin/lumisk".
    static QString at(const QString& relative) { return prefix_->path() + u'/' + relative; }

    static QTemporaryDir* prefix_;
    static Outcome* install_;
};

QTemporaryDir* InstallTree::prefix_ = nullptr;
Outcome* InstallTree::install_ = nullptr;

TEST_F(InstallTree, HoldsEveryProgramDataFileAndManPage) {
    for (const QString& program : Programs) {
        const QFileInfo info(at("bin/" + program));
        EXPECT_TRUE(info.isFile() && info.isExecutable()) << program.toStdString();
    }
    for (const QString& name : DataFiles) {
        EXPECT_GT(QFileInfo(at("share/vantorel/" + name)).size(), 0) << name.toStdString();
        // Nothing of the data lies beside the programs: the installed programs must look in
        // share/vantorel.
        EXPECT_FALSE(QFileInfo::exists(at("bin/" + name))) << name.toStdString();
    }
    const QDir textures(at("share/vantorel/glyphor-textures"));
    // At least one regular file must be present; subfolders do not count.
    EXPECT_GE(textures.entryList(QDir::Files).size(), 1);

    QFile man(at("share/man/man1/lumisk-cli.1"));
    ASSERT_TRUE(man.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(man.readAll());
    // The trailing space makes "1" the whole section field, so a section such as "1x" fails.
    EXPECT_TRUE(page.startsWith(".TH LUMISK-CLI 1 ")) << page.left(40).toStdString();
    // Every command the program's help names is described.
    const Outcome help = run(at("bin/lumisk-cli"), {"--help"});
    ASSERT_EQ(help.status, 0) << help.err.toStdString();
    const qsizetype commands = help.out.indexOf("Commands:");
    ASSERT_GE(commands, 0);
    int named = 0;
    // mid(commands) starts at the heading and mid(1) drops the heading's own line; a line "
    // convert IN OUT" trims to "convert IN OUT", whose first word "convert" is the command.
    for (const QString& line : help.out.mid(commands).split(u'\n').mid(1)) {
        const QString command = line.trimmed().section(u' ', 0, 0);
        // Only lines indented by two spaces count, so blank lines and later unindented headings
        // are skipped.
        if (!line.startsWith("  ") || command.isEmpty()) continue;
        ++named;
        // Three man-page forms are accepted: ".B lumisk-cli convert", ".BI convert ...", or ".B
        // convert" alone on its line.
        EXPECT_TRUE(page.contains(".B lumisk-cli " + command) || page.contains(".BI " + command) ||
                    page.contains(".B " + command + "\n"))
            << command.toStdString();
    }
    // Demanding five commands keeps a changed help layout that matches nothing from passing with
    // no checks run.
    EXPECT_GE(named, 5);
}

TEST_F(InstallTree, DesktopEntriesNameInstalledProgramsAndIcons) {
    // Without the validator on PATH, validation is skipped but the Exec and icon checks still run.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    for (const QString& program : WindowPrograms) {
        const QString path = at("share/applications/" + program + ".desktop");
        ASSERT_TRUE(QFileInfo::exists(path)) << program.toStdString();
        if (!validator.isEmpty()) {
            const Outcome check = run(validator, {path});
            EXPECT_EQ(check.status, 0) << check.out.toStdString() << check.err.toStdString();
            // Any output fails, so warnings and hints count as well as the errors that would
            // change the status.
            EXPECT_EQ(check.out + check.err, QString()) << program.toStdString();
        }
        const auto entry = desktopEntry(path);
        // Only the first word is kept, which drops field codes such as %f; it must name a program
        // in the installed bin.
        const QString exec = entry.value("Exec").section(u' ', 0, 0);
        EXPECT_TRUE(QFileInfo(at("bin/" + exec)).isExecutable()) << exec.toStdString();
        const QString icon = entry.value("Icon");
        for (const int size : IconSizes) {
            // %1 fills both places: size 48 with icon "lumisk" gives
            // share/icons/hicolor/48x48/apps/lumisk.png.
            const QString png =
                at(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + icon + ".png");
            const QImage image(png);
            ASSERT_FALSE(image.isNull()) << png.toStdString();
            EXPECT_EQ(image.size(), QSize(size, size)) << png.toStdString();
            EXPECT_TRUE(image.hasAlphaChannel());
            // Drawn, not blank: the middle third holds opaque pixels.
            int opaque = 0;
            // For 16 pixels this scans rows and columns 5 to 9, 25 pixels; for 256 it scans 85 to
            // 169.
            for (int y = size / 3; y < 2 * size / 3; ++y)
                for (int x = size / 3; x < 2 * size / 3; ++x)
                    opaque += qAlpha(image.pixel(x, y)) == 255;
            EXPECT_GT(opaque, 0) << png.toStdString();
        }
    }
    const auto editor = desktopEntry(at("share/applications/lumisk.desktop"));
    // The editor's entry must take exactly one file argument through %f.
    EXPECT_EQ(editor.value("Exec"), "lumisk %f");
    // SkipEmptyParts drops the empty piece after the usual trailing ';'.
    const QStringList types = editor.value("MimeType").split(u';', Qt::SkipEmptyParts);
    EXPECT_TRUE(types.contains("image/vnd.microsoft.icon"));
    EXPECT_TRUE(types.contains("image/x-icon"));
}

TEST_F(InstallTree, InstalledProgramsRunAndFindTheirData) {
    // The installed file engine turns the installed 32-pixel menu icon into an icon file that
    // icotool reads back.
    QTemporaryDir work;
    const QString ico = work.filePath("lumisk.ico");
    const Outcome convert = run(at("bin/lumisk-cli"),
                                {"convert", at("share/icons/hicolor/32x32/apps/lumisk.png"), ico});
    ASSERT_EQ(convert.status, 0) << convert.err.toStdString();
    const QString icotool = QStandardPaths::findExecutable("icotool");
    if (!icotool.isEmpty()) {
        const Outcome list = run(icotool, {"-l", ico});
        EXPECT_EQ(list.status, 0);
        // icotool -l prints one line per image; the 32-pixel PNG must come back as a 32 x 32
        // image.
        EXPECT_TRUE(list.out.contains("--width=32 --height=32")) << list.out.toStdString();
    }

    // Seen from the installed bin/, the lookup finds the data in share/vantorel, and it is
    // what the programs expect: menu captions, an icon library with icons, textures.
    platform::ScopedApplicationFolder installed(at("bin"));
    // Cleaned so that it compares as a plain string with what the lookup returns.
    const QString share = QDir::cleanPath(at("share/vantorel"));
    EXPECT_EQ(platform::suiteDataFolder(), share);
    for (const QString& name : {QString("english.leg"), QString("chineseGB.leg")}) {
        EXPECT_EQ(platform::suiteDataFile(name), share + u'/' + name);
        EXPECT_TRUE(lumisk::ReadLanguageFile(platform::suiteDataFile(name)).captions)
            << name.toStdString();
    }
    // The count runs on the installed Shell32.dll found through the lookup; toInt gives 0 on
    // output that is not a number, so such output fails too.
    const Outcome count =
        run(at("bin/lumisk-cli"), {"extract", "--count", platform::suiteDataFile("Shell32.dll")});
    EXPECT_EQ(count.status, 0) << count.err.toStdString();
    EXPECT_GT(count.out.trimmed().toInt(), 0) << count.out.toStdString();
    EXPECT_TRUE(QFileInfo(platform::suiteDataFile("glyphor-textures")).isDir());
}

// Not a fixture: the package is built straight from the build tree and does not need the installed
// prefix.
TEST(DebianPackage, ListsTheInstallTreeWithItsDependencies) {
    const QString dpkgDeb = QStandardPaths::findExecutable("dpkg-deb");
    if (dpkgDeb.isEmpty() || !QFileInfo(QStringLiteral(VANTOREL_CPACK)).isExecutable())
        GTEST_SKIP() << "cpack or dpkg-deb is not installed";
    QTemporaryDir out;
    // Packaging gets 600000 ms, ten minutes.
    const Outcome pack =
        run(QStringLiteral(VANTOREL_CPACK),
            {"--config", VANTOREL_BUILD_DIR "/CPackConfig.cmake", "-G", "DEB", "-B", out.path()},
            600000);
    ASSERT_EQ(pack.status, 0) << pack.out.toStdString() << pack.err.toStdString();
    const QStringList debs = QDir(out.path()).entryList({"*.deb"}, QDir::Files);
    // The output folder is fresh, so exactly one .deb must appear.
    ASSERT_EQ(debs.size(), 1);
    const QString deb = out.filePath(debs.first());

    const Outcome contents = run(dpkgDeb, {"-c", deb});
    ASSERT_EQ(contents.status, 0) << contents.err.toStdString();
    QStringList expected;
    for (const QString& program : Programs)
        expected << "./usr/bin/" + program;
    for (const QString& program : WindowPrograms)
        expected << "./usr/share/applications/" + program + ".desktop"
                 << "./usr/share/icons/hicolor/48x48/apps/" + program + ".png";
    for (const QString& name : DataFiles)
        expected << "./usr/share/vantorel/" + name;
    expected << "./usr/share/man/man1/lumisk-cli.1"
             << "./usr/lib/vantorel/lumisk-cli-count.so"
             << "./usr/lib/vantorel/lumisk-cli-commands.so";
    // The trailing newline forces a whole-path match: "./usr/bin/lumisk\n" does not match inside
    // "./usr/bin/lumisk-cli\n".
    for (const QString& path : expected)
        EXPECT_TRUE(contents.out.contains(path + u'\n')) << path.toStdString();

    // dpkg-deb -f prints the Depends field; each name below is checked as a substring, so version
    // constraints beside it do not matter.
    const Outcome depends = run(dpkgDeb, {"-f", deb, "Depends"});
    ASSERT_EQ(depends.status, 0);
    for (const char* package :
         {"libc6", "libpng16-16", "libqt6core6", "libqt6gui6", "libqt6widgets6", "qt6-qpa-plugins"})
        EXPECT_TRUE(depends.out.contains(QLatin1String(package)))
            << package << " missing from: " << depends.out.toStdString();
}

} // namespace
