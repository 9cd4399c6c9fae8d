#pragma once
// Image keys and paths: a key is the file's path followed by "(" index ")".

#include <QByteArray>
#include <QString>

namespace seekra {

// The key of icon index of the file at path.
QString ImageKey(const QString& path, int index);
// The text before the last "(": the file path. Empty when there is no "(".
QString FPathFromKey(const QString& key);
// The text after the last "/": the file name with its index. Empty when there is no "/".
QString FNameFromPath(const QString& path);
// A folder followed by "/" unless it already ends in one ("/" stays "/").
QByteArray JoinFolder(const QByteArray& folder);
// How a path of real bytes is shown: invalid UTF-8 becomes replacement characters.
QString DisplayPath(const QByteArray& path);
// The caption of item i (1-based) of the list: "Icon i" when numbered, else the file name and
// index taken from the key.
QString CaptionText(int i, bool numbered, const QString& key);

} // namespace seekra
