#pragma once
// The converter's rules apart from its window: file patterns, the drive list, the proposed
// bitmap name, loading a file as a picture (metafiles played at their natural size) and saving
// the picture as a bitmap.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumisk::wmf2bmp {

inline const QString StartPattern = QStringLiteral("*.wmf;*.BMP");
inline const QString WmfPattern = QStringLiteral("*.WMF");             // Option1
inline const QString BmpPattern = QStringLiteral("*.BMP");             // Option2
inline const QString AllPattern = QStringLiteral("*.wmf;*.BMP;*.EMF"); // Option3

// Names of the files in `folder` (hidden ones too) matching one of the ";"-separated patterns,
// ignoring case as the original platform's file lists do; sorted ignoring case (capitals
// first among names that differ only in case).
QStringList MatchingFiles(const QString& folder, const QString& pattern);

// A mounted volume as the platform reports it.
struct Volume {
    QString rootPath;
    QString fileSystemType;
    bool ready = true;
};
// "/" then every ready volume but the kernel's own file systems (proc, sysfs, cgroup,
// devtmpfs) and the tmpfs mounts under /run, /sys and /dev.
QStringList DriveList(const QList<Volume>& volumes);
QList<Volume> MountedVolumes();

// ".WMF" becomes ".BMP" and ".wmf" becomes ".bmp"; other spellings and extensions stay.
QString ProposedName(const QString& fileName);
// The proposed name in the program's folder.
QString ProposedPath(const QString& programFolder, const QString& fileName);

// The file as a picture: a metafile played at its natural size, or a bitmap or other picture
// through the picture loader. Null when it cannot be loaded.
QImage LoadPicture(const QString& path);
// Writes the picture as a 24-bit bitmap, replacing the file atomically.
bool SaveBitmap(const QImage& picture, const QString& path);

} // namespace lumisk::wmf2bmp
