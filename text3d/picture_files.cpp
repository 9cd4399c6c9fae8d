/*
 * Metafiles go to the metafile renderer, every other picture to the general loader.
 */
#include "picture_files.h"

#include "platform/metafile/metafile.h"
#include "platform/pictures.h"

namespace glyphor {

QImage loadPicture(const QString& path) {
    if (platform::looksLikeMetafile(path)) return platform::renderMetafile(path);
    return platform::pictures::load(path);
}

} // namespace glyphor
