#pragma once
// Shared pieces of the file tests: a document with its module state, an environment that
// records what the file commands ask of the window, plane builders and a hand builder of icon
// files for damaged input.

#include "editor/document/editor_document.h"
#include "editor/document/palette.h"
#include "editor/canvas/reset.h"
#include "editor/document/shared_bitmaps.h"
#include "editor/files/file_environment.h"
#include "editor/files/file_state.h"
#include "editor/history/undo_redo.h"
#include "platform/numbers.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace filetest {

using platform::Colour;

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QString fixture(const QString& name) {
    return testsupport::testDataPath(QStringLiteral("fixtures/ico/") + name);
}

inline std::uint16_t le16(const QByteArray& b, qsizetype at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}
inline std::uint32_t le32(const QByteArray& b, qsizetype at) {
    return std::uint32_t(le16(b, at)) | std::uint32_t(le16(b, at + 2)) << 16;
}

// A pair of planes in the editor's encoding: all transparent to start with.
struct Planes {
    platform::Surface mask;
    platform::Surface colour;
    explicit Planes(int size)
        : mask(size, size, platform::White), colour(size, size, platform::Black) {}
    void opaque(int x, int y, Colour c) {
        mask.SetPixelV(x, y, platform::Black);
        colour.SetPixelV(x, y, c);
    }
    void inverted(int x, int y, Colour c) {
        mask.SetPixelV(x, y, platform::White);
        colour.SetPixelV(x, y, c);
    }
    int size() const { return colour.width(); }
};

// Planes whose colour plane falls in the given class (IconDepth 2, 16, 256, -1), with a few
// transparent pixels and a pattern that tells rows and columns apart.
inline Planes planesOfClass(int size, int depth) {
    Planes p(size);
    int distinct = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // A few transparent pixels; true colour at 16 pixels needs nearly all of them.
            if (depth == -1 ? x + y == 0 : (x + 2 * y) % 7 == 3) continue;
            Colour c = 0;
            switch (depth) {
            case 2:
                c = (x * 3 + y) % 2 ? platform::White : platform::Black;
                break;
            case 16: {
                static const Colour table[] = {0x000000, 0x000080, 0x008000, 0x0000FF,
                                               0xC0C0C0, 0xFFFFFF, 0xFF00FF, 0x808000};
                c = table[(x + y * 3) % 8];
                break;
            }
            case 256:
                c = platform::rgb(10 + (x * 7 + y) % 40, 20 + y % 3, 200);
                break;
            default:
                c = platform::rgb(1 + (distinct % 250), 3 + distinct / 250, 77);
                break;
            }
            ++distinct;
            p.opaque(x, y, c);
        }
    }
    return p;
}

// The document, its module state and its history, at 32 x 32 as the editor starts.
struct Editor {
    std::unique_ptr<lumisk::EditorDocument> doc = std::make_unique<lumisk::EditorDocument>();
    lumisk::ModPalette palettes;
    lumisk::ModPixmoorFileIO fileIO;
    lumisk::ModUndoRedo history;
    Editor() {
        lumisk::CreateSharedBitmaps(*doc);
        lumisk::FillStandardPalettes(palettes);
        lumisk::QuietResetEnvironment quiet;
        lumisk::ResetToBlankDocument(*doc, 1, quiet);
        lumisk::ClearHistory(history);
        lumisk::PushSnapshot(history, *doc);
    }
};

// Records what the file commands ask of the window; the dialogs answer from the test's script.
class TestEnvironment : public lumisk::FileCommandEnvironment {
public:
    TestEnvironment(Editor& editor, testsupport::ScriptedPrompter& prompter)
        : editor_(editor), prompter_(prompter) {}

    // Scripted answers of the two modal dialogs.
    std::optional<lumisk::MultiIconChoice> imageChoice; // by default the first line
    bool cancelImage = false;
    bool cancelHotSpot = false;
    QPoint hotSpot{0, 0};

    // What was asked.
    QStringList imageLines;
    std::vector<int> imageItemData;
    int imageQuestions = 0;
    int hotSpotQuestions = 0;
    QStringList captions;
    QStringList recentFiles;
    int canvasDisabled = 0;
    int canvasTimers = 0;
    int commits = 0;
    int prompts = 0;
    bool promptAnswer = true;
    int busy = 0;
    int maxBusy = 0;

