#pragma once
// The image operations without a window: a document of a chosen size, the real undo history,
// and an environment that records the tool buttons pressed and the event runs.

#include "editor/canvas/canvas.h"
#include "editor/canvas/reset.h"
#include "editor/document/editor_document.h"
#include "editor/document/shared_bitmaps.h"
#include "editor/history/undo_redo.h"
#include "editor/imageops/imageops_environment.h"
#include "editor/selection/selection.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace imageopstest {

using lumisk::EditorDocument;
using platform::Black;
using platform::Colour;
using platform::White;

inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Green = 0x00FF00;
inline constexpr Colour Blue = 0xFF0000;

class RecordingEnvironment : public lumisk::ImageOpsEnvironment {
public:
    explicit RecordingEnvironment(EditorDocument& doc) : doc_(doc) {}
    lumisk::ModUndoRedo history;
    std::vector<int> pressed;
    int pendingEventRuns = 0;

    void ClearRedo() override { lumisk::ClearRedo(history); }
    void PushSnapshot() override { lumisk::PushSnapshot(history, doc_); }
    void PressToolButton(int index) override { pressed.push_back(index); }
    void ShowFrmPaste(lumisk::ModPaste& paste) override { paste.PasteChoice = -1; }
    void ProcessPendingEvents() override { ++pendingEventRuns; }

private:
    EditorDocument& doc_;
};

// Both planes of a document as one comparable picture: mask left, colour right.
inline QImage planes(const platform::Surface& mask, const platform::Surface& colour) {
    QImage both(mask.width() + colour.width(), std::max(mask.height(), colour.height()),
                QImage::Format_RGB32);
    both.fill(0);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            both.setPixel(x, y, mask.image().pixel(x, y));
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            both.setPixel(mask.width() + x, y, colour.image().pixel(x, y));
    return both;
}

class ImageOpsFixture : public testing::Test {
protected:
    // A blank document of size index 0, 1 or 2 and its first snapshot.
    void start(int sizeIndex) {
        lumisk::CreateSharedBitmaps(doc);
        lumisk::QuietResetEnvironment quiet;
        ASSERT_TRUE(lumisk::ResetToBlankDocument(doc, sizeIndex, quiet));
        lumisk::PushSnapshot(env.history, doc);
    }
    int size() const { return doc.IconSize; }

    // An opaque pixel (colour >= 0), a transparent one (TransparentMark) or an inverted one.
    void put(int x, int y, Colour colour, bool inverted = false) {
        doc.PicMask.SetPixelV(x, y, inverted || colour == lumisk::TransparentMark ? White : Black);
        doc.PicImage.SetPixelV(x, y, colour == lumisk::TransparentMark ? Black : colour);
    }
    // A pattern with opaque, transparent and inverted pixels, different everywhere.
    void fillPattern() {
        for (int y = 0; y < size(); ++y)
            for (int x = 0; x < size(); ++x) {
                const int kind = (x * 7 + y * 3) % 5;
                put(x, y,
                    kind == 0 ? lumisk::TransparentMark : platform::rgb(x * 5, y * 5, kind * 40),
                    kind == 1);
            }
    }
    QImage icon() const { return planes(doc.PicMask, doc.PicImage); }
    QImage selection() const { return planes(doc.PicSelMask, doc.PicSelImage); }
    std::size_t snapshots() const { return env.history.UndoStack.size(); }

    // Marks the icon pixels [x, x + w) x [y, y + h) as a placed selection.
    void placeSelection(int x, int y, int w, int h) {
        const int cell = doc.CellSize;
        doc.SelectionRect = {std::int16_t(x * cell), std::int16_t(y * cell),
                             std::int16_t((x + w) * cell), std::int16_t((y + h) * cell)};
        lumisk::DrawMarquee(doc);
        lumisk::CopyRegionToSelection(doc);
        doc.SelectionPlaced = true;
    }

    EditorDocument doc;
    RecordingEnvironment env{doc};
};

} // namespace imageopstest
