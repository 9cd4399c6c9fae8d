/*
 * Rebuilds a multi-image icon file around one edited image. ComposeMultiImageFile works on bytes
 * alone: it checks every entry and kept image against the source before building the output.
 * RewriteMultiImageFile encodes the planes, composes the file and replaces the destination
 * atomically, mapping each failure to one of the descriptions below.
 */
#include "multi_image.h"

#include "editor/codec/ico_layout.h"
#include "ico_reader.h"
#include "ico_writer.h"
#include "platform/atomic_file.h"
#include "platform/little_endian.h"

#include <QFileInfo>

namespace lumisk::icofile {

namespace {

// The run-time's descriptions of the errors a rewrite can meet.
const QString FileNotFound = QStringLiteral("文件未找到");
const QString InputPastEnd = QStringLiteral("输入超出文件尾");
const QString PathNotFound = QStringLiteral("路径未找到");
const QString AccessError = QStringLiteral("路径/文件访问错误");
const QString FileTooLarge = QStringLiteral("文件太大");

using platform::le::patch32;

// When the destination's folder exists, the failure is reported as an access error; when the
// folder is missing, as path not found.
QString writeFailure(const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return folder.isDir() ? AccessError : PathNotFound;
}

} // namespace

std::optional<QByteArray> ComposeMultiImageFile(const QByteArray& source, int chosenIndex,
                                                int width, int height, int bitCount,
                                                const QByteArray& editedImage, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    const auto header = ReadDirHeader(source);
    if (!header || header->count == 0) return std::nullopt;
    const int n = header->count;
    if (chosenIndex < 0 || chosenIndex >= n) return std::nullopt;

    // Every entry and every kept image must lie in the source before anything is written.
    std::vector<IconDirEntry> entries;
    entries.reserve(size_t(n));
    // The total starts with the directory, which keeps one entry per image, plus the edited block.
    // The chosen image's old block is never copied, so it is not counted.
    std::int64_t total =
        IconDirHeaderSize + std::int64_t(IconDirEntrySize) * n + editedImage.size();
    for (int i = 0; i < n; ++i) {
        const auto entry = ReadDirEntry(source, i);
        if (!entry) return std::nullopt;
        if (i != chosenIndex) {
            // Each kept image is counted once per entry, so two entries sharing one block add its
            // size twice, since the output gives each entry its own copy.
            const std::int64_t end = std::int64_t(entry->imageOffset) + entry->bytesInRes;
            if (end > source.size()) return std::nullopt;
            total += entry->bytesInRes;
        }
        // Checked as it grows: thousands of entries sharing one large block add up quickly.
        if (total > MaxIconFileBytes) {
            if (tooLarge) *tooLarge = true;
            return std::nullopt;
        }
        entries.push_back(*entry);
    }

    QByteArray out;
    out.reserve(qsizetype(total));
    out.append(source.constData(), IconDirHeaderSize);

    const auto firstImage = std::uint32_t(IconDirHeaderSize + IconDirEntrySize * n);
    // Width and height keep only their low byte, so 256 is stored as 0. Planes is written as 1,
    // followed by the given bit count.
    AppendDirEntry(out, {std::uint8_t(width & 0xFF), std::uint8_t(height & 0xFF), 0, 0, 1,
                         std::uint16_t(bitCount), std::uint32_t(editedImage.size()), firstImage});

    // The kept entries, offsets patched as their images are appended below.
    std::vector<qsizetype> offsetFields;
    for (int i = 0; i < n; ++i) {
        if (i == chosenIndex) continue;
        const qsizetype at = IconDirHeaderSize + qsizetype(IconDirEntrySize) * i;
        out.append(source.constData() + at, IconDirEntrySize);
        // The offset field is the entry's last four bytes. Its position is remembered and filled
        // in once the image's new place is known.
        offsetFields.push_back(out.size() - 4);
    }

    out.append(editedImage);
    size_t kept = 0;
    for (int i = 0; i < n; ++i) {
        if (i == chosenIndex) continue;
        // Kept images follow in source order. For example, with n = 3 and chosenIndex = 1, the
        // file holds the edited image, then source images 0 and 2.
        patch32(out, offsetFields[kept++], std::uint32_t(out.size()));
        out.append(source.constData() + entries[size_t(i)].imageOffset,
                   qsizetype(entries[size_t(i)].bytesInRes));
    }
    return out;
}

bool RewriteMultiImageFile(const platform::Surface& mask, const platform::Surface& colour,
                           int iconDepth, ModPalette& palettes, ModPixmoorFileIO& fileIO,
                           const QString& sourcePath, const QString& destinationPath,
                           QString* errorDescription) {
    auto fail = [&](const QString& why) {
        if (errorDescription) *errorDescription = why;
        return false;
    };
    // The source is read whole before anything is replaced: the destination may be the source.
    const auto source = ReadIconFileBytes(sourcePath);
    if (!source) return fail(FileNotFound);

    const int bitCount = BitCountOfDepth(iconDepth);
    const int size = colour.width();
    const auto imageBytes = std::uint32_t(IconImageBytes(size, bitCount));
    const QByteArray image = EncodeIconImage(mask, colour, iconDepth, palettes, imageBytes);
    if (image.isEmpty()) return fail(AccessError);

    bool tooLarge = false;
    const auto file = ComposeMultiImageFile(*source, fileIO.ChosenIndex, fileIO.ChosenWidth,
                                            fileIO.ChosenHeight, bitCount, image, &tooLarge);
    // Any other compose failure, including a chosen index outside the entries, is reported as
    // input past end.
    if (!file) return fail(tooLarge ? FileTooLarge : InputPastEnd);

    const QString destination = destinationPath.isEmpty() ? sourcePath : destinationPath;
    if (!platform::writeFileAtomically(destination, *file)) return fail(writeFailure(destination));
    // The edited image is now entry 0 of the written file, so a later rewrite of this file
    // replaces that entry.
    fileIO.ChosenIndex = 0;
    return true;
}

} // namespace lumisk::icofile
