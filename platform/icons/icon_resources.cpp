#include "icon_resources.h"

#include "ani_reader.h"
#include "byte_source.h"
#include "icon_images.h"
#include "platform/surface.h"
#include "resource_index.h"

namespace platform {

using namespace icons;

struct IconResourceFile::State {
    std::unique_ptr<ByteSource> source;
    IconFileKind kind = IconFileKind::Pe;
    std::unique_ptr<ResourceIndex> resources; // programs and libraries
    std::vector<ImageRef> images;             // an icon file
    AnimatedCursor cursor;                    // an animated cursor
};

namespace {

bool refuse(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// Finds out what the file is and reads its index. False (with the reason) when it is none of
// the kinds this reads.
bool readIndex(IconResourceFile::State& state, bool animated, QString* error);

} // namespace

bool IsAnimatedCursorName(const QString& path) {
    return path.toLower().endsWith(QStringLiteral(".ani"));
}

IconResourceFile::IconResourceFile(std::unique_ptr<State> state) : state_(std::move(state)) {}
IconResourceFile::IconResourceFile(IconResourceFile&&) noexcept = default;
IconResourceFile& IconResourceFile::operator=(IconResourceFile&&) noexcept = default;
IconResourceFile::~IconResourceFile() = default;

std::optional<IconResourceFile> IconResourceFile::open(const QString& path, QString* error) {
    auto state = std::make_unique<State>();
    state->source = OpenFileSource(path, MaxFileBytes, error);
    if (!state->source || !readIndex(*state, IsAnimatedCursorName(path), error))
        return std::nullopt;
    return IconResourceFile(std::move(state));
}

std::optional<IconResourceFile> IconResourceFile::fromBytes(QByteArray bytes, bool animated,
                                                            QString* error) {
    if (bytes.size() > MaxFileBytes) {
        refuse(error, QStringLiteral("the file is too large"));
        return std::nullopt;
    }
    auto state = std::make_unique<State>();
    state->source = MemorySource(std::move(bytes));
    if (!readIndex(*state, animated, error)) return std::nullopt;
    return IconResourceFile(std::move(state));
}

IconFileKind IconResourceFile::kind() const {
    return state_->kind;
}

int IconResourceFile::count() const {
    switch (state_->kind) {
    case IconFileKind::Pe:
    case IconFileKind::Ne:
        return state_->resources->groupCount();
    case IconFileKind::Ico:
        return 1;
    case IconFileKind::AnimatedCursor:
        return state_->cursor.drawableSteps();
    }
    return 0;
}

std::optional<IconPlanes> IconResourceFile::icon(int index, QString* error) const {
    const State& s = *state_;
    if (index < 0 || index >= count()) {
        refuse(error, QStringLiteral("there is no icon %1").arg(index));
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

namespace {

bool readIndex(IconResourceFile::State& state, bool animated, QString* error) {
    const ByteSource& source = *state.source;
    if (animated) {
        auto cursor = ReadAnimatedCursor(source, error);
        if (!cursor) return false;
        state.kind = IconFileKind::AnimatedCursor;
        state.cursor = std::move(*cursor);
        return true;
    }
    const auto start = source.read(0, std::min<std::int64_t>(64, source.size()));
    if (start && start->startsWith("MZ")) {
        state.kind = IconFileKind::Pe;
        state.resources = nullptr;
        if (within(*start, 0x3C, 4)) {
            const std::int64_t header = u32(*start, 0x3C);
            const auto signature = source.read(header, 4);
            if (signature && signature->startsWith(QByteArray("PE\0\0", 4))) {
                state.resources = ReadPeResources(source, header, error);
                if (!state.resources) return false;
            } else if (signature && signature->startsWith("NE")) {
                state.kind = IconFileKind::Ne;
                state.resources = ReadNeResources(source, header, error);
                if (!state.resources) return false;
            }
        }
        // A plain DOS program holds no icons.
        if (!state.resources) state.resources = NoResources();
        return true;
    }
    if (auto images = ReadIconDirectory(source, 0, source.size())) {
        state.kind = IconFileKind::Ico;
        state.images = std::move(*images);
        return true;
    }
    return refuse(error, QStringLiteral("not a program, library or icon file"));
}

} // namespace

bool DrawIconEx(Surface& target, int x, int y, const IconPlanes& icon, unsigned flags) {
    if (icon.width <= 0 || icon.height <= 0 || (flags & DI_NORMAL) == 0) return false;
    for (int row = 0; row < icon.height; ++row) {
        for (int col = 0; col < icon.width; ++col) {
            const Colour colour = icon.colourAt(col, row);
            const bool transparent = icon.transparentAt(col, row);
            Colour out = colour;
            if ((flags & DI_NORMAL) == DI_NORMAL) {
                const Colour under = target.GetPixel(x + col, y + row);
                if (under == NoColour) continue; // outside the surface
                out = ((transparent ? under : Black) ^ colour) & White;
            } else if (flags & DI_MASK) {
                out = transparent ? White : Black;
            }
            target.SetPixelV(x + col, y + row, out);
        }
    }
    return true;
}

} // namespace platform
