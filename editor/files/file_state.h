#pragma once
// What the file commands remember between calls: the image chosen from a multi-image file (the
// rewrite puts the edited image back in its place) and the last filter of the extract dialog.

#include <cstdint>

namespace lumisk {

// The outcome of the image choice: the line's index, its item data and the two numbers the line
// starts with. A width of 0 means the choice was cancelled.
struct MultiIconChoice {
    int index = 0;
    int bitCount = 0;
    double width = 0;
    double height = 0;
};

struct ModPixmoorFileIO {
    // The image of a multi-image source the document is, as listed when it was opened. The
    // rewrite makes it entry 0, and the next rewrite replaces that entry.
    std::int16_t ChosenIndex = 0;
    std::int16_t ChosenBitCount = 0;
    std::int16_t ChosenWidth = 0;
    std::int16_t ChosenHeight = 0;
    // The filter the program-or-library dialog starts with ("Executable (*.exe)").
    std::int16_t ExtractFilterIndex = 4;
};

} // namespace lumisk
