#pragma once
// Saving and copying found icons: the captured 32 x 32 picture, fully opaque (every mask bit 0),
// written by the editor's icon writer in the smallest colour class that holds its colours.

#include "image_list.h"

#include <QString>
#include <vector>

namespace seekra {

bool WriteIconFile(const QImage& picture, const QString& path);

// "Icon " + number + ".ico" in folder for each of the numbers; a failed file does not stop the
// others. The number of files written.
int SaveNumberedIcons(const ImageList& images, const std::vector<int>& numbers,
                      const QString& folder);

} // namespace seekra
