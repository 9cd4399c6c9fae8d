#pragma once
// Writing the open icon's surfaces as a single-image .ico, a .cur with a hot spot, or a .bmp: the
// codec's bytes (editor/codec/icon_encoder.h) for Qt's pictures. Files are replaced atomically: a
// failed write leaves the old file whole.

#include "editor/codec/icon_encoder.h"
#include "editor/document/palette.h"
#include "editor/files/ico_reader.h"
#include "platform/surface.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace lumisk::icofile {

// The image block of an icon or cursor: bitmap header (its image size field as given), palette,
// colour plane, mask plane. Palette256 is rebuilt from the colour plane for 8 bits. Empty when
// the planes are not square, not of one size, or the class is unknown.
QByteArray EncodeIconImage(const platform::Surface& mask, const platform::Surface& colour,
                           int iconDepth, ModPalette& palettes, std::uint32_t imageSizeField = 0);

// A whole single-image file. The cursor keeps its hot spot where icons keep planes and bits.
QByteArray EncodeIcon(const platform::Surface& mask, const platform::Surface& colour, int iconDepth,
                      ModPalette& palettes);
QByteArray EncodeCursor(const platform::Surface& mask, const platform::Surface& colour,
                        int iconDepth, ModPalette& palettes, int hotSpotX, int hotSpotY);
// A bitmap of the composite picture; Palette256 is rebuilt in the bitmap layout for 8 bits.
QByteArray EncodeBitmap(const platform::Surface& composite, int iconDepth, ModPalette& palettes);

bool WriteIcon(const platform::Surface& mask, const platform::Surface& colour, int iconDepth,
               ModPalette& palettes, const QString& path);
bool WriteCursor(const platform::Surface& mask, const platform::Surface& colour, int iconDepth,
                 ModPalette& palettes, int hotSpotX, int hotSpotY, const QString& path);
bool WriteBitmap(const platform::Surface& composite, int iconDepth, ModPalette& palettes,
                 const QString& path);

} // namespace lumisk::icofile
