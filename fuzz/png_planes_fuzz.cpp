// libFuzzer target for lumisk-cli's quick PNG reader, held to the picture loader: whatever
// pictures it takes, the loader must take too and give the same planes (else the quick path
// would write a file the full command refuses, or another one). Every chunk's checksum is made
// right before both read the input, so that mutations reach the decoders instead of stopping at
// a checksum; the raw input goes first, so damaged checksums are tried too.

#include "editor/cli/png_planes.h"
#include "editor/files/ico_reader.h"
#include "platform/pictures.h"

#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

namespace {

std::uint32_t crc32(const unsigned char* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// The PNG with every whole chunk's checksum recomputed.
std::string withRightChecksums(std::string_view file) {
    std::string out(file);
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    std::size_t pos = 8;
    while (out.size() >= pos + 12) {
        const std::uint32_t length = std::uint32_t(p[pos]) << 24 | std::uint32_t(p[pos + 1]) << 16 |
                                     std::uint32_t(p[pos + 2]) << 8 | p[pos + 3];
        if (length > out.size() - pos - 12) break;
        const std::uint32_t crc = crc32(p + pos + 4, 4 + std::size_t(length));
        for (int i = 0; i < 4; ++i)
            p[pos + 8 + length + std::size_t(i)] = (unsigned char)(crc >> (24 - 8 * i));
        pos += 12 + length;
    }
    return out;
}

bool samePlane(const std::vector<std::uint32_t>& quick, const QImage& loaded, int size) {
    for (int y = 0; y < size; ++y)
        if (std::memcmp(quick.data() + std::size_t(y) * std::size_t(size), loaded.constScanLine(y),
                        std::size_t(size) * 4) != 0)
            return false;
    return true;
}

void holdToTheLoader(std::string_view file) {
    const auto quick = lumisk::cli::ReadPngPlanes(file);
    if (!quick) return;
    const QImage picture =
        platform::pictures::decode(QByteArray::fromRawData(file.data(), qsizetype(file.size())));
    if (picture.isNull() || picture.width() != quick->size || picture.height() != quick->size)
        __builtin_trap();
    const auto planes = lumisk::icofile::PlanesOfPicture(picture, true);
    if (!samePlane(quick->mask, planes.mask, quick->size) ||
        !samePlane(quick->colour, planes.colour, quick->size))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    holdToTheLoader(file);
    holdToTheLoader(withRightChecksums(file));
    return 0;
}
