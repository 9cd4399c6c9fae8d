/*
 * Locates the suite's files and hands targets to the desktop. A process-wide override, set and
 * restored by ScopedApplicationFolder, takes precedence in applicationFolder, which companion and
 * data-file lookups build on. shellExecute sorts a target into a suite companion, a URL or a
 * working-folder file, then starts a program detached or opens it through the desktop.
 * findExecutable walks the XDG folders' mime lists and desktop entries to find a file type's
 * program.
 */
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {

// One override for the whole process; an empty string means none.
QString& folderOverride() {
    static QString folder;
    return folder;
}

} // namespace

ScopedApplicationFolder::ScopedApplicationFolder(const QString& folder)
    : previous_(folderOverride()) {
    // Guards nest: each restores the value it replaced, so they must end in reverse order of
    // creation.
    folderOverride() = folder;
}

ScopedApplicationFolder::~ScopedApplicationFolder() {
    folderOverride() = previous_;
}

QString applicationFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Before the application object exists the kernel still knows where we were started from.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // When the link cannot be resolved, the working folder is used.
    return self.isEmpty() ? QDir::currentPath() : QFileInfo(self).absolutePath();
}

QString suiteDataFolder() {
    const QString installed =
        QDir::cleanPath(applicationFolder() + QStringLiteral("/../share/vantorel"));
    // Used only when that folder exists, so a build tree falls back to the program's own folder.
    return QFileInfo(installed).isDir() ? installed : applicationFolder();
}

QString suiteDataFile(const QString& name) {
    const QString beside = applicationFolder() + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = suiteDataFolder() + QLatin1Char('/') + name;
    return QFileInfo::exists(installed) ? installed : beside;
}

namespace {

// A companion name must be one plain file name: no folder parts, nothing that climbs out of
// the application folder.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

// Our programs carry no ".exe" on Linux; the names the programs use do.
QStringList companionCandidates(const QString& name) {
    const QString folder = applicationFolder() + QLatin1Char('/');
    QStringList candidates{folder + name};
    // "update.exe" yields folder/update.exe then folder/update; a bare ".exe" is not stripped to
    // an empty name.
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) && name.size() > 4)
        candidates.append(folder + name.left(name.size() - 4));
    return candidates;
}

bool isProgram(const QFileInfo& info) {
    return info.isFile() && info.isExecutable();
}

bool startProgram(const QString& path) {
    // The absolute path goes straight to exec: no shell, no search path, no arguments.
    return QProcess::startDetached(path, QStringList());
}

bool openLocalFile(const QFileInfo& info) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

// "http://...", "mailto:..." and the like; a single letter before the colon is a drive.
bool hasScheme(const QString& target) {
    const qsizetype colon = target.indexOf(u':');
    // No colon gives -1 and a drive letter gives 1, so both are refused: "C:\x" has no scheme,
    // "mailto:x" (colon at 6) has one.
    if (colon < 2) return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = target[i];
        const bool ok =
            c.isLetter() || (i > 0 && (c.isDigit() || c == u'+' || c == u'-' || c == u'.'));
        // The first character must be a letter; non-ASCII characters are refused.
        if (!ok || c.unicode() > 127) return false;
    }
    return true;
}

} // namespace

bool shellExecute(const QString& target) {
    if (target.isEmpty()) return false;

    if (target.startsWith(u'/')) {
        const QString name = target.mid(1);
        if (!isPlainName(name)) return false;
        // The first existing file decides: a non-executable update.exe is opened, and update is
        // never tried.
        for (const QString& candidate : companionCandidates(name)) {
            const QFileInfo info(candidate);
            if (isProgram(info)) return startProgram(info.absoluteFilePath());
            if (info.isFile()) return openLocalFile(info); // a help file and the like
        }
        return false;
    }

    if (hasScheme(target)) {
        // StrictMode refuses malformed text instead of repairing it, so a bad link opens nothing.
        const QUrl url(target, QUrl::StrictMode);
        return url.isValid() && QDesktopServices::openUrl(url);
    }

    // A file of the working folder.
    const QFileInfo info(QDir::current(), target);
    if (!info.exists()) return false;
    const QString suffix = info.suffix().toLower();
    // An executable with another suffix, such as a .sh script, is opened by the desktop rather
    // than run.
    if (isProgram(info) && (suffix.isEmpty() || suffix == QStringLiteral("exe")))
        return startProgram(info.absoluteFilePath());
    return openLocalFile(info);
}

