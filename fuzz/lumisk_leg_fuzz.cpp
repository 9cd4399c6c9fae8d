// libFuzzer target for the editor's language files: any bytes give captions for every line or a
// message saying why not.

#include "editor/languages/language_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const lumisk::LanguageRead read = lumisk::ParseLanguageFile(bytes, QStringLiteral("fuzz.leg"));
    if (read.captions.has_value() == !read.error.isEmpty()) __builtin_trap();
    return 0;
}
