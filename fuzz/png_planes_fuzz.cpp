// libFuzzer target for lumisk-cli's quick PNG reader, held to the picture loader: whatever
// pictures it takes, the loader must take too and give the same planes (else the quick path
// would write a file the full command refuses, or another one).

#include "editor/cli/png_planes.h"
#include "editor/files/ico_reader.h"
#include "platform/pictures.h"

#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

namespace {

bool samePlane(const std::vector<std::uint32_t>& quick, const QImage& loaded, int size) {
    for (int y = 0; y < size; ++y)
        if (std::memcmp(quick.data() + std::size_t(y) * std::size_t(size), loaded.constScanLine(y),
                        std::size_t(size) * 4) != 0)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto quick = lumisk::cli::ReadPngPlanes(file);
    if (!quick) return 0;
    const QImage picture = platform::pictures::decode(
        QByteArray::fromRawData(file.data(), qsizetype(file.size())));
    if (picture.isNull() || picture.width() != quick->size || picture.height() != quick->size)
        __builtin_trap();
    const auto planes = lumisk::icofile::PlanesOfPicture(picture, true);
    if (!samePlane(quick->mask, planes.mask, quick->size) ||
        !samePlane(quick->colour, planes.colour, quick->size))
        __builtin_trap();
    return 0;
}
