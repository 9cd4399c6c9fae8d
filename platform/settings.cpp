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

QString rootGroup(Registry::Root root) {
    return root == Registry::Root::ClassesRoot ? QStringLiteral("HKEY_CLASSES_ROOT")
                                               : QStringLiteral("HKEY_CURRENT_USER");
}

// QSettings reads '/' as its own separator and '\' inside INI keys; both may appear in Windows
// value names, so they (and the escape character itself) are written as %hhhh.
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

QStringList keyParts(const QString& key) {
    return key.split(u'\\', Qt::SkipEmptyParts);
}

// The marker that says a key exists even when it holds no values. Real names never start with
// a bare '%': escape() turns theirs into "%0025".
const QString keyMarker = QStringLiteral("%key");
// The default value of a key (the empty name on Windows).
const QString defaultName = QStringLiteral("%default");

// Windows keys and value names ignore case but keep the case they were created with: look the
// stored spelling up before using a name.
QString storedName(const QStringList& existing, const QString& wanted) {
    for (const QString& name : existing)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
    return {};
}

// Opens the group of an existing key (leaving the settings inside it); false when a part of
// the path is missing. With create set, missing parts are made as it goes.
bool enterKey(QSettings& ini, Registry::Root root, const QString& key, bool create) {
    ini.beginGroup(rootGroup(root));
    for (const QString& part : keyParts(key)) {
        const QString wanted = escape(part);
        QString name = storedName(ini.childGroups(), wanted);
        if (name.isEmpty()) {
            if (!create) return false;
            name = wanted;
        }
        ini.beginGroup(name);
        if (!ini.contains(keyMarker)) {
            if (!create) return false;
            ini.setValue(keyMarker, QString());
        }
    }
    return true;
}

QString valueKey(const QString& name) {
    return name.isEmpty() ? defaultName : escape(name);
}

// The stored spelling of a value name in the current key, empty when there is none.
QString findValue(QSettings& ini, const QString& name) {
    return storedName(ini.childKeys(), valueKey(name));
}

// QSettings keeps unsaved changes in a cache shared by the whole process, so a write that could
// not reach the disk would still be read back later. A writer takes a snapshot first and puts
// it back when the file cannot be written: what is read stays what is stored.
using Snapshot = QList<QPair<QString, QVariant>>;

Snapshot snapshot(QSettings& settings) {
    Snapshot all;
    for (const QString& key : settings.allKeys())
        all.append({key, settings.value(key)});
    return all;
}

bool flush(QSettings& settings, const Snapshot& before) {
    settings.sync();
    if (settings.status() == QSettings::NoError) return true;
    while (!settings.group().isEmpty())
        settings.endGroup();
    settings.clear();
    for (const auto& [key, value] : before)
        settings.setValue(key, value);
    return false;
}

bool ensureFolder() {
    return QDir().mkpath(folderNow());
}

std::unique_ptr<QSettings> registryFile() {
    return openIni(QStringLiteral("registry.ini"));
}

} // namespace

QString settingsFolder() {
    return folderNow();
}

bool Registry::createKey(Root root, const QString& key) {
    if (!ensureFolder()) return false;
    auto ini = registryFile();
    const Snapshot before = snapshot(*ini);
    enterKey(*ini, root, key, true);
    return flush(*ini, before);
}

bool Registry::keyExists(Root root, const QString& key) {
    auto ini = registryFile();
    return enterKey(*ini, root, key, false);
}

std::optional<QString> Registry::readString(Root root, const QString& key, const QString& name) {
    auto ini = registryFile();
    if (!enterKey(*ini, root, key, false)) return std::nullopt;
    const QString stored = findValue(*ini, name);
    if (stored.isEmpty()) return std::nullopt;
    return ini->value(stored).toString();
}

bool Registry::writeString(Root root, const QString& key, const QString& name,
                           const QString& value) {
    auto ini = registryFile();
    const Snapshot before = snapshot(*ini);
    if (!enterKey(*ini, root, key, false)) return false; // values live in created keys
    const QString stored = findValue(*ini, name);
    ini->setValue(stored.isEmpty() ? valueKey(name) : stored, value);
    return flush(*ini, before);
}

bool Registry::deleteValue(Root root, const QString& key, const QString& name) {
    auto ini = registryFile();
    const Snapshot before = snapshot(*ini);
    if (!enterKey(*ini, root, key, false)) return false;
    const QString stored = findValue(*ini, name);
    if (stored.isEmpty()) return false;
    ini->remove(stored);
    return flush(*ini, before);
}

bool Registry::deleteKey(Root root, const QString& key) {
    const QStringList parts = keyParts(key);
    if (parts.isEmpty()) return false; // a root cannot be deleted
    auto ini = registryFile();
    const Snapshot before = snapshot(*ini);
    QStringList parent = parts;
    const QString last = parent.takeLast();
    if (!enterKey(*ini, root, parent.join(u'\\'), false)) return false;
    const QString stored = storedName(ini->childGroups(), escape(last));
    if (stored.isEmpty()) return false;
    ini->remove(stored); // the key, its values and every key below it
    return flush(*ini, before);
}

QStringList Registry::valueNames(Root root, const QString& key) {
    auto ini = registryFile();
    QStringList names;
    if (!enterKey(*ini, root, key, false)) return names;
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
    // The registry stand-in's file shares the folder: an application called "registry" must not
    // read or write it. Names that could clash get a leading "_", and so do names that already
    // start with one, so no two applications share a file.
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") ||
        name == QStringLiteral("registry") || name.startsWith(u'_'))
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
    const Snapshot before = snapshot(*ini);
    ini->beginGroup(escape(section));
    ini->setValue(escape(key), value);
    ini->endGroup();
    return flush(*ini, before);
}

bool AppSettings::remove(const QString& application, const QString& section, const QString& key) {
    auto ini = openIni(appFile(application));
    const Snapshot before = snapshot(*ini);
    if (key.isEmpty()) {
        ini->remove(escape(section));
    } else {
        ini->beginGroup(escape(section));
        ini->remove(escape(key));
        ini->endGroup();
    }
    return flush(*ini, before);
}

} // namespace platform
