/*
 * Builds an IconResourceFile from a path or from bytes, fills its State through readIndex, and
 * answers kind() and count() from that State. readIndex picks the reader in a fixed order: the
 * animated flag first, then an MZ start with a PE or NE signature at the offset stored at 0x3C,
 * and otherwise an icon directory at offset 0.
 */
#include "icon_resources.h"

#include "icon_file_state.h"

namespace platform {

using namespace icons;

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
    // For example, "Icon.ANI" matches because the name is compared in lower case.
    return path.toLower().endsWith(QStringLiteral(".ani"));
}

IconResourceFile::IconResourceFile(std::unique_ptr<State> state) : state_(std::move(state)) {}
IconResourceFile::IconResourceFile(IconResourceFile&&) noexcept = default;
IconResourceFile& IconResourceFile::operator=(IconResourceFile&&) noexcept = default;
IconResourceFile::~IconResourceFile() = default;

std::optional<IconResourceFile> IconResourceFile::open(const QString& path, QString* error) {
    auto state = std::make_unique<State>();
    // The reason from OpenFileSource (missing file, not regular, too large) goes straight to
    // error.
    state->source = OpenFileSource(path, MaxFileBytes, error);
    if (!state->source || !readIndex(*state, IsAnimatedCursorName(path), error))
        return std::nullopt;
    return IconResourceFile(std::move(state));
}

std::optional<IconResourceFile> IconResourceFile::fromBytes(QByteArray bytes, bool animated,
                                                            QString* error) {
    // The in-memory path enforces the same size limit as files on disk.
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
        // An icon file counts as one icon however many images its directory lists.
        return 1;
    case IconFileKind::AnimatedCursor:
        return state_->cursor.drawableSteps();
    }
    return 0;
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
    // A file shorter than 64 bytes reads what is there; an empty file then fails the MZ test and
    // the directory read, and is refused.
    const auto start = source.read(0, std::min<std::int64_t>(64, source.size()));
    if (start && start->startsWith("MZ")) {
        state.kind = IconFileKind::Pe;
        state.resources = nullptr;
        // The header offset at 0x3C lies within the first 64 bytes; an MZ file too short to hold
        // it opens as a plain DOS program.
        if (within(*start, 0x3C, 4)) {
            const std::int64_t header = u32(*start, 0x3C);
            const auto signature = source.read(header, 4);
            // The explicit length keeps the two zero bytes, which a plain string literal would cut
            // off.
            if (signature && signature->startsWith(QByteArray("PE\0\0", 4))) {
                state.resources = ReadPeResources(source, header, error);
                // When a PE or NE index cannot be read, the whole file is refused rather than
                // opened with no icons.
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

} // namespace platform
