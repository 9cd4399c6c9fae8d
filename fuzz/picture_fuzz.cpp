// libFuzzer target for the picture loader (.bmp .jpg .gif .png): any bytes give a null picture or
// one within the loader's caps.

#include "platform/pictures.h"

#include <QtGlobal>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The decoders report damaged data on the message channel; only survival matters here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage picture = platform::pictures::decode(bytes);
    if (!picture.isNull() && (picture.width() > 16384 || picture.height() > 16384))
        __builtin_trap();
    return 0;
}
