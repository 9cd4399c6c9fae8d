#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace platform {

namespace {

QString folderNow() {
    // Read at every call: tests and the programs' environment may change it while running.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Vantorel");
}

std::unique_ptr<QSettings> openIni(const QString& fileName) {
    auto settings = std::make_unique<QSettings>(folderNow() + QLatin1Char('/') + fileName,
                                                QSettings::IniFormat);
    return settings;
}

// QSettings treats '/' as its own separator; keep a Windows key path's backslash segments as
// QSettings groups and never let a '/' in a name split it.
QString rootGroup(Registry::Root root) {
    return root == Registry::Root::ClassesRoot ? QStringLiteral("HKEY_CLASSES_ROOT")
                                               : QStringLiteral("HKEY_CURRENT_USER");
}

// Each key becomes one INI group named by the root and the key's path in lower case (Windows
// keys ignore case); value names are escaped so that '/' and '\' stay inside the name.
QString escape(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c == u'%' || c == u'/' || c == u'\\')
            out += QLatin1Char('%') + QString::number(c.unicode(), 16).rightJustified(4, u'0');
        else
            out += c;
    }
    return out;
}

QString unescape(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 4 < text.size()) {
            bool ok = false;
            const ushort code = text.mid(i + 1, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 4;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

QString normalisedKey(const QString& key) {
    QStringList parts = key.split(u'\\', Qt::SkipEmptyParts);
    for (QString& part : parts) part = part.toLower();
    return parts.join(u'\\');
}

// The group of a key: root plus the escaped key path (one group level, so that deleting a key
// is removing its group and the groups below it).
QString keyGroup(Registry::Root root, const QString& key) {
    const QString path = normalisedKey(key);
    return rootGroup(root) + (path.isEmpty() ? QString() : QLatin1Char('/') + escape(path));
}

// The marker that says a key exists even when it holds no values.
const QString keyMarker = QStringLiteral("%key");
// The default value of a key (the empty name on Windows).
const QString defaultName = QStringLiteral("%default");

QString valueKey(const QString& name) { return name.isEmpty() ? defaultName : escape(name); }

bool flush(QSettings& settings) {
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool ensureFolder() { return QDir().mkpath(folderNow()); }

} // namespace

QString settingsFolder() { return folderNow(); }

bool Registry::createKey(Root root, const QString& key) {
    if (normalisedKey(key).isEmpty()) return true;  // the root itself always exists
    if (!ensureFolder()) return false;
    auto ini = openIni(QStringLiteral("registry.ini"));
    // Windows creates every missing key along the path.
    const QStringList parts = normalisedKey(key).split(u'\\');
    QString path;
    for (const QString& part : parts) {
        path = path.isEmpty() ? part : path + QLatin1Char('\\') + part;
        ini->beginGroup(keyGroup(root, path));
        if (!ini->contains(keyMarker)) ini->setValue(keyMarker, QString());
        ini->endGroup();
    }
    return flush(*ini);
}

bool Registry::keyExists(Root root, const QString& key) {
    if (normalisedKey(key).isEmpty()) return true;
    auto ini = openIni(QStringLiteral("registry.ini"));
    ini->beginGroup(keyGroup(root, key));
    return ini->contains(keyMarker);
}

std::optional<QString> Registry::readString(Root root, const QString& key, const QString& name) {
    auto ini = openIni(QStringLiteral("registry.ini"));
    ini->beginGroup(keyGroup(root, key));
    const QString k = valueKey(name);
    if (!ini->contains(k)) return std::nullopt;
    return ini->value(k).toString();
}

bool Registry::writeString(Root root, const QString& key, const QString& name,
                           const QString& value) {
    if (!keyExists(root, key)) return false;  // values live in keys that were created
    auto ini = openIni(QStringLiteral("registry.ini"));
    ini->beginGroup(keyGroup(root, key));
    ini->setValue(valueKey(name), value);
    ini->endGroup();
    return flush(*ini);
}

bool Registry::deleteValue(Root root, const QString& key, const QString& name) {
    auto ini = openIni(QStringLiteral("registry.ini"));
    ini->beginGroup(keyGroup(root, key));
    const QString k = valueKey(name);
    if (!ini->contains(k)) return false;
    ini->remove(k);
    ini->endGroup();
    return flush(*ini);
}

bool Registry::deleteKey(Root root, const QString& key) {
    const QString path = normalisedKey(key);
    if (path.isEmpty() || !keyExists(root, key)) return false;
    auto ini = openIni(QStringLiteral("registry.ini"));
    // The key and every key below it.
    const QString own = escape(path);
    const QString below = escape(path + QLatin1Char('\\'));
    ini->beginGroup(rootGroup(root));
    for (const QString& group : ini->childGroups())
        if (group == own || group.startsWith(below)) ini->remove(group);
    ini->endGroup();
    return flush(*ini);
}

QStringList Registry::valueNames(Root root, const QString& key) {
    auto ini = openIni(QStringLiteral("registry.ini"));
    ini->beginGroup(keyGroup(root, key));
    QStringList names;
    for (const QString& k : ini->childKeys()) {
        if (k == keyMarker) continue;
        names.append(k == defaultName ? QString() : unescape(k));
    }
    return names;
}

namespace {

QString appFile(const QString& application) {
    // An application name is a file name here; keep it from leaving the folder.
    QString name = application;
    name.replace(u'/', u'_').replace(u'\\', u'_');
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        name = QStringLiteral("_") + name;
    return name + QStringLiteral(".ini");
}

} // namespace

QString AppSettings::get(const QString& application, const QString& section, const QString& key,
                         const QString& defaultValue) {
    auto ini = openIni(appFile(application));
    ini->beginGroup(escape(section));
    const QString k = escape(key);
    if (!ini->contains(k)) return defaultValue;
    return ini->value(k).toString();
}

bool AppSettings::save(const QString& application, const QString& section, const QString& key,
                       const QString& value) {
    if (!ensureFolder()) return false;
    auto ini = openIni(appFile(application));
    ini->beginGroup(escape(section));
    ini->setValue(escape(key), value);
    ini->endGroup();
    return flush(*ini);
}

bool AppSettings::remove(const QString& application, const QString& section,
                         const QString& key) {
    auto ini = openIni(appFile(application));
    if (key.isEmpty()) {
        ini->remove(escape(section));
    } else {
        ini->beginGroup(escape(section));
        ini->remove(escape(key));
        ini->endGroup();
    }
    return flush(*ini);
}

} // namespace platform
