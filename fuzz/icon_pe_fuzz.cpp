// libFuzzer target for the icon reader over programs and libraries (PE32 and PE32+); seeded with
// such files.

#include "icon_resources_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return iconfuzz::run(data, size, false);
}