    platform::Prompter& prompter() override { return prompter_; }
    lumisk::MultiIconChoice ChooseImage(const QStringList& lines,
                                        const std::vector<int>& itemData) override {
        ++imageQuestions;
        imageLines = lines;
        imageItemData = itemData;
        if (cancelImage) return {};
        if (imageChoice) return *imageChoice;
        // The first line, read back as the dialog reads it.
        const QString& line = lines.first();
        return {0, itemData.front(), platform::Val(line),
                platform::Val(line.mid(line.indexOf(u'x') + 1))};
    }
    void ChooseHotSpot(lumisk::EditorDocument& doc) override {
        ++hotSpotQuestions;
        doc.DialogCancelled = cancelHotSpot;
        if (cancelHotSpot) return;
        doc.HotSpotX = std::int16_t(hotSpot.x());
        doc.HotSpotY = std::int16_t(hotSpot.y());
    }
    void DisableCanvas() override { ++canvasDisabled; }
    void StartCanvasEnableTimer() override { ++canvasTimers; }
    void AddRecentFile(const QString& path) override { recentFiles << path; }
    void SetBusyPointer(bool on) override {
        busy += on ? 1 : -1;
        maxBusy = std::max(maxBusy, busy);
    }
    void CommitSelection() override {
        ++commits;
        editor_.doc->SelectionPlaced = editor_.doc->SelectionFloating = false;
    }
    bool SaveChangesPrompt() override {
        ++prompts;
        return promptAnswer;
    }
    void SetCaption(const QString& caption) override { captions << caption; }
    void PressPencilButton() override {}
    void ProcessPendingEvents() override {}
    void ClearHistory() override { lumisk::ClearHistory(editor_.history); }
    void PushSnapshot() override { lumisk::PushSnapshot(editor_.history, *editor_.doc); }

private:
    Editor& editor_;
    testsupport::ScriptedPrompter& prompter_;
};

// Builds icon files byte by byte, so that tests can damage any field.
struct RawImage {
    int width = 32;
    int height = 32;       // the image's height; the header stores twice this
    int headerHeight = -1; // when set, stored as it is
    int bitCount = 4;
    int headerSize = 40;
    QByteArray pixels; // palette + planes; made from bitCount and size when empty
    // Directory fields; -1 takes the value that matches the image.
    int entryWidth = -1;
    int entryHeight = -1;
    int entryBitCount = 0;
    int entryPlanes = 0;
    qint64 bytesInRes = -1;
    qint64 offset = -1;
    int reserved = 0;
};

inline void put16(QByteArray& out, unsigned v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}
inline void put32(QByteArray& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Header, palette and planes of one image. Without pixels of its own the palette is a grey
// ramp and the planes a diagonal pattern with every fourth pixel transparent.
inline QByteArray imageBlock(const RawImage& image) {
    QByteArray out;
    put32(out, std::uint32_t(image.headerSize));
    put32(out, std::uint32_t(image.width));
    put32(out, std::uint32_t(image.headerHeight >= 0 ? image.headerHeight : 2 * image.height));
    put16(out, 1);
    put16(out, unsigned(image.bitCount));
    out.append(QByteArray(image.headerSize - 16, '\0'));
    if (!image.pixels.isEmpty()) return out + image.pixels;
    const int c = image.bitCount;
    const int entries = c <= 8 ? 1 << c : 0;
    for (int i = 0; i < entries; ++i) {
        const int v = entries > 1 ? i * 255 / (entries - 1) : 0;
        out.append(char(v));
        out.append(char(255 - v));
        out.append(char(v / 2));
        out.append(char(0));
    }
    const int colourRow = ((image.width * c + 31) / 32) * 4;
    const int maskRow = ((image.width + 31) / 32) * 4;
    for (int y = 0; y < image.height; ++y)
        for (int i = 0; i < colourRow; ++i)
            out.append(char((y * 31 + i * 7) & 0xFF));
    for (int y = 0; y < image.height; ++y)
        for (int i = 0; i < maskRow; ++i)
            out.append(char(0x11 << (y % 4)));
    return out;
}

// A whole file; count -1 stores the number of images.
inline QByteArray buildIconFile(const std::vector<RawImage>& images, int type = 1, int count = -1) {
    std::vector<QByteArray> blocks;
    for (const RawImage& image : images)
        blocks.push_back(imageBlock(image));
    QByteArray out;
    put16(out, 0);
    put16(out, unsigned(type));
    put16(out, unsigned(count >= 0 ? count : int(images.size())));
    qint64 offset = 6 + 16 * qint64(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const RawImage& image = images[i];
        out.append(char((image.entryWidth >= 0 ? image.entryWidth : image.width) & 0xFF));
        out.append(char((image.entryHeight >= 0 ? image.entryHeight : image.height) & 0xFF));
        out.append(char(0));
        out.append(char(image.reserved));
        put16(out, unsigned(image.entryPlanes));
        put16(out, unsigned(image.entryBitCount));
        put32(out, std::uint32_t(image.bytesInRes >= 0 ? image.bytesInRes : blocks[i].size()));
        put32(out, std::uint32_t(image.offset >= 0 ? image.offset : offset));
        offset += blocks[i].size();
    }
    for (const QByteArray& block : blocks)
        out.append(block);
    return out;
}

// Lines of the colour plane and mask (0xRRGGBB per pixel, then 'T' for transparent).
inline std::vector<QString> describe(const platform::Surface& mask,
                                     const platform::Surface& colour) {
    std::vector<QString> rows;
    for (int y = 0; y < colour.height(); ++y) {
        QString row;
        for (int x = 0; x < colour.width(); ++x)
            row += QString::asprintf("%06X%c ", unsigned(colour.GetPixel(x, y)),
                                     mask.GetPixel(x, y) == platform::White ? 'T' : 'o');
        rows.push_back(row);
    }
    return rows;
}

} // namespace filetest
