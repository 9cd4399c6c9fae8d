#pragma once
// The two fixed colour tables of the picker: the named web colours of the names list (with the
// "[not in the list]" placeholder in front) and the 224-colour system grid.

#include "platform/colour.h"

#include <QString>
#include <array>
#include <span>

namespace chromik {

using platform::Colour;

struct NamedColor {
    const char* name;
    Colour value; // 0x00BBGGRR; -1 for the placeholder
};

// Entry 0 is "[not in the list]" (-1); entries 1..140 are the names in alphabetical order.
std::span<const NamedColor> NamedColors();
inline constexpr int NamedColorCount = 140;

// The first entry from 1 upward whose value equals value exactly, 0 when none does; so
// duplicate values resolve to the earlier name (aqua before cyan, fuchia before magenta).
int FindColorName(Colour value);

// Index 1..224 of the system grid (values as 0x00BBGGRR); NoColour outside that range.
Colour SystemColorGrid(int index);
inline constexpr int SystemColorGridSize = 224;

} // namespace chromik
