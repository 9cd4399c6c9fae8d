/*
 * Stores the grid as the Latin-1 bytes of its run-length packed text. Reading is a capped read, a
 * run-length decode and an unpack. Writing goes through an atomic replace.
 */
#include "mdl_file.h"

#include "grid_text.h"
#include "platform/atomic_file.h"
#include "platform/bounded_file.h"

namespace charvo {

QByteArray MdlBytes(const DepthGrid& grid) {
    // Every code is below 256: one byte each, the bytes 128..145 kept as they are.
    return RunLengthEncode(EncodeGrid(grid)).toLatin1();
}

void ApplyMdlBytes(DepthGrid& grid, const QByteArray& bytes) {
    // Latin-1 maps each byte to the character of the same code, so codes up to 145 round-trip. The
    // cap also bounds arrays handed in directly.
    const QString text = QString::fromLatin1(bytes.left(qsizetype(MdlReadCap)));
    ApplyGridText(grid, RunLengthDecode(text));
}

bool FileExists(const QString& path) {
    return platform::isRegularFile(path);
}

bool ReadMdlFile(const QString& path, DepthGrid& grid) {
    const platform::BoundedRead start = platform::readFileStart(path, MdlReadCap);
    if (!start.ok()) return false;
    ApplyMdlBytes(grid, start.bytes);
    return true;
}

bool WriteMdlFile(const QString& path, const DepthGrid& grid) {
    return platform::writeFileAtomically(path, MdlBytes(grid));
}

} // namespace charvo
