/*
 * Helpers the converter dialog calls, with no window of their own: wildcard matching over a
 * folder, the drive list built from the mounted volumes, the proposed bitmap name, and loading and
 * saving a picture.
 */
#include "wmf2bmp_engine.h"

#include "platform/metafile/metafile.h"
#include "platform/pictures.h"

#include <QDir>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>

namespace lumisk::wmf2bmp {

QStringList MatchingFiles(const QString& folder, const QString& pattern) {
    QList<QRegularExpression> wanted;
    // Empty parts between semicolons are skipped and each part is trimmed, then read as a
    // wildcard, so an empty pattern matches no file.
    for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts))
        wanted << QRegularExpression(
            QRegularExpression::wildcardToRegularExpression(part.trimmed()),
            QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
        // A name is kept if any one pattern matches, so "*.wmf;*.BMP" keeps both "a.WMF" and
        // "b.bmp".
        if (std::any_of(wanted.begin(), wanted.end(),
                        [&](const QRegularExpression& re) { return re.match(name).hasMatch(); }))
            names << name;
    }
    // Names equal apart from case fall back to a case-sensitive comparison, where capitals sort
    // first, so "A.BMP" comes before "a.bmp".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

QStringList DriveList(const QList<Volume>& volumes) {
    static const QStringList kernelTypes = {QStringLiteral("proc"), QStringLiteral("sysfs"),
                                            QStringLiteral("cgroup"), QStringLiteral("cgroup2"),
                                            QStringLiteral("devtmpfs")};
    QStringList drives{QStringLiteral("/")};
    for (const Volume& v : volumes) {
        // Because drives starts with "/", a volume mounted at "/" counts as a duplicate and is not
        // added twice.
        if (!v.ready || v.rootPath.isEmpty() || drives.contains(v.rootPath)) continue;
        if (kernelTypes.contains(v.fileSystemType)) continue;
        if (v.fileSystemType == QStringLiteral("tmpfs")) {
            static const QStringList systemTops = {QStringLiteral("/run"), QStringLiteral("/sys"),
                                                   QStringLiteral("/dev")};
            const bool system =
                std::any_of(systemTops.begin(), systemTops.end(), [&](const QString& top) {
                    // The slash after each top keeps a tmpfs at "/devel" but drops one at
                    // "/dev/shm".
                    return v.rootPath == top || v.rootPath.startsWith(top + u'/');
                });
            if (system) continue;
        }
        drives << v.rootPath;
    }
    return drives;
}

QList<Volume> MountedVolumes() {
    QList<Volume> volumes;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes())
        volumes << Volume{info.rootPath(), QString::fromLatin1(info.fileSystemType()),
                          info.isValid() && info.isReady()};
    return volumes;
}

QString ProposedName(const QString& fileName) {
    QString name = fileName;
    // Only these two spellings change, so "pic.Wmf" stays as it is.
    name.replace(QStringLiteral(".WMF"), QStringLiteral(".BMP"), Qt::CaseSensitive);
    name.replace(QStringLiteral(".wmf"), QStringLiteral(".bmp"), Qt::CaseSensitive);
    return name;
}

QString ProposedPath(const QString& programFolder, const QString& fileName) {
    return programFolder + u'/' + ProposedName(fileName);
}

QImage LoadPicture(const QString& path) {
    // Metafiles are recognised first, and anything else goes to the general picture loader.
    if (platform::looksLikeMetafile(path)) return platform::renderMetafile(path);
    return platform::pictures::load(path);
}

bool SaveBitmap(const QImage& picture, const QString& path) {
    // A null picture or an empty path fails before anything is written, and the dialog then shows
    // its warning.
    if (picture.isNull() || path.isEmpty()) return false;
    return platform::pictures::saveBitmap(picture, path);
}

} // namespace lumisk::wmf2bmp
