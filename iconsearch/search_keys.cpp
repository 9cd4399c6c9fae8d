/*
 * Builds image keys and takes them apart by plain string search, joins folders, and turns path
 * bytes into shown text and list captions.
 */
#include "search_keys.h"

namespace seekra {

QString ImageKey(const QString& path, int index) {
    return path + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QString FPathFromKey(const QString& key) {
    // The last "(" is used, so "/a(b)/x.exe(2)" still gives "/a(b)/x.exe".
    const qsizetype at = key.lastIndexOf(QLatin1Char('('));
    return at < 0 ? QString() : key.left(at);
}

QString FNameFromPath(const QString& path) {
    const qsizetype at = path.lastIndexOf(QLatin1Char('/'));
    // Given a key, this keeps the index: "/a/b.exe(0)" gives "b.exe(0)".
    return at < 0 ? QString() : path.mid(at + 1);
}

QByteArray JoinFolder(const QByteArray& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

QString DisplayPath(const QByteArray& path) {
    return QString::fromUtf8(path);
}

QString CaptionText(int i, bool numbered, const QString& key) {
    return numbered ? QStringLiteral("Icon ") + QString::number(i) : FNameFromPath(key);
}

} // namespace seekra
