/*
 * Validates single-image icon files and keeps their raw directory entry and image block in one of
 * twelve slots, keyed by size and bit depth. The builder then concatenates the used slots into one
 * multi-image file. Load checks in order: capacity, the icon file check, the image count, the
 * decoded picture and finally the exact byte layout. It writes the slot only after all of these
 * pass. Build writes the header, the used entries from slot 11 down to 0 and the blocks in the
 * same order, then patches each entry's offset field. Previews are rendered once at load time over
 * previewBackground.
 */
#include "editor/builder/icon_builder.h"

#include "editor/files/ico_writer.h"
#include "platform/atomic_file.h"
#include "platform/little_endian.h"

namespace lumisk {

namespace {

using Outcome = BuilderLoad::Outcome;

constexpr int DepthBits[] = {1, 4, 8, 24};
constexpr int Sizes[] = {16, 32, 48};
// The directory header takes 6 bytes, so the first 16-byte entry spans bytes 6 to 21. That puts
// its image-offset field (entry byte 12) at 18.
constexpr int EntryOffset = 6;
constexpr int EntryBytes = 16;
constexpr int BitmapHeaderBytes = 40;

BuilderLoad refused(Outcome outcome, const QString& message) {
    return {outcome, -1, message};
}

std::uint16_t u16At(const QByteArray& b, qsizetype at) {
    return platform::le::read16(reinterpret_cast<const unsigned char*>(b.constData()) + at);
}
std::int32_t i32At(const QByteArray& b, qsizetype at) {
    return std::int32_t(
        platform::le::read32(reinterpret_cast<const unsigned char*>(b.constData()) + at));
}

// The icon as DrawIconEx draws it: the background kept where the mask is white, the colour
// plane combined by XOR.
QImage previewOf(const icofile::IconPlanes& planes, QRgb background) {
    // Mask and colour rows are combined as whole pixels. With background F0F0F0, a white mask and
    // colour 000000 give F0F0F0; a black mask shows the colour alone. Alpha from both planes is
    // dropped and the result is made opaque.
    QImage out(planes.colour.size(), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* mask = reinterpret_cast<const QRgb*>(planes.mask.constScanLine(y));
        const auto* colour = reinterpret_cast<const QRgb*>(planes.colour.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = 0xFF000000u | (((background & mask[x]) ^ colour[x]) & 0xFFFFFFu);
    }
    return out;
}

} // namespace

int BuilderSlotFor(int size, int bitCount) {
    int row = -1, column = -1;
    for (int i = 0; i < 3; ++i)
        if (Sizes[i] == size) row = i;
    for (int i = 0; i < 4; ++i)
        if (DepthBits[i] == bitCount) column = i;
    // Size picks the row and depth the column. For example, 32 pixels at 8 bits gives row 1,
    // column 2, so slot 7, whose block is ImageBlockBytes[7] = 2216 bytes. An unlisted size or
    // depth gives -1.
    return row < 0 || column < 0 ? -1 : 3 * column + row;
}

int BuilderSlotSize(int slot) {
    // Both functions index their tables without checks, so the slot must lie in 0..11.
    return Sizes[slot % 3];
}

int BuilderSlotBits(int slot) {
    return DepthBits[slot / 3];
}

BuilderLoad IconBuilder::LoadFile(const QString& path, const QString& name) {
    const std::optional<QByteArray> bytes = icofile::ReadIconFileBytes(path);
    if (!bytes) return refused(Outcome::NotAnIcon, BuilderNotAnIconMessage(name));
    return Load(*bytes, name);
}

BuilderLoad IconBuilder::Load(const QByteArray& file, const QString& name) {
    // Capacity is checked first, so ten used slots refuse any file. This holds even when the file
    // would only replace a slot that is already used.
    if (full()) return refused(Outcome::Full, BuilderFullMessage);
    if (!icofile::CheckIconFile(file))
        return refused(Outcome::NotAnIcon, BuilderNotAnIconMessage(name));
    const std::optional<int> count = icofile::ReadImageCount(file);
    // Both an unreadable count and a count of zero are reported as an unreadable count. Only a
    // count above one is reported as a multi-image file.
    if (!count || *count == 0)
        return refused(Outcome::CountUnreadable, BuilderCountUnreadableMessage(name));
    if (*count > 1) return refused(Outcome::MultiImage, BuilderMultiImageMessage(name));

    const BuilderLoad failed = refused(Outcome::LoadFailed, BuilderLoadFailedMessage);
    // The picture must load and be a square of 16, 32 or 48 pixels.
    const std::optional<icofile::ImageInfo> info = icofile::ReadImageInfo(file, 0);
    // PNG-compressed images are refused, since the block copied below must be a bitmap of the
    // slot's fixed layout.
    if (!info || info->png || !icofile::PassesSizeRule(*info)) return failed;
    const std::optional<icofile::IconPlanes> planes = icofile::DecodeImage(file, *info);
    if (!planes) return failed;

    const icofile::IconDirEntry& entry = info->entry;
    const qsizetype headerAt = entry.imageOffset;
    if (headerAt + BitmapHeaderBytes > file.size()) return failed;
    // Offset 14 of the 40-byte bitmap header holds its bit count. The length check just above
    // keeps this read inside the file.
    const int headerBits = u16At(file, headerAt + 14);
    int bits = entry.bitCount;
    // An entry depth outside 1, 4, 8 and 24 (0, for instance) falls back to the header's depth,
    // and a header depth of 0 means 24. An entry of 0 with a header of 8 gives 8; a header of 32
    // finds no slot and fails below.
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) bits = headerBits == 0 ? 24 : headerBits;
    const int size = int(info->width);
    const int slot = BuilderSlotFor(size, bits);
    // Copying bytes that are not exactly one image of the slot's layout would write a corrupt
    // file: the depth must have a slot, the image must follow the one entry, the entry and the
    // header must describe the slot's block.
    if (slot < 0 || entry.imageOffset != SingleImageOffset) return failed;
    const int blockBytes = ImageBlockBytes[slot];
    if (entry.bytesInRes != std::uint32_t(blockBytes) ||
        SingleImageOffset + qsizetype(blockBytes) > file.size())
        return failed;
    // The header must be the 40-byte kind. A non-zero header depth must equal the depth chosen
    // above, so a mismatched file cannot land in the wrong slot.
    if (i32At(file, headerAt) != BitmapHeaderBytes || (headerBits != 0 && headerBits != bits))
        return failed;

