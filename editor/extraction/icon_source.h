#pragma once
// The file the icon browser shows: opened once, counted the way the browser counts (an animated
// cursor by drawing its steps until one fails, anything else by the icons reported), and asked
// for one icon per grid cell.

#include "platform/icons/icon_resources.h"

#include <QString>
#include <optional>

namespace lumisk {

class IconSource {
public:
    // A file that cannot be read counts 0.
    static IconSource Open(const QString& path);

    bool Animated() const { return animated_; }
    int Count() const { return count_; }
    // Cell i: icon i, or for an animated cursor its first icon at step i.
    std::optional<platform::IconPlanes> Icon(int i) const;

private:
    std::optional<platform::IconResourceFile> file_;
    bool animated_ = false;
    int count_ = 0;
};

} // namespace lumisk
