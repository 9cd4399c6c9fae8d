#include "mdl_file.h"

#include "bounded_file.h"
#include "grid_text.h"
#include "platform/atomic_file.h"

namespace charvo {

QByteArray MdlBytes(const DepthGrid& grid) {
    // Every code is below 256: one byte each, the bytes 128..145 kept as they are.
    return RunLengthEncode(EncodeGrid(grid)).toLatin1();
}

void ApplyMdlBytes(DepthGrid& grid, const QByteArray& bytes) {
    const QString text = QString::fromLatin1(bytes.left(qsizetype(MdlReadCap)));
    ApplyGridText(grid, RunLengthDecode(text));
}

bool ReadMdlFile(const QString& path, DepthGrid& grid) {
    const auto prefix = ReadFilePrefix(path, MdlReadCap);
    if (!prefix) return false;
    ApplyMdlBytes(grid, prefix->bytes);
    return true;
}

bool WriteMdlFile(const QString& path, const DepthGrid& grid) {
    return platform::writeFileAtomically(path, MdlBytes(grid));
}

} // namespace charvo
