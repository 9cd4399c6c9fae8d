#pragma once
// The tint square as a 24-bit bitmap file: the byte image (54 header bytes, then the rows
// bottom-up, blue first), the writer that fills in the header, and the round trip through a
// private temporary file that gives the palette area its picture.

#include "platform/colour.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

class QIODevice;

namespace chromik {

using platform::Colour;

inline constexpr int BitmapHeaderSize = 54;
inline constexpr int TintSquareSide = 256;
inline constexpr int TintSquareFileSize = BitmapHeaderSize + TintSquareSide * TintSquareSide * 3;

// Copies count bytes into image from position on (0-based) and advances position past them.
// Bytes that would fall outside the image are not written.
void AppendBytes(QByteArray& image, const char* bytes, int count, int& position);

// The byte image of the tint square of c: header space left blank, pixels from offset 54 on,
// bottom row first, each row left to right.
QByteArray TintSquareImage(Colour c, int step);

// Fills the 54-byte header of a 24-bit bottom-up bitmap into the front of image. False (and
// nothing changed) when the image does not hold exactly height x width pixels of 3 bytes, or
// when its rows would need padding.
bool FillBitmapHeader(int height, int width, QByteArray& image);

// Fills the header and writes the whole byte image. The named-file form replaces the file
// atomically; the device form writes to an open device (a temporary file).
bool WriteBitmapFile(int height, int width, QByteArray& image, const QString& fileName);
bool WriteBitmapFile(int height, int width, QByteArray& image, QIODevice& device);

// Builds the tint square of c, writes it to a fresh private file in folder, loads it back and
// removes the file. Null when the file cannot be made, written or read.
QImage MakeTintSquarePicture(Colour c, int step, const QString& folder = QDir::tempPath());

} // namespace chromik
