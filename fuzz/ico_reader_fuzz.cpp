// libFuzzer target for the icon file reader: the file check, the count, the image list with its
// lines, the decoding of every listed image, and the multi-image rewrite's reading of a source.
// Besides memory errors it stops on any decoded picture that breaks the editor's encoding.

#include "editor/files/ico_reader.h"
#include "editor/files/multi_image.h"

#include <QtGlobal>
#include <cstddef>
#include <cstdint>

using namespace lumisk::icofile;

namespace {

void require(bool holds) {
    if (!holds) __builtin_trap();
}

void checkPlanes(const ImageInfo& info, const IconPlanes& planes) {
    require(planes.mask.width() == info.width);
    require(2 * std::int64_t(planes.mask.height()) == info.headerHeight);
    require(planes.colour.size() == planes.mask.size());
    const bool alphaRule = info.png || info.bitCount == 32;
    for (int y = 0; y < planes.mask.height(); ++y) {
        for (int x = 0; x < planes.mask.width(); ++x) {
            const QRgb m = planes.mask.pixel(x, y);
            require(m == 0xFF000000u || m == 0xFFFFFFFFu);
            // Transparency from alpha always leaves black behind it in the colour plane.
            if (alphaRule && m == 0xFFFFFFFFu && !(info.bitCount == 32 && !info.png))
                require(planes.colour.pixel(x, y) == 0xFF000000u);
        }
    }
}

} // namespace

// Qt's picture decoders complain about broken PNG data on the message channel; the fuzzer only
// cares whether the reader survives it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool taken = CheckIconFile(file);
    const auto count = ReadImageCount(file);
    if (taken) require(count && *count > 0);
    if (!count || *count <= 0) return 0;

    const auto images = ListImages(file, *count);
    if (!images) return 0;
    require(int(images->size()) == *count);
    for (const ImageInfo& info : *images) {
        require(!info.Line().isEmpty());
        const int item = info.ItemData();
        require(item == 1 || item == 4 || item == 8 || item == 24);
        if (const auto planes = DecodeImage(file, info)) checkPlanes(info, *planes);
    }

    // The rewrite reads every other image of the source through its entries.
    const QByteArray edited(304, '\0');
    if (const auto rewritten = ComposeMultiImageFile(file, 0, 32, 32, 1, edited)) {
        require(ReadImageCount(*rewritten) == count);
        require(rewritten->mid(6 + 16 * *count, edited.size()) == edited);
    }
    return 0;
}
