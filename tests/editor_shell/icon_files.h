#pragma once
// Icon files for the window's file tests: the shared real-world icons, and any icon file read
// back through the file engine's own reader to compare with what the window holds.

#include "editor/document/editor_document.h"
#include "editor/files/ico_reader.h"
#include "platform/surface.h"
#include "support/test_paths.h"

#include <QFile>
#include <QString>
#include <optional>

namespace shelltest {

// An icon of the shared fixtures, by its file name.
inline QString fixtureIcon(const QString& name) {
    return testsupport::testDataPath(QStringLiteral("fixtures/ico/") + name);
}

// One image of an icon file as the editor's reader decodes it, and the file's image count.
struct ReadBack {
    platform::Surface mask;
    platform::Surface colour;
    int count = 0;
};

inline std::optional<ReadBack> readBackIcon(const QString& path, int index = 0) {
    using namespace lumisk::icofile;
    const auto file = ReadIconFileBytes(path);
    if (!file || !CheckIconFile(*file)) return std::nullopt;
    const auto count = ReadImageCount(*file);
    const auto info = ReadImageInfo(*file, index);
    if (!count || !info) return std::nullopt;
    const auto planes = DecodeImage(*file, *info);
    if (!planes) return std::nullopt;
    ReadBack back;
    back.mask.setImage(planes->mask);
    back.colour.setImage(planes->colour);
    back.count = *count;
    return back;
}

// The first icon pixel where the document's planes and the read-back ones differ, or an empty
// text when they are the same.
inline QString planesDiffer(const lumisk::EditorDocument& doc, const ReadBack& back) {
    const int s = doc.IconSize;
    if (back.mask.width() != s || back.colour.width() != s || back.colour.height() != s)
        return QStringLiteral("the file's image is %1 pixels, the document %2")
            .arg(back.colour.width())
            .arg(s);
    for (int j = 0; j < s; ++j)
        for (int i = 0; i < s; ++i)
            if (doc.PicMask.GetPixel(i, j) != back.mask.GetPixel(i, j) ||
                doc.PicImage.GetPixel(i, j) != back.colour.GetPixel(i, j))
                return QStringLiteral("pixel (%1, %2): document %3/%4, file %5/%6")
                    .arg(i)
                    .arg(j)
                    .arg(doc.PicMask.GetPixel(i, j), 6, 16, QLatin1Char('0'))
                    .arg(doc.PicImage.GetPixel(i, j), 6, 16, QLatin1Char('0'))
                    .arg(back.mask.GetPixel(i, j), 6, 16, QLatin1Char('0'))
                    .arg(back.colour.GetPixel(i, j), 6, 16, QLatin1Char('0'));
    return {};
}

// A copy of a file, for tests that write over it.
inline bool copyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace shelltest
