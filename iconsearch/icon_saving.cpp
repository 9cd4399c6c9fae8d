/*
 * Writes captured pictures as icon files through the editor's icon writer, either one picture to
 * one path or a chosen set of listed images as numbered files in one folder.
 */
#include "icon_saving.h"

#include "editor/document/palette.h"
#include "editor/files/ico_writer.h"
#include "platform/surface.h"

namespace seekra {

bool WriteIconFile(const QImage& picture, const QString& path) {
    if (picture.isNull()) return false;
    platform::Surface colour;
    colour.setImage(picture);
    // The mask is a plane of Black the size of the colour plane, which the header describes as
    // every mask bit 0.
    const platform::Surface mask(colour.width(), colour.height(), platform::Black);
    lumisk::ModPalette palettes;
    lumisk::FillStandardPalettes(palettes);
    // The depth comes from the colours the picture actually holds, so the file is written in the
    // smallest class that keeps them.
    const int depth = lumisk::ClassifyDepth(colour, true);
    return lumisk::icofile::WriteIcon(mask, colour, depth, palettes, path);
}

int SaveNumberedIcons(const ImageList& images, const std::vector<int>& numbers,
                      const QString& folder) {
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    int written = 0;
    for (const int i : numbers) {
        // Numbers outside 1..count are skipped silently: with 5 images and numbers {0, 3, 9}, only
        // "Icon 3.ico" is attempted.
        if (i < 1 || i > images.count()) continue;
        const QString path = base + QStringLiteral("Icon ") + QString::number(i) + ".ico";
        if (WriteIconFile(images.image(i).picture, path)) ++written;
    }
    return written;
}

} // namespace seekra
