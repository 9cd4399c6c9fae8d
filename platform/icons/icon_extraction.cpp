// The decoding half of IconResourceFile: the large icon of a group, an icon file or an
// animation step.

#include "icon_file_state.h"

namespace platform {

using namespace icons;

std::optional<IconPlanes> IconResourceFile::icon(int index, QString* error) const {
    const State& s = *state_;
    if (index < 0 || index >= count()) {
        if (error) *error = QStringLiteral("there is no icon %1").arg(index);
        return std::nullopt;
    }
    switch (s.kind) {
    case IconFileKind::Pe:
    case IconFileKind::Ne: {
        const auto images = s.resources->groupImages(index, error);
        if (!images) return std::nullopt;
        return ExtractLargeIcon(*s.source, *images, error);
    }
    case IconFileKind::Ico:
        return ExtractLargeIcon(*s.source, s.images, error);
    case IconFileKind::AnimatedCursor: {
        const auto frame = s.cursor.frameOfStep(index);
        if (!frame) return std::nullopt;
        return ExtractLargeIcon(*s.source, FrameImages(*s.source, *frame), error);
    }
    }
    return std::nullopt;
}

} // namespace platform
