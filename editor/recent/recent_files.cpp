/*
 * Keeps the recent-file list and the last working folder between runs in the current user's
 * registry area through platform::Registry. Loading reads each value and deletes it, so values
 * exist only between a save and the next start; saving writes only the leading used items.
 * RecentList keeps used tags packed at the front through compact, which add and remove both call.
 */
#include "editor/recent/recent_files.h"

#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace lumisk {

namespace {

using platform::Registry;
constexpr auto User = Registry::Root::CurrentUser;

QString valueName(int k) {
    // Value names run "1." to "4.".
    return QString::number(k) + u'.';
}

// A registry string as a fixed buffer receives it: too long for the buffer is not read at all,
// and the text ends at its first NUL.
std::optional<QString> readBuffered(const QString& key, const QString& name) {
    const std::optional<QString> value = Registry::readString(User, key, name);
    // A value of 260 characters or more would not fit with its NUL and is dropped; 259 characters
    // is still taken.
    if (!value || value->size() >= RegistryBufferChars) return std::nullopt;
    const qsizetype nul = value->indexOf(QChar(0));
    return nul < 0 ? *value : value->left(nul);
}

} // namespace

QString FileName(const QString& path) {
    // Windows paths use '\', ours '/': either ends the folder part.
    const qsizetype separator = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(separator + 1);
}

int RecentList::used() const {
    int n = 0;
    for (const QString& tag : tags)
        n += tag.isEmpty() ? 0 : 1;
    return n;
}

QString RecentList::caption(int k) const {
    if (k < 1 || k > RecentCount) return {};
    // Example: tags[0] "/icons/a.ico" gives "&1 a.ico".
    return u'&' + QString::number(k) + u' ' + FileName(tags[k - 1]);
}

void RecentList::compact() {
    std::array<QString, RecentCount> kept;
    int n = 0;
    for (QString& tag : tags) {
        // Every tag is cleared as it is visited, then the packed copy replaces the array.
        if (!tag.isEmpty()) kept[n++] = tag;
        tag.clear();
    }
    tags = kept;
}

void RecentList::add(const QString& path) {
    if (path.isEmpty()) return;
    // Example: [A,B,C,D] with C added becomes [A,B,D,""], then shifts to [C,A,B,D]; E added to
    // [A,B,C,D] gives [E,A,B,C], so D drops off.
    for (QString& tag : tags)
        if (tag == path) tag.clear();
    compact();
    for (int k = RecentCount - 1; k > 0; --k)
        tags[k] = tags[k - 1];
    tags[0] = path;
}

void RecentList::remove(int k) {
    if (k < 1 || k > RecentCount) return;
    tags[k - 1].clear();
    compact();
}

RecentList LoadRecentFiles() {
    RecentList list;
    if (!Registry::keyExists(User, RecentFilesKey)) return list;
    int k = 0;
    for (int i = 1; i <= RecentCount; ++i) {
        const std::optional<QString> path = readBuffered(RecentFilesKey, valueName(i));
        // Empty or unreadable values are skipped so the kept paths stay packed; each value is
        // deleted whether or not it was taken.
        if (path && !path->isEmpty()) list.tags[k++] = *path;
        Registry::deleteValue(User, RecentFilesKey, valueName(i));
    }
    return list;
}

void SaveRecentFiles(const RecentList& list) {
    if (!Registry::createKey(User, RecentFilesKey)) return;
    for (int k = 1; k <= RecentCount; ++k) {
        // Items after the first empty one are not written; the load at start already deleted the
        // earlier values.
        if (list.tags[k - 1].isEmpty()) break;
        Registry::writeString(User, RecentFilesKey, valueName(k), list.tags[k - 1]);
    }
}

void RestoreWorkingFolder(const QString& applicationFolder) {
    // The application folder is set first, so a missing or unreadable remembered folder leaves it
    // in place.
    QDir::setCurrent(applicationFolder);
    if (!Registry::keyExists(User, RecentFolderKey)) return;
    const std::optional<QString> folder = readBuffered(RecentFolderKey, RecentFolderValue);
    // A folder that has gone since leaves the application folder in place.
    if (folder && !folder->isEmpty() && QFileInfo(*folder).isDir()) QDir::setCurrent(*folder);
    Registry::deleteValue(User, RecentFolderKey, RecentFolderValue);
}

void SaveWorkingFolder() {
    if (!Registry::createKey(User, RecentFolderKey)) return;
    Registry::writeString(User, RecentFolderKey, RecentFolderValue, QDir::currentPath());
}

} // namespace lumisk
