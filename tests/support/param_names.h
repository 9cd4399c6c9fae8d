#pragma once
// Readable names for the cases of parameterised tests: GoogleTest and ctest accept only letters,
// digits and underscores there.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport {

// The text reduced to a name part: letters and digits kept, every other run of characters one
// underscore, at most 24 characters.
inline std::string namepart(std::string_view text) {
    std::string part;
    for (unsigned char ch : text) {
        if (std::isalnum(ch) && ch < 0x80)
            part += char(ch);
        else if (part.empty() || part.back() != '_')
            part += '_';
        if (part.size() >= 24) break;
    }
    return part;
}

// A unique case name: its place in the table, then what the text shows of it.
inline std::string caseName(std::size_t index, std::string_view text) {
    std::string name = "c" + std::to_string(index);
    const std::string part = namepart(text);
    if (!part.empty() && part != "_") name += (part.front() == '_' ? "" : "_") + part;
    while (name.back() == '_')
        name.pop_back();
    return name;
}

} // namespace testsupport
