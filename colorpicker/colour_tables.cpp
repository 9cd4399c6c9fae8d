/*
 * Keeps the named-colour list and the system grid as compile-time arrays written in RRGGBB order
 * and converted to the program's colour layout. buildNames, evaluated at compile time, puts the
 * placeholder at index 0 so that list positions and name indices coincide, and FindColorName
 * searches that same table linearly. The grid is stored raw and converted on each SystemColorGrid
 * call, which takes 1-based indices. Nothing here changes after start-up, so the accessors hold no
 * state.
 */
#include "colour_tables.h"

namespace chromik {

namespace {

// Both tables are written red first (RRGGBB), as colours are usually quoted, and turned into
// 0x00BBGGRR values when compiled.
constexpr Colour fromRRGGBB(int rrggbb) {
    // Each byte is masked out separately: 0xFF8000 becomes rgb(255, 128, 0).
    return platform::rgb((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}

// Pairs a name literal with its RRGGBB number; the literals have static storage, so the finished
// table can keep the pointers.
struct RawName {
    const char* name;
    int rrggbb;
};

// The bound is fixed by NamedColorCount: fewer initialisers would leave trailing entries with a
// null name and value 0, more would not compile. The order matters because FindColorName returns
// the first match.
constexpr RawName rawNames[NamedColorCount] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflower", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8B},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

// Entry k - 1 is grid index k; the bound catches extra entries at compile time and would zero-fill
// missing ones.
constexpr int rawGrid[SystemColorGridSize] = {
    0xFFFFFF, 0xCC6600, 0xFF9999, 0x663333, 0xFF33FF, 0x9933CC, 0x330066, 0x0000CC, 0x33CCFF,
    0x00CCCC, 0x33CC66, 0x00FF33, 0x336600, 0x999933, 0xFFFFCC, 0x996633, 0xFF6666, 0xFF99CC,
    0xFF00FF, 0x9933FF, 0x9999CC, 0x0033CC, 0x00CCFF, 0x99FFCC, 0x00CC66, 0x00FF00, 0x99FF00,
    0x999900, 0xFFFF99, 0x663300, 0xFF3333, 0xFF3399, 0xCC3399, 0x9900FF, 0x6666FF, 0x000033,
    0x3399CC, 0x66FFCC, 0x009933, 0x00CC00, 0x99FF33, 0x666600, 0xFFFF66, 0xFFCC99, 0xFF0033,
    0xFF0099, 0xCC99CC, 0x660099, 0x6666CC, 0x0066FF, 0x0099CC, 0x33FFCC, 0x99FF99, 0x33CC33,
    0x99CC66, 0xCCCCCC, 0xFFFF33, 0xFF9966, 0xCC0033, 0xCC0066, 0xCC66CC, 0x663366, 0x666699,
    0x0066CC, 0x003333, 0x00FFCC, 0x66FF66, 0x00CC33, 0x99CC00, 0x999999, 0xFFFF00, 0xFF6600,
    0xCC9999, 0x993366, 0xCC00CC, 0x9966CC, 0x333399, 0x3366CC, 0x99CCCC, 0x33CCCC, 0x33FF66,
    0x66FF00, 0x99CC33, 0x666666, 0xCCCC00, 0xCC6633, 0xCC6666, 0x660033, 0xCC33CC, 0x9966FF,
    0x333366, 0x0033FF, 0x66CCCC, 0x009999, 0x00FF66, 0x66FF33, 0x669900, 0x333333, 0xFFCC66,
    0x993300, 0xCC3333, 0xFF66CC, 0x990099, 0x6600CC, 0x3333FF, 0x003399, 0x339999, 0x66CC99,
    0x339933, 0x33FF00, 0xCCFF66, 0x000000, 0xFFCC00, 0x660000, 0x993333, 0xFF00CC, 0x993399,
    0x6633CC, 0x3300FF, 0x003366, 0x669999, 0x33CC99, 0x006600, 0x33CC00, 0xCCFF00, 0xFFFFFF,
    0xFFCC33, 0xFF6633, 0x990033, 0xFF33CC, 0xCC66FF, 0x663399, 0x3300CC, 0x99CCFF, 0x006666,
    0x00CC99, 0xCCFFCC, 0x339900, 0xCCFF33, 0xFFFFFF, 0xCC9900, 0xCC3300, 0x330000, 0xCC6699,
    0xCC33FF, 0x330033, 0x3333CC, 0x3399FF, 0x336666, 0x339966, 0x99CC99, 0x009900, 0xCCCC99,
    0xFFFFFF, 0xCC9933, 0xFF3300, 0xFF6699, 0xCC0099, 0xCC00FF, 0xCCCCFF, 0x000099, 0x0099FF,
    0xCCFFFF, 0x009966, 0x66CC66, 0xCCFF99, 0x666633, 0xFFFFFF, 0x996600, 0xFF0000, 0xFF3366,
    0x990066, 0x9900CC, 0x9999FF, 0x000066, 0x6699CC, 0x99FFFF, 0x006633, 0x669966, 0x99FF66,
    0x333300, 0xFFFFFF, 0xFF9900, 0xCC0000, 0xFF0066, 0xFFCCFF, 0x996699, 0x6633FF, 0x6699FF,
    0x336699, 0x66FFFF, 0x66FF99, 0x336633, 0x66CC00, 0xCCCC66, 0xFFFFFF, 0xFF9933, 0x990000,
    0xCC3366, 0xFF99FF, 0x660066, 0x6600FF, 0x3366FF, 0x006699, 0x33FFFF, 0x33FF99, 0x003300,
    0x66CC33, 0xCCCC33, 0xFFFFFF, 0xCC9966, 0xFFCCCC, 0x996666, 0xFF66FF, 0xCC99FF, 0x330099,
    0x0000FF, 0x66CCFF, 0x00FFFF, 0x00FF99, 0x33FF33, 0x669933, 0x999966, 0xFFFFFF,
};

// One slot longer than rawNames to make room for the placeholder; being constexpr, the whole table
// is built by the compiler.
constexpr std::array<NamedColor, NamedColorCount + 1> buildNames() {
    std::array<NamedColor, NamedColorCount + 1> names{};
    // FindColorName starts at 1, so the placeholder's NoColour never matches a lookup.
    names[0] = {"[not in the list]", platform::NoColour};
    for (int i = 0; i < NamedColorCount; ++i)
        names[i + 1] = {rawNames[i].name, fromRRGGBB(rawNames[i].rrggbb)};
    return names;
}

// Static storage in an anonymous namespace, so the span handed out by NamedColors stays valid for
// the whole run.
constexpr auto namedColors = buildNames();

} // namespace

std::span<const NamedColor> NamedColors() {
    // The array converts to a span over all NamedColorCount + 1 entries, placeholder included.
    return namedColors;
}

int FindColorName(Colour value) {
    // The comparison uses the whole value, so a value with bits set above the third byte matches
    // no name and yields 0.
    for (int k = 1; k <= NamedColorCount; ++k)
        if (namedColors[k].value == value) return k;
    // 0 is the placeholder's index, so callers can use the result as a list index directly.
    return 0;
}

Colour SystemColorGrid(int index) {
    // Both 0 and SystemColorGridSize + 1 fall outside and give NoColour.
    if (index < 1 || index > SystemColorGridSize) return platform::NoColour;
    // The raw table is 0-based, hence index - 1.
    return fromRRGGBB(rawGrid[index - 1]);
}

} // namespace chromik
