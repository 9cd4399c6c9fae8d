// libFuzzer target for rampel's mode files: any bytes give no ramp or one that survives its own
// file unchanged.

#include "gamma/mode_files.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto ramp = rampel::parseModeFile(bytes);
    if (!ramp) return 0;
    const auto back = rampel::parseModeFile(rampel::formatModeFile(*ramp));
    if (!back || *back != *ramp) __builtin_trap();
    return 0;
}