namespace {

QString envOr(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QStringList configDirs() {
    // The user's folder comes first, so personal settings win in the first-match lookups below.
    QStringList dirs{envOr("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"))};
    dirs += envOr("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")).split(u':', Qt::SkipEmptyParts);
    return dirs;
}

QStringList dataDirs() {
    QStringList dirs{envOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))};
    dirs += envOr("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
                .split(u':', Qt::SkipEmptyParts);
    return dirs;
}

// The entries of one group of a desktop-style file ("[Group]" then "key=value" lines).
QHash<QString, QString> readGroup(const QString& path, const QString& group) {
    QHash<QString, QString> entries;
    QFile file(path);
    // Files over 1 MiB are skipped; a missing file fails to open and gives no entries.
    if (file.size() > 1 << 20 || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return entries;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // Any bracket line ends the current group; only the exact header opens it.
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        if (!inGroup || line.startsWith(u'#')) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        // Lines without a key are ignored, and the first value of a repeated key wins.
        if (!entries.contains(key)) entries.insert(key, line.mid(eq + 1).trimmed());
    }
    return entries;
}

QStringList desktopIdsFor(const QString& mime) {
    QStringList ids;
    // Each value holds semicolon-separated ids; ids already collected keep their earlier place.
    auto addFrom = [&](const QString& list, const QString& group) {
        const QString value = readGroup(list, group).value(mime);
        for (const QString& id : value.split(u';', Qt::SkipEmptyParts))
            if (!ids.contains(id)) ids.append(id);
    };
    QStringList lists;
    for (const QString& dir : configDirs())
        lists.append(dir + QStringLiteral("/mimeapps.list"));
    for (const QString& dir : dataDirs())
        lists.append(dir + QStringLiteral("/applications/mimeapps.list"));
    // Defaults from every folder come before any added association, and the cache comes last;
    // findExecutable takes the first id that resolves.
    for (const QString& list : lists)
        addFrom(list, QStringLiteral("Default Applications"));
    for (const QString& list : lists)
        addFrom(list, QStringLiteral("Added Associations"));
    for (const QString& dir : dataDirs())
        addFrom(dir + QStringLiteral("/applications/mimeinfo.cache"), QStringLiteral("MIME Cache"));
    return ids;
}

QString desktopFile(const QString& id) {
    if (!id.endsWith(QStringLiteral(".desktop")) || id.contains(u'/')) return {};
    for (const QString& dir : dataDirs()) {
        const QString direct = dir + QStringLiteral("/applications/") + id;
        if (QFileInfo(direct).isFile()) return direct;
        // "vendor-app.desktop" may live at applications/vendor/app.desktop.
        QString nested = id;
        // Every dash becomes a folder step: "a-b-c.desktop" is looked for as a/b/c.desktop.
        nested.replace(u'-', u'/');
        const QString sub = dir + QStringLiteral("/applications/") + nested;
        if (QFileInfo(sub).isFile()) return sub;
    }
    return {};
}

// The program of an Exec line: its first word, quotes removed, found on the search path.
QString programOfExec(const QString& exec) {
    QString word;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Inside quotes a backslash takes the next character literally; "/opt/my app/run" %f
        // yields /opt/my app/run.
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && quoted && i + 1 < exec.size()) {
            word += exec[++i];
        } else if (c.isSpace() && !quoted) {
            if (!word.isEmpty()) break;
        } else {
            word += c;
        }
    }
    if (word.isEmpty()) return {};
    // An absolute program counts only if it is an executable file; bare names are searched on
    // PATH.
    if (QDir::isAbsolutePath(word)) return isProgram(QFileInfo(word)) ? word : QString();
    return QStandardPaths::findExecutable(word);
}

} // namespace

QString findExecutable(const QString& file) {
    const QFileInfo info(QDir::current(), file);
    if (file.isEmpty() || !info.isFile()) return {};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    QStringList mimes{type.name()};
    // The type itself is tried before its ancestors, so a specific association beats a generic
    // one.
    mimes += type.allAncestors();
    for (const QString& mime : mimes) {
        for (const QString& id : desktopIdsFor(mime)) {
            const QString desktop = desktopFile(id);
            if (desktop.isEmpty()) continue;
            const auto entry = readGroup(desktop, QStringLiteral("Desktop Entry"));
            if (entry.value(QStringLiteral("Hidden")) == QStringLiteral("true")) continue;
            const QString program = programOfExec(entry.value(QStringLiteral("Exec")));
            // An entry whose program cannot be found gives way to the next id.
            if (!program.isEmpty()) return program;
        }
    }
    return {};
}

} // namespace platform
