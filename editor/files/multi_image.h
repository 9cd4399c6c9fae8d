#pragma once
// Saving an image taken from a multi-image icon file: the file is rewritten with the edited
// image as entry 0 and every other image kept byte for byte, in source order.

#include "editor/document/palette.h"
#include "file_state.h"
#include "platform/surface.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace lumisk::icofile {

// The rewritten file from the source's bytes and the edited image's block (its header's image
// size field already holding the block's size). Nothing when the source's header, entries or
// images do not lie within it, or chosenIndex names no entry. Entries may share one block, so
// the result could be many times the source: nothing either (and tooLarge set) when it would be
// larger than the reader accepts.
std::optional<QByteArray> ComposeMultiImageFile(const QByteArray& source, int chosenIndex,
                                                int width, int height, int bitCount,
                                                const QByteArray& editedImage,
                                                bool* tooLarge = nullptr);

// Reads the source whole, then replaces destination (empty: the source itself) atomically, so
// choosing the source as destination keeps every other image. On success the remembered index
// becomes 0; on failure errorDescription says what went wrong and no file has changed.
bool RewriteMultiImageFile(const platform::Surface& mask, const platform::Surface& colour,
                           int iconDepth, ModPalette& palettes, ModPixmoorFileIO& fileIO,
                           const QString& sourcePath, const QString& destinationPath,
                           QString* errorDescription = nullptr);

} // namespace lumisk::icofile
