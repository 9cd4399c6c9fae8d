/*
 * Walks a RIFF animated-cursor file chunk by chunk through a ByteSource. It records the header's
 * step count and flags, where each icon frame's bytes lie, and the sequence of frames per step.
 * Frames are kept as offsets and sizes, not read; FrameImages later splits one frame into its
 * images. Every size is clipped to its enclosing range, and one chunk budget bounds the whole
 * walk, nested lists included.
 */
#include "ani_reader.h"

#include <algorithm>

namespace platform::icons {

namespace {

// A four-byte id followed by a 32-bit size read with u32.
constexpr int ChunkHeader = 8;
// The step count is read at offset 8 of the header and the flags at 32, where bit 0 marks icon
// frames.
constexpr int AniHeaderSize = 36;
constexpr std::uint32_t AfIcon = 0x1;
// Real cursors have a few dozen chunks; past this a file is not worth walking chunk by chunk.
constexpr int MaxChunks = 1 << 16;

struct Chunk {
    QByteArray id;
    std::int64_t data = 0; // offset of the data
    std::int64_t size = 0; // clipped to the enclosing chunk
};

// Calls visit for each chunk between begin and end; sizes that lie are clipped to end.
template <typename Visit>
void forEachChunk(const ByteSource& source, std::int64_t begin, std::int64_t end, int& budget,
                  Visit visit) {
    std::int64_t at = begin;
    // The budget is shared by reference with nested walks and drops by one on each loop test.
    while (at + ChunkHeader <= end && budget-- > 0) {
        const auto head = source.read(at, ChunkHeader);
        if (!head) return;
        const std::int64_t claimed = u32(*head, 4);
        const std::int64_t data = at + ChunkHeader;
        // With end 100, data 92 and claimed 50, the size is 8.
        const Chunk chunk{head->left(4), data, std::min(claimed, end - data)};
        visit(chunk);
        // Advances by the claimed size, not the clipped one, plus a pad byte when it is odd:
        // claimed 5 at data 20 moves to 26. An oversized claim ends the walk.
        at = data + claimed + (claimed & 1);
    }
}

} // namespace

// With steps 10, a 6-entry sequence and 4 frames, where entry 3 names frame 9, the result is 3.
int AnimatedCursor::drawableSteps() const {
    std::int64_t steps = this->steps;
    steps = std::min<std::int64_t>(steps, hasSequence ? std::int64_t(seq.size())
                                                      : std::int64_t(frames.size()));
    if (hasSequence)
        for (std::int64_t k = 0; k < steps; ++k)
            if (seq[size_t(k)] >= frames.size()) return int(k);
    return int(std::min<std::int64_t>(steps, 0x7FFFFFFF));
}

// The frame at the step's sequence entry, or at the step itself without a sequence.
std::optional<ImageRef> AnimatedCursor::frameOfStep(int step) const {
    if (step < 0 || step >= drawableSteps()) return std::nullopt;
    return frames[hasSequence ? seq[size_t(step)] : size_t(step)];
}

std::optional<AnimatedCursor> ReadAnimatedCursor(const ByteSource& source, QString* error) {
    auto refuse = [&](const QString& why) -> std::optional<AnimatedCursor> {
        if (error) *error = why;
        return std::nullopt;
    };
    const auto riff = source.read(0, 12);
    if (!riff || !riff->startsWith("RIFF") || riff->mid(8, 4) != "ACON")
        return refuse(QStringLiteral("not an animated cursor"));
    // The RIFF size counts from after its 8-byte head; the end is capped at the source's size.
    const std::int64_t end = std::min<std::int64_t>(8 + std::int64_t(u32(*riff, 4)), source.size());

    AnimatedCursor cursor;
    bool header = false;
    std::optional<Chunk> sequence;
    int budget = MaxChunks;
    forEachChunk(source, 12, end, budget, [&](const Chunk& chunk) {
        // Only the first usable header counts: one shorter than 36 bytes or unreadable is skipped,
        // and a later one may still be taken.
        if (chunk.id == "anih" && !header) {
            if (chunk.size < AniHeaderSize) return;
            const auto anih = source.read(chunk.data, AniHeaderSize);
            if (!anih) return;
            header = true;
            cursor.steps = u32(*anih, 8);
            cursor.iconFrames = u32(*anih, 32) & AfIcon;
        } else if (chunk.id == "seq " && !sequence) {
            // The first sequence is kept and read after the walk, so the header's step count caps
            // it whichever chunk comes first.
            sequence = chunk;
        } else if (chunk.id == "LIST" && cursor.frames.empty()) {
            const auto type = source.read(chunk.data, std::min<std::int64_t>(4, chunk.size));
            if (!type || *type != "fram") return;
            forEachChunk(source, chunk.data + 4, chunk.data + chunk.size, budget,
                         [&](const Chunk& frame) {
                             if (frame.id == "icon")
                                 cursor.frames.push_back({frame.data, frame.size});
                         });
        }
    });
    if (!header) return refuse(QStringLiteral("the animated cursor has no header"));
    if (sequence) {
        // Only the entries the steps can use are read.
        const std::int64_t entries = std::min<std::int64_t>(sequence->size / 4, cursor.steps);
        const auto bytes = source.read(sequence->data, entries * 4);
        // If the read fails, the cursor has no sequence and steps map straight to frames.
        if (bytes) {
            cursor.hasSequence = true;
            cursor.seq.reserve(size_t(entries));
            for (std::int64_t i = 0; i < entries; ++i)
                cursor.seq.push_back(u32(*bytes, 4 * i));
        }
    }
    return cursor;
}

// Tries the frame's byte range as an icon directory; when that gives nothing, the frame itself is
// the only image.
std::vector<ImageRef> FrameImages(const ByteSource& source, ImageRef frame) {
    if (auto images = ReadIconDirectory(source, frame.offset, frame.offset + frame.size))
        return *images;
    return {frame};
}

} // namespace platform::icons
