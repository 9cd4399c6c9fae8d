#pragma once
// The display modes the screen offers and the switch between them, in the manner of the
// Windows mode enumeration: one record per mode, and a change that answers 0 (done), 1 (restart
// needed) or a negative failure code.

#include <QString>
#include <memory>
#include <vector>

namespace platform {

struct DisplayMode {
    int bitsPerPixel = 0;
    int width = 0;
    int height = 0;
    double refreshHz = 0;
    unsigned long id = 0; // the platform's own mode number
};

inline constexpr int DisplayChangeSuccessful = 0;
inline constexpr int DisplayChangeRestart = 1;
inline constexpr int DisplayChangeFailed = -1;
inline constexpr int DisplayChangeBadMode = -2;

class DisplayModes {
public:
    virtual ~DisplayModes() = default;
    virtual std::vector<DisplayMode> modes() const = 0;
    // The mode in effect: bits per pixel and size in pixels.
    virtual DisplayMode current() const = 0;
    // Sets the mode's bits per pixel, width and height.
    virtual int change(const DisplayMode& mode) = 0;
};

// A fixed list in memory; change() answers 0 for the size in effect and otherwise what a test
// asks for.
class MemoryDisplayModes : public DisplayModes {
public:
    std::vector<DisplayMode> list;
    DisplayMode now;
    int answer = DisplayChangeSuccessful;
    std::vector<DisplayMode> changes; // every call, in order

    std::vector<DisplayMode> modes() const override { return list; }
    DisplayMode current() const override { return now; }
    int change(const DisplayMode& mode) override;
};

} // namespace platform
