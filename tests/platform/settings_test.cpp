/*
 * Checks the settings storage: per-application values in files named after each application, and a
 * registry emulation with keys, values and two roots kept in registry.ini, both in a subfolder of
 * the configuration folder. Each test first creates a TemporaryConfigHome so its files land in a
 * fresh folder. The folder is looked up on every call, so a nested home takes effect at once and
 * leaving it brings the outer one back. The last tests make storage unwritable (a regular file in
 * the folder's place, a file size limit, folders where files should be). They check that the calls
 * shown report failure and that reads never return values that were not written.
 */
#include "platform/settings.h"
#include "support/file_size_limit.h"
#include "support/scoped_env.h"
#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using platform::AppSettings;
using platform::Registry;
using Root = platform::Registry::Root;

namespace {

// Values the programs store: paths with both slashes, '=' and ';', Chinese, blanks at the ends.
const QString awkwardValues[] = {
    QStringLiteral("C:\\Program Files\\Vantorel\\lumisk.exe %1"),
    QStringLiteral("/home/user/图标/新建 图标.ico"),
    QStringLiteral("a=b;c,d \"quoted\" #hash [group]"),
    QStringLiteral("  leading and trailing  "),
    QStringLiteral("%1 %% %key %default"),
    QStringLiteral("line\nbreak"),
    QString(),
};

} // namespace

// Values are written under the first home, hidden while the second home is active, and visible
// again once it goes out of scope.
TEST(Settings, LiveInTheConfigFolderReadAtEveryCall) {
    testsupport::TemporaryConfigHome first;
    EXPECT_EQ(platform::settingsFolder(), first.path() + "/Vantorel");
    ASSERT_TRUE(AppSettings::save("Tintora", "Slots", "0Color", "255"));
    ASSERT_TRUE(
        Registry::createKey(Root::CurrentUser, "Software\\Quellan\\Pixmoor\\Recent Folder"));
    EXPECT_TRUE(QFileInfo(first.path() + "/Vantorel/Tintora.ini").isFile());
    EXPECT_TRUE(QFileInfo(first.path() + "/Vantorel/registry.ini").isFile());
    {
        testsupport::TemporaryConfigHome second;
        EXPECT_EQ(platform::settingsFolder(), second.path() + "/Vantorel");
        EXPECT_EQ(AppSettings::get("Tintora", "Slots", "0Color", "none"), "none");
        EXPECT_FALSE(Registry::keyExists(Root::CurrentUser, "Software\\Quellan"));
    }
    EXPECT_EQ(AppSettings::get("Tintora", "Slots", "0Color"), "255");
    EXPECT_TRUE(Registry::keyExists(Root::CurrentUser, "Software\\Quellan"));
}

TEST(Settings, WithoutXdgConfigHomeTheyLiveUnderHome) {
    QTemporaryDir home;
    QString folder;
    bool saved = false;
    {
        // Both variables change only inside this block, so the folder and the save result are
        // captured here and checked afterwards.
        testsupport::ScopedEnv homeVariable("HOME", home.path().toLocal8Bit());
        testsupport::ScopedEnv xdg("XDG_CONFIG_HOME");
        // Removing the variable forces the lookup to fall back to HOME/.config.
        qunsetenv("XDG_CONFIG_HOME");
        folder = platform::settingsFolder();
        saved = AppSettings::save("seekra", "Options", "Count", "5");
    }
    EXPECT_EQ(folder, home.path() + "/.config/Vantorel");
    EXPECT_TRUE(saved);
    EXPECT_TRUE(QFileInfo(home.path() + "/.config/Vantorel/seekra.ini").isFile());
}

