#pragma once
// Icons inside programs, libraries, icon libraries, icon files and animated cursors, read the way
// the platform's ExtractIconEx and DrawIconEx give them: PE32 and PE32+ (.exe, .dll, .ocx, .cpl),
// NE (16-bit programs and .icl libraries), plain .ico files and animated cursors (.ani).
//
// Nothing in a file is trusted: every offset and size is checked against the file's end before a
// byte is read, directories that loop or count into the millions are cut short, and only the
// bytes a format needs are read (never a whole large file). What it allocates is bounded by the
// file's size plus the decoded images (at most 256 x 256 pixels each).

#include "platform/colour.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Surface;

// One icon as two planes of the same size, top row first. The colour (XOR) plane holds
// 0x00BBGGRR values; the mask (AND) plane holds 1 where the background shows through (a mask 1
// under a non-black colour inverts the background there, as on Windows).
struct IconPlanes {
    int width = 0;
    int height = 0;
    std::vector<Colour> colour;
    std::vector<std::uint8_t> mask;

    Colour colourAt(int x, int y) const { return colour[std::size_t(y) * width + x]; }
    bool transparentAt(int x, int y) const { return mask[std::size_t(y) * width + x] != 0; }
};

// The side every extracted icon has.
inline constexpr int LargeIconSide = 32;

enum class IconFileKind { Pe, Ne, Ico, AnimatedCursor };

// True when the file name marks an animated cursor: it ends in ".ani", compared in lower case.
// The name decides, not the content.
bool IsAnimatedCursorName(const QString& path);

class IconResourceFile {
public:
    // Files larger than this are refused without reading them.
    static constexpr qint64 MaxFileBytes = qint64(1) << 30;

    // Reads the headers and the resource directory only. Refuses (nothing, with the reason in
    // *error when given) what is not a regular readable file (FIFOs, sockets and devices are
    // never opened, so this never blocks), files larger than MaxFileBytes, and files that are
    // none of the kinds above. A readable program or library without icons opens with count 0.
    // Whether the file is an animated cursor comes from its name (IsAnimatedCursorName).
    static std::optional<IconResourceFile> open(const QString& path, QString* error = nullptr);
    // The same over bytes already in memory; animated chooses the animated-cursor reading.
    static std::optional<IconResourceFile> fromBytes(QByteArray bytes, bool animated,
                                                     QString* error = nullptr);

    IconResourceFile(IconResourceFile&&) noexcept;
    IconResourceFile& operator=(IconResourceFile&&) noexcept;
    IconResourceFile(const IconResourceFile&) = delete;
    IconResourceFile& operator=(const IconResourceFile&) = delete;
    ~IconResourceFile();

    IconFileKind kind() const;

    // ExtractIconEx(path, -1): the number of icon groups of a program or library, 1 for an icon
    // file. For an animated cursor: its number of animation steps (the steps DrawIconEx can
    // draw), which is what the extract dialog counts.
    int count() const;

    // The large icon with this index (0-based) as ExtractIconEx hands it out, at 32 x 32: the 32 x
    // 32 image of the greatest depth in the group, else the nearest size scaled. For an animated
    // cursor the index is the animation step of its first icon. Nothing when the index is out of
    // range or the image cannot be decoded; the reason goes to *error when given.
    std::optional<IconPlanes> icon(int index, QString* error = nullptr) const;

    struct State; // what the reader keeps between calls

private:
    explicit IconResourceFile(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// DrawIconEx's flags.
enum DrawIconFlags : unsigned { DI_MASK = 0x1, DI_IMAGE = 0x2, DI_NORMAL = 0x3 };

// Draws the planes at (x, y) at their own size. DI_NORMAL combines the mask by AND and then the
// colour by XOR (so mask 1 over a non-black colour inverts the background); DI_MASK alone copies
// the mask (white where transparent, black elsewhere); DI_IMAGE alone copies the colour plane.
// Returns false when there is nothing to draw.
bool DrawIconEx(Surface& target, int x, int y, const IconPlanes& icon, unsigned flags = DI_NORMAL);

} // namespace platform
