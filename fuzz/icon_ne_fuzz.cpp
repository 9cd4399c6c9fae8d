// libFuzzer target for the icon reader over 16-bit programs and icon libraries (NE); seeded with
// such files.

#include "icon_resources_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return iconfuzz::run(data, size, false);
}