TEST(AppSettings, KeepsValuesBySectionAndKey) {
    testsupport::TemporaryConfigHome home;
    // A missing key gives the default, or an empty QString when no default is passed.
    EXPECT_EQ(AppSettings::get("seekra", "Options", "Pattern"), QString());
    EXPECT_EQ(AppSettings::get("seekra", "Options", "Pattern", "*.exe"), "*.exe");
    ASSERT_TRUE(AppSettings::save("seekra", "Options", "Pattern", "*.dll"));
    // The same key in another section, and the same section in another application, are separate
    // values.
    ASSERT_TRUE(AppSettings::save("seekra", "Bitmapview", "Pattern", "other"));
    ASSERT_TRUE(AppSettings::save("charvo", "Options", "Pattern", "third"));
    EXPECT_EQ(AppSettings::get("seekra", "Options", "Pattern", "*.exe"), "*.dll");
    EXPECT_EQ(AppSettings::get("seekra", "Bitmapview", "Pattern"), "other");
    EXPECT_EQ(AppSettings::get("charvo", "Options", "Pattern"), "third");

    // An empty stored value is a value, not a missing one.
    ASSERT_TRUE(AppSettings::save("seekra", "Options", "Empty", QString()));
    // Returns the stored empty value, not the default.
    EXPECT_EQ(AppSettings::get("seekra", "Options", "Empty", "default"), QString());

    ASSERT_TRUE(AppSettings::remove("seekra", "Options", "Pattern"));
    EXPECT_EQ(AppSettings::get("seekra", "Options", "Pattern", "gone"), "gone");
    EXPECT_EQ(AppSettings::get("seekra", "Bitmapview", "Pattern"), "other");
    // Removing with no key drops the whole section and leaves other applications untouched.
    ASSERT_TRUE(AppSettings::remove("seekra", "Bitmapview"));
    EXPECT_EQ(AppSettings::get("seekra", "Bitmapview", "Pattern", "gone"), "gone");
    EXPECT_EQ(AppSettings::get("charvo", "Options", "Pattern"), "third");
}

// Applications whose names could pick the registry stand-in's file, or each other's, keep to
// files of their own.
TEST(AppSettings, NamesThatCouldClashKeepApart) {
    testsupport::TemporaryConfigHome home;
    // The registry value is written first so the later saves and removal can show that it
    // survives.
    ASSERT_TRUE(Registry::createKey(Root::CurrentUser, "Software\\Quellan"));
    ASSERT_TRUE(Registry::writeString(Root::CurrentUser, "Software\\Quellan", "Folder", "/home"));
    // The names include the registry file's own name, an empty name, dot and dot-dot. These could
    // map onto the registry file, the folder or its parent, yet each must read back only its own
    // value.
    const QString names[] = {"registry", "_registry", "__registry", "", "_", ".", "..", "_."};
    for (const QString& name : names)
        ASSERT_TRUE(AppSettings::save(name, "Folder", "Folder", "app " + name));
    for (const QString& name : names)
        EXPECT_EQ(AppSettings::get(name, "Folder", "Folder"), "app " + name) << name.toStdString();
    // Sharing the registry's file, this would take its whole current-user root with it.
    ASSERT_TRUE(AppSettings::remove("registry", "HKEY_CURRENT_USER"));
    // Only the registry value written above remains, with its name unchanged.
    EXPECT_EQ(Registry::readString(Root::CurrentUser, "Software\\Quellan", "Folder"), "/home");
    EXPECT_EQ(Registry::valueNames(Root::CurrentUser, "Software\\Quellan"), QStringList{"Folder"});
}

