#include "platform/display_info.h"

#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace platform {

int displayBitsPerPixel() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

std::optional<QString> shellDisplayName(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0))) return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    QString name = QFileInfo(QDir::cleanPath(info.absoluteFilePath())).fileName();
    if (name.isEmpty()) name = QDir::cleanPath(info.absoluteFilePath()); // the root folder
    // The shell hands back at most 259 characters and the terminating NUL.
    return name.left(259);
}

namespace {

// The system32 folders a compatibility layer may keep for this user, in the order it prefers.
QStringList compatibilitySystemFolders() {
    QStringList prefixes;
    const QString configured = qEnvironmentVariable("WINEPREFIX");
    if (!configured.isEmpty()) prefixes << configured;
    prefixes << QDir::homePath() + QStringLiteral("/.wine");
    QStringList folders;
    for (const QString& prefix : prefixes)
        folders << prefix + QStringLiteral("/drive_c/windows/system32");
    return folders;
}

// The file of that name in the folder, whatever the case of its letters.
QString findInFolder(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (!dir.exists()) return {};
    const QStringList matches = dir.entryList({name}, QDir::Files | QDir::Readable);
    for (const QString& match : matches)
        if (match.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(match);
    return {};
}

} // namespace

QString systemFolderFor(const QString& libraryName) {
    for (const QString& folder : compatibilitySystemFolders())
        if (!findInFolder(folder, libraryName).isEmpty()) return folder;
    return suiteDataFolder();
}

QString systemLibraryPath(const QString& libraryName) {
    for (const QString& folder : compatibilitySystemFolders()) {
        const QString found = findInFolder(folder, libraryName);
        if (!found.isEmpty()) return found;
    }
    return suiteDataFolder() + QLatin1Char('/') + libraryName;
}

QString temporaryFolder() {
    // Lives until the program ends; its destructor removes the folder and what is left in it.
    static std::unique_ptr<QTemporaryDir> folder;
    static QString path;
    if (!path.isEmpty()) return path;
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vantorel-XXXXXX"));
    if (folder->isValid()) {
        path = folder->path() + QLatin1Char('/');
        return path;
    }
    // No shared temporary folder to write in: fall back to a folder only this user can reach.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(cache);
    folder = std::make_unique<QTemporaryDir>(cache + QStringLiteral("/tmp-XXXXXX"));
    if (folder->isValid()) path = folder->path() + QLatin1Char('/');
    return path;
}

} // namespace platform
