#pragma once
// .mdl character files: the run-length text of the packed grid, one byte per character equal
// to its code (digits 48..57, packed values 0..80 as codes 65..145), with no header, length or
// terminator.

#include "depth_grid.h"

#include <QByteArray>
#include <QString>

namespace charvo {

// Only the first GridTextLength decoded characters shape the grid; a file never needs more than
// a few kilobytes to reach them, so reading stops here.
inline constexpr qint64 MdlReadCap = 64 * 1024;

QByteArray MdlBytes(const DepthGrid& grid);
// Sets the grid from the bytes of a file (their first MdlReadCap bytes).
void ApplyMdlBytes(DepthGrid& grid, const QByteArray& bytes);

// True when path names a regular file (a FIFO, socket, device or folder never counts).
bool FileExists(const QString& path);

// False, with the grid untouched, when the file is missing or not a regular file.
bool ReadMdlFile(const QString& path, DepthGrid& grid);
// Replaces the file atomically; false (the old file whole) when it cannot be written.
bool WriteMdlFile(const QString& path, const DepthGrid& grid);

} // namespace charvo
