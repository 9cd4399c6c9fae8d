/*
 * Opens an icon resource file once, fixes how many cells the browser shows, and then hands out
 * icons by cell index within that count.
 */
#include "icon_source.h"

namespace lumisk {

IconSource IconSource::Open(const QString& path) {
    IconSource source;
    source.animated_ = platform::IsAnimatedCursorName(path);
    source.file_ = platform::IconResourceFile::open(path);
    if (!source.file_) return source;
    if (!source.animated_) {
        source.count_ = source.file_->count();
        return source;
    }
    // Steps are drawn one after another until drawing fails.
    const int steps = source.file_->count();
    // Counting stops at the first step that cannot be drawn, so the steps after it are never
    // shown.
    while (source.count_ < steps && source.file_->icon(source.count_))
        ++source.count_;
    return source;
}

std::optional<platform::IconPlanes> IconSource::Icon(int i) const {
    if (!file_ || i < 0 || i >= count_) return std::nullopt;
    return file_->icon(i);
}

} // namespace lumisk
