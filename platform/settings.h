#pragma once
// The per-user places where the programs keep what they remember: a stand-in for the parts of
// the Windows registry the editor uses, and the per-application settings store. Both are INI
// files under $XDG_CONFIG_HOME/Vantorel/ (~/.config/Vantorel/ when unset). Writes that cannot
// be made fail quietly and reads then give the caller's default, as the programs expect.

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The folder that holds every settings file of the suite.
QString settingsFolder();

// The registry stand-in (registry.ini). Keys are backslash paths below a root, as on Windows.
class Registry {
public:
    enum class Root { ClassesRoot, CurrentUser };

    static bool createKey(Root root, const QString& key);
    static bool keyExists(Root root, const QString& key);
    static std::optional<QString> readString(Root root, const QString& key, const QString& name);
    static bool writeString(Root root, const QString& key, const QString& name,
                            const QString& value);
    static bool deleteValue(Root root, const QString& key, const QString& name);
    static bool deleteKey(Root root, const QString& key);
    static QStringList valueNames(Root root, const QString& key);
};

// The application settings store (GetSetting / SaveSetting): <application>.ini.
class AppSettings {
public:
    static QString get(const QString& application, const QString& section, const QString& key,
                       const QString& defaultValue = {});
    static bool save(const QString& application, const QString& section, const QString& key,
                     const QString& value);
    static bool remove(const QString& application, const QString& section, const QString& key = {});
};

} // namespace platform
