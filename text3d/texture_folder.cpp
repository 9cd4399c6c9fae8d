/*
 * Finds, seeds and lists the per-user texture folder. preparePicFolder creates it and copies in
 * the shipped textures only while textureFiles finds none there, and copyIntoFolder adds one
 * picture under its own name.
 */
#include "texture_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace glyphor {

QString picFolderPath() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative value is ignored like an unset one, falling back to the home share folder.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    // cleanPath drops any trailing slash, so the slash is added after it.
    return QDir::cleanPath(base + QStringLiteral("/Vantorel/glyphor/pic")) + QLatin1Char('/');
}

bool isTextureName(const QString& name) {
    static const QStringList endings = {QStringLiteral(".jpg"), QStringLiteral(".gif"),
                                        QStringLiteral(".bmp")};
    return std::any_of(endings.begin(), endings.end(), [&](const QString& ending) {
        return name.endsWith(ending, Qt::CaseInsensitive);
    });
}

QStringList textureFiles(const QString& folder) {
    QStringList names;
    if (folder.isEmpty()) return names;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        if (info.isFile() && isTextureName(info.fileName())) names << info.fileName();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Case-insensitive first, then a case-sensitive tie-break, so "A.jpg" and "a.jpg" still
        // get a fixed order.
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

bool preparePicFolder(const QString& folder, const QString& seedFolder) {
    if (!QDir().mkpath(folder)) return false;
    if (!textureFiles(folder).isEmpty()) return true;
    for (const QString& name : textureFiles(seedFolder))
        QFile::copy(QDir(seedFolder).filePath(name), QDir(folder).filePath(name));
    return true;
}

bool copyIntoFolder(const QString& source, const QString& folder) {
    const QFileInfo from(source);
    if (source.isEmpty() || !from.isFile()) return false;
    const QString target = QDir(folder).filePath(from.fileName());
    // canonicalFilePath is empty for a missing target, so this only matches when the target exists
    // and is the very source file.
    if (QFileInfo(target).canonicalFilePath() == from.canonicalFilePath()) return false;
    return QFile::copy(source, target);
}

} // namespace glyphor
