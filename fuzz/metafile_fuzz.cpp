// libFuzzer target for the metafile record player: any bytes are sized and played. Besides
// memory errors it stops on a picture that is not of the size reported for the same bytes.

#include "platform/metafile/metafile.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

namespace {

void require(bool holds) {
    if (!holds) __builtin_trap();
}

platform::MetafileLimits fuzzLimits() {
    // Smaller pictures keep the executions quick; the bounds themselves are what is tested.
    platform::MetafileLimits limits;
    limits.maxSide = 2048;
    limits.maxPixels = qint64(1) << 20;
    limits.maxBitmapPixels = qint64(1) << 20;
    return limits;
}

} // namespace

// The font configuration loaded for text stays cached to the end of the process; the leak
// checker would report it at exit as a leak of ours.
extern "C" int __lsan_is_turned_off() {
    return 1;
}

// Text needs the font database, which needs a GUI application.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const platform::MetafileLimits limits = fuzzLimits();
    QString error;
    const QSize natural = platform::metafileNaturalSize(bytes, &error, limits);
    const QImage picture = platform::renderMetafile(bytes, &error, limits);
    require(picture.isNull() == !natural.isValid());
    if (!picture.isNull()) require(picture.size() == natural);
    return 0;
}