    // A file whose slot is already used overwrites that slot, and Used() stays the same.
    Slot& target = slots_[slot];
    target.used = true;
    // The copied entry still holds the source file's offset of 22; Build patches it.
    target.entry = file.mid(EntryOffset, EntryBytes);
    target.block = file.mid(SingleImageOffset, blockBytes);
    target.preview = previewOf(*planes, previewBackground);
    // Records only the latest successful load; Delete leaves it unchanged.
    lastFilled_ = slot;
    return {Outcome::Loaded, slot, {}};
}

void IconBuilder::Delete(int slot) {
    // Out-of-range slots are ignored; a deleted slot returns to the default, unused state.
    if (slot < 0 || slot >= BuilderSlots) return;
    slots_[slot] = Slot{};
}

int IconBuilder::Used() const {
    int n = 0;
    for (const Slot& s : slots_)
        n += s.used ? 1 : 0;
    return n;
}

QByteArray IconBuilder::Build() const {
    const int n = Used();
    QByteArray out;
    // Reserves for the worst case, with 7336 as the largest block; the actual size depends on the
    // slots used.
    out.reserve(6 + EntryBytes * n + 7336 * n);
    icofile::AppendDirHeader(out, 1, std::uint16_t(n));
    // All three loops must walk the slots in the same descending order, or entries, blocks and
    // patched offsets would stop matching.
    for (int s = BuilderSlots - 1; s >= 0; --s)
        if (slots_[s].used) out.append(slots_[s].entry);
    for (int s = BuilderSlots - 1; s >= 0; --s)
        if (slots_[s].used) out.append(slots_[s].block);
    // The offsets: the first image right after the directory, each next one after the last.
    qsizetype field = 18;
    std::uint32_t offset = 6 + EntryBytes * n;
    for (int s = BuilderSlots - 1; s >= 0; --s) {
        if (!slots_[s].used) continue;
        platform::le::patch32(out, field, offset);
        field += EntryBytes;
        offset += std::uint32_t(ImageBlockBytes[s]);
    }
    return out;
}

bool IconBuilder::WriteTo(const QString& path) const {
    // An empty path fails without building anything.
    return !path.isEmpty() && platform::writeFileAtomically(path, Build());
}

} // namespace lumisk