TEST(AppSettings, AwkwardTextsRoundTrip) {
    testsupport::TemporaryConfigHome home;
    const QString names[] = {QStringLiteral("Slots"), QStringLiteral("a/b\\c=d"),
                             QStringLiteral("颜色 槽"), QStringLiteral("General")};
    int n = 0;
    for (const QString& section : names) {
        // The values include the null QString and a line break.
        for (const QString& value : awkwardValues) {
            // The section name, a running counter from 0 to 27, and the characters '/', '\' and
            // '=' make every key distinct and put separators in keys as well as in section names.
            const QString key = section + QString::number(n++) + "/\\=Color";
            ASSERT_TRUE(AppSettings::save("Tintora", section, key, value));
            EXPECT_EQ(AppSettings::get("Tintora", section, key, "missing"), value)
                << section.toStdString() << " / " << key.toStdString();
        }
    }
    // Application names are file names; a slash must not leave the settings folder.
    ASSERT_TRUE(AppSettings::save("../escape", "S", "K", "v"));
    // The name with "../" still reads back its value.
    EXPECT_EQ(AppSettings::get("../escape", "S", "K"), "v");
    // Nothing was written into the home folder itself.
    EXPECT_FALSE(QFile::exists(home.path() + "/escape.ini"));
    // Hidden files are listed too, so exactly two files, one for each application written in this
    // test, must sit in the settings folder.
    EXPECT_EQ(QDir(home.path() + "/Vantorel").entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(Registry, KeysAreCreatedAlongTheirPath) {
    testsupport::TemporaryConfigHome home;
    EXPECT_FALSE(Registry::keyExists(Root::ClassesRoot, "icofile\\Shell\\Open\\Command"));
    // A value can be written only into an existing key.
    EXPECT_FALSE(Registry::writeString(Root::ClassesRoot, "icofile", "", "Windows Icon"))
        << "a value needs its key";
    ASSERT_TRUE(Registry::createKey(Root::ClassesRoot, "icofile\\Shell\\Open\\Command"));
    // Every step of the path exists, lookups ignore case, and leading or trailing backslashes are
    // ignored.
    for (const char* key : {"icofile", "icofile\\Shell", "icofile\\Shell\\Open",
                            "ICOFILE\\shell\\open\\command", "\\icofile\\Shell\\"})
        EXPECT_TRUE(Registry::keyExists(Root::ClassesRoot, key)) << key;
    EXPECT_FALSE(Registry::keyExists(Root::CurrentUser, "icofile")) << "roots are separate";
    // A name that matches only a prefix of a key does not count.
    EXPECT_FALSE(Registry::keyExists(Root::ClassesRoot, "icofile\\Shel"));
    EXPECT_TRUE(Registry::createKey(Root::ClassesRoot, "icofile")) << "creating twice is fine";
    // A newly created key holds no values.
    EXPECT_TRUE(Registry::valueNames(Root::ClassesRoot, "icofile").isEmpty());
}

TEST(Registry, StringValuesRoundTrip) {
    testsupport::TemporaryConfigHome home;
    const QString key = QStringLiteral("Software\\Quellan\\Pixmoor\\Recent Files");
    ASSERT_TRUE(Registry::createKey(Root::CurrentUser, key));
    // readString returns std::nullopt for a missing value, which is distinct from an empty string.
    EXPECT_EQ(Registry::readString(Root::CurrentUser, key, "1."), std::nullopt);

    int n = 1;
    for (const QString& value : awkwardValues) {
        // The seven values get the names "1." to "7.".
        const QString name = QString::number(n++) + ".";
        ASSERT_TRUE(Registry::writeString(Root::CurrentUser, key, name, value));
        EXPECT_EQ(Registry::readString(Root::CurrentUser, key, name), value) << name.toStdString();
    }
    // The default value (empty name) and names with separators stay apart.
    ASSERT_TRUE(Registry::writeString(Root::CurrentUser, key, "", "default"));
    ASSERT_TRUE(Registry::writeString(Root::CurrentUser, key, "a/b", "slash"));
    ASSERT_TRUE(Registry::writeString(Root::CurrentUser, key, "a\\b", "backslash"));
    EXPECT_EQ(Registry::readString(Root::CurrentUser, key, ""), "default");
    EXPECT_EQ(Registry::readString(Root::CurrentUser, key, "a/b"), "slash");
    EXPECT_EQ(Registry::readString(Root::CurrentUser, key, "a\\b"), "backslash");
    // Key path lookup ignores case.
    EXPECT_EQ(Registry::readString(Root::CurrentUser, key.toUpper(), "a/b"), "slash");

    QStringList names = Registry::valueNames(Root::CurrentUser, key);
    names.sort();
    // The default value's empty name is listed as "" and sorts first.
    EXPECT_EQ(names, (QStringList{"", "1.", "2.", "3.", "4.", "5.", "6.", "7.", "a/b", "a\\b"}));

    ASSERT_TRUE(Registry::deleteValue(Root::CurrentUser, key, "2."));
    EXPECT_EQ(Registry::readString(Root::CurrentUser, key, "2."), std::nullopt);
    // Deleting a value that is not there reports false.
    EXPECT_FALSE(Registry::deleteValue(Root::CurrentUser, key, "2.")) << "already gone";
    EXPECT_TRUE(Registry::readString(Root::CurrentUser, key, "3.").has_value());
    EXPECT_TRUE(Registry::keyExists(Root::CurrentUser, key)) << "an emptied key stays";
}

TEST(Registry, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
    testsupport::TemporaryConfigHome home;
    const QString key = QStringLiteral("Software\\Quellan\\Pixmoor\\Recent Folder");
    ASSERT_TRUE(Registry::createKey(Root::CurrentUser, key));
    // The upper-case path matches the existing key, so only Sub is new.
    ASSERT_TRUE(Registry::createKey(Root::CurrentUser, key.toUpper() + "\\Sub"));
    ASSERT_TRUE(Registry::writeString(Root::CurrentUser, key, "Folder", "/home/a"));
    // Writing through a differently cased key and name updates the existing value instead of
    // adding a new one.
    ASSERT_TRUE(Registry::writeString(Root::CurrentUser, key.toLower(), "FOLDER", "/home/b"));
    EXPECT_EQ(Registry::readString(Root::CurrentUser, key, "folder"), "/home/b");
    // The value name keeps the spelling of its first write.
    EXPECT_EQ(Registry::valueNames(Root::CurrentUser, key), QStringList{"Folder"});
    ASSERT_TRUE(Registry::deleteValue(Root::CurrentUser, key.toUpper(), "fOLDER"));
    EXPECT_TRUE(Registry::valueNames(Root::CurrentUser, key).isEmpty());
    // Deleting a value leaves subkeys alone, and "sub" matches "Sub" because case is ignored.
    EXPECT_TRUE(Registry::keyExists(Root::CurrentUser, key + "\\sub"));

    // The raw registry file is read to check the stored spelling: the key path keeps its first
    // casing, and its space is written as %20.
    QFile ini(home.path() + "/Vantorel/registry.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("Software\\Quellan\\Pixmoor\\Recent%20Folder")) << text.toStdString();
    EXPECT_FALSE(text.contains("SOFTWARE")) << text.toStdString();
}

// "Recent Files" shares the prefix "Recent" but is a sibling, and the same path under the other
// root is separate; both must survive.
TEST(Registry, DeletingAKeyTakesItsSubkeysOnly) {
    testsupport::TemporaryConfigHome home;
    const QString base = QStringLiteral("Software\\Quellan\\Pixmoor");
    ASSERT_TRUE(Registry::createKey(Root::CurrentUser, base + "\\Recent"));
    ASSERT_TRUE(Registry::createKey(Root::CurrentUser, base + "\\Recent\\Deeper"));
    ASSERT_TRUE(Registry::createKey(Root::CurrentUser, base + "\\Recent Files"));
    ASSERT_TRUE(Registry::createKey(Root::ClassesRoot, base + "\\Recent"));
    ASSERT_TRUE(Registry::writeString(Root::CurrentUser, base + "\\Recent Files", "1.", "x"));
    ASSERT_TRUE(Registry::writeString(Root::CurrentUser, base + "\\Recent\\Deeper", "v", "y"));

    // Removes the key together with its subkey and the value below it; the parent stays.
    ASSERT_TRUE(Registry::deleteKey(Root::CurrentUser, base + "\\Recent"));
    EXPECT_FALSE(Registry::keyExists(Root::CurrentUser, base + "\\Recent"));
    EXPECT_FALSE(Registry::keyExists(Root::CurrentUser, base + "\\Recent\\Deeper"));
    EXPECT_EQ(Registry::readString(Root::CurrentUser, base + "\\Recent\\Deeper", "v"),
              std::nullopt);
    EXPECT_EQ(Registry::readString(Root::CurrentUser, base + "\\Recent Files", "1."), "x");
    EXPECT_TRUE(Registry::keyExists(Root::ClassesRoot, base + "\\Recent"));
    EXPECT_TRUE(Registry::keyExists(Root::CurrentUser, base));
    EXPECT_FALSE(Registry::deleteKey(Root::CurrentUser, base + "\\Recent")) << "already gone";
}

TEST(Settings, AnUnwritableFolderFailsQuietly) {
    // A regular file where the settings folder's parent should be: nothing can be created
    // there, whoever runs the test.
    QTemporaryDir dir;
    // Creates an empty regular file named config.
    QFile blocker(dir.filePath("config"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    {
        // The configuration home points at a regular file, so no folder can be created beneath it.
        testsupport::ScopedEnv xdg("XDG_CONFIG_HOME", blocker.fileName().toLocal8Bit());

        EXPECT_FALSE(AppSettings::save("Tintora", "Slots", "0Color", "1"));
        // get falls back to its default when the folder cannot exist.
        EXPECT_EQ(AppSettings::get("Tintora", "Slots", "0Color", "default"), "default");
        EXPECT_FALSE(Registry::createKey(Root::CurrentUser, "Software\\Quellan"));
        EXPECT_FALSE(Registry::keyExists(Root::CurrentUser, "Software\\Quellan"));
        EXPECT_FALSE(Registry::writeString(Root::CurrentUser, "Software\\Quellan", "v", "1"));
        EXPECT_EQ(Registry::readString(Root::CurrentUser, "Software\\Quellan", "v"), std::nullopt);
        EXPECT_FALSE(Registry::deleteKey(Root::CurrentUser, "Software\\Quellan"));
        // valueNames has no failure result, so it returns an empty list.
        EXPECT_TRUE(Registry::valueNames(Root::CurrentUser, "Software\\Quellan").isEmpty());
    }
    // A size of 0 shows that no call wrote into the blocking file.
    EXPECT_EQ(QFileInfo(blocker.fileName()).size(), 0) << "the blocking file is untouched";
}

using testsupport::FileSizeLimit;

TEST(Settings, AWriteThatFailsIsNotReadBack) {
    testsupport::TemporaryConfigHome home;
    const QString key = QStringLiteral("Software\\Quellan\\Pixmoor\\Recent Files");
    ASSERT_TRUE(AppSettings::save("Tintora", "Slots", "0Color", "1"));
    ASSERT_TRUE(Registry::createKey(Root::CurrentUser, key));
    ASSERT_TRUE(Registry::writeString(Root::CurrentUser, key, "1.", "/old.ico"));
    {
        // While limit is alive, every write below must return false; the earlier values were
        // written before it took effect.
        FileSizeLimit limit(8);
        EXPECT_FALSE(AppSettings::save("Tintora", "Slots", "0Color", "2"));
        EXPECT_FALSE(AppSettings::save("Tintora", "Slots", "1Color", "3"));
        // Removing a section counts as a write and fails too.
        EXPECT_FALSE(AppSettings::remove("Tintora", "Slots"));
        EXPECT_FALSE(Registry::writeString(Root::CurrentUser, key, "1.", "/new.ico"));
        EXPECT_FALSE(Registry::writeString(Root::CurrentUser, key, "2.", "/new.ico"));
        EXPECT_FALSE(Registry::createKey(Root::CurrentUser, key + "\\Sub"));
        EXPECT_FALSE(Registry::deleteValue(Root::CurrentUser, key, "1."));
        EXPECT_FALSE(Registry::deleteKey(Root::CurrentUser, key));
    }
    // Reads give what the files hold, not what the failed writes wanted.
    EXPECT_EQ(AppSettings::get("Tintora", "Slots", "0Color"), "1");
    EXPECT_EQ(AppSettings::get("Tintora", "Slots", "1Color", "none"), "none");
    EXPECT_EQ(Registry::readString(Root::CurrentUser, key, "1."), "/old.ico");
    EXPECT_EQ(Registry::readString(Root::CurrentUser, key, "2."), std::nullopt);
    EXPECT_FALSE(Registry::keyExists(Root::CurrentUser, key + "\\Sub"));
    EXPECT_TRUE(Registry::keyExists(Root::CurrentUser, key));
    // And the next write that can be made carries only its own change.
    ASSERT_TRUE(AppSettings::save("Tintora", "Slots", "5Color", "5"));
    // The failed writes left nothing behind for this save to carry along.
    EXPECT_EQ(AppSettings::get("Tintora", "Slots", "0Color"), "1");
    EXPECT_EQ(AppSettings::get("Tintora", "Slots", "1Color", "none"), "none");
}

TEST(Settings, ASettingsFileThatIsAFolderReadsAsEmpty) {
    testsupport::TemporaryConfigHome home;
    // Folders named like the settings files stand where those files would be.
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Vantorel/Tintora.ini"));
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Vantorel/registry.ini"));
    // Saving fails, and get returns the default because nothing can be read from that path.
    EXPECT_FALSE(AppSettings::save("Tintora", "Slots", "0Color", "2"));
    EXPECT_EQ(AppSettings::get("Tintora", "Slots", "0Color", "default"), "default");
    // createKey fails the same way, and the key is not reported to exist.
    EXPECT_FALSE(Registry::createKey(Root::CurrentUser, "Software"));
    EXPECT_FALSE(Registry::keyExists(Root::CurrentUser, "Software"));
}
