// libFuzzer target for the .mdl reader: any bytes decode into a grid of valid depths without
// reading past the cap or growing past the grid, and the grid then survives its own file.

#include "charpicture/grid_text.h"
#include "charpicture/mdl_file.h"

#include <QString>
#include <cstddef>
#include <cstdint>

using namespace charvo;

namespace {

void require(bool holds) {
    if (!holds) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    const QString text = QString::fromLatin1(bytes.left(qsizetype(MdlReadCap)));
    require(RunLengthDecode(text).size() <= GridTextLength);

    DepthGrid grid;
    ApplyMdlBytes(grid, bytes);
    for (int i = 0; i < CellCount; ++i)
        require(grid.depth(i) >= 0 && grid.depth(i) <= 2);

    // What the program would write for this grid reads back as the same grid.
    const QByteArray written = MdlBytes(grid);
    require(written.size() <= 2 * 4 * GridTextLength);
    DepthGrid back;
    back.setDepth(0, 2);
    ApplyMdlBytes(back, written);
    require(back == grid);
    require(EncodeGrid(grid).size() == GridTextLength);
    return 0;
}
