#pragma once
// The per-user folder of texture pictures: where it is, its first filling with the textures the
// program ships, and the pictures it offers.

#include <QString>
#include <QStringList>

namespace glyphor {

// $XDG_DATA_HOME/Vantorel/glyphor/pic/ (~/.local/share when unset), with a trailing slash.
QString picFolderPath();

// Whether the name has one of the picture endings the texture lists offer.
bool isTextureName(const QString& name);

// The texture pictures of the folder (regular files only), sorted by name.
QStringList textureFiles(const QString& folder);

// Creates the folder and, while it holds no picture, copies the pictures of seedFolder into it.
// False when the folder cannot be made.
bool preparePicFolder(const QString& folder, const QString& seedFolder);

// Copies a picture into the folder under its own file name; false when there is nothing to
// copy, it is the folder's own file, or the copy fails. An existing file of that name is kept.
bool copyIntoFolder(const QString& source, const QString& folder);

} // namespace glyphor
