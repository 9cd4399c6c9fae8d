#pragma once
// The drawing engine without a window: a document of a chosen size, the real undo history, and
// an environment that records what the tools asked of the window (tool buttons pressed,
// pointers shown, FrmPaste answered from a script).

#include "editor/canvas/canvas.h"
#include "editor/canvas_expectation.h"
#include "editor/document/editor_document.h"
#include "editor/document/pixel_encoding.h"
#include "editor/canvas/reset.h"
#include "editor/history/undo_redo.h"
#include "editor/selection/selection.h"
#include "editor/tools/canvas_tools.h"
#include "editor/tools/tool_environment.h"
#include "editor/tools/tool_table.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace toolstest {

using lumisk::EditorDocument;
using platform::Black;
using platform::Colour;
using platform::White;

inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Green = 0x00FF00;
inline constexpr Colour Blue = 0xFF0000;

class RecordingEnvironment : public lumisk::ToolEnvironment, public lumisk::ResetEnvironment {
public:
    explicit RecordingEnvironment(EditorDocument& doc) : doc_(doc) {}

    lumisk::ModUndoRedo history;
    lumisk::CanvasTools* tools = nullptr; // receives the presses of tool buttons
    std::vector<int> pressed;             // OptTool indices pressed, in order
    std::vector<int> pointers;            // canvas pointers shown, in order
    std::vector<int> pasteAnswers;        // FrmPaste's answers, one per showing
    int pasteDialogs = 0;
    int pendingEventRuns = 0;
    int checkedButton = 1; // the option button pressed now

    void ClearRedo() override { lumisk::ClearRedo(history); }
    void PushSnapshot() override { lumisk::PushSnapshot(history, doc_); }
    void PressToolButton(int index) override {
        pressed.push_back(index);
        if (index == checkedButton) return;
        checkedButton = index;
        if (tools) tools->OptTool_Click(index);
    }
    void ShowFrmPaste(lumisk::ModPaste& paste) override {
        paste.PasteChoice = -1;
        if (pasteDialogs < int(pasteAnswers.size()))
            paste.PasteChoice = std::int16_t(pasteAnswers[pasteDialogs]);
        ++pasteDialogs;
    }
    void SetCanvasPointer(int pointer) override { pointers.push_back(pointer); }
    void ProcessPendingEvents() override { ++pendingEventRuns; }

    // ResetEnvironment
    void CommitSelection() override { lumisk::CommitSelection(doc_, *this); }
    bool SaveChangesPrompt() override { return true; }
    void SetCaption(const QString&) override {}
    void PressPencilButton() override { checkedButton = 1; }
    void ClearHistory() override { lumisk::ClearHistory(history); }

private:
    EditorDocument& doc_;
};

// A blank document of size index 0, 1 or 2 with its canvas tools.
class EngineFixture : public testing::Test {
protected:
    void start(int sizeIndex) {
        lumisk::CreateSharedBitmaps(doc);
        env.tools = &tools;
        ASSERT_TRUE(lumisk::ResetToBlankDocument(doc, sizeIndex, env));
    }

    int cell() const { return doc.CellSize; }
    // The canvas point at the centre of cell (i, j).
    QPointF centre(int i, int j) const {
        return QPointF(i * cell() + cell() / 2, j * cell() + cell() / 2);
    }

    void down(int button, QPointF p) { tools.PicMain_MouseDown(button, p.x(), p.y()); }
    void move(int buttons, QPointF p) { tools.PicMain_MouseMove(buttons, p.x(), p.y()); }
    void up(int button) { tools.PicMain_MouseUp(button); }
    // Press, one move to the end, release.
    void drag(int button, QPointF from, QPointF to) {
        move(0, from);
        down(button, from);
        move(button, to);
        up(button);
    }

    // Writes an opaque pixel (colour >= 0), a transparent one (TransparentMark) or an inverted
    // one (mask white, colour given) straight into the planes.
    void put(int i, int j, Colour colour, bool inverted = false) {
        doc.PicMask.SetPixelV(i, j, inverted || colour == lumisk::TransparentMark ? White : Black);
        doc.PicImage.SetPixelV(i, j, colour == lumisk::TransparentMark ? Black : colour);
    }

    // The canvas and the preview show the planes exactly as a full redraw would.
    void expectViewsShowPlanes() {
        EXPECT_EQ(editortest::canvasDifference(doc.PicMain, doc.PicMask, doc.PicImage, cell()),
                  QString());
        const auto planes = editortest::planesOf(doc.PicMask, doc.PicImage);
        EXPECT_EQ(editortest::firstDifference(doc.PicIcon, doc.IconSize, doc.IconSize,
                                              [&](int i, int j) {
                                                  return lumisk::ComposePixel(0xFF8080,
                                                                              planes.mask(i, j),
                                                                              planes.colour(i, j));
                                              }),
                  QString());
    }

    EditorDocument doc;
    RecordingEnvironment env{doc};
    lumisk::CanvasTools tools{doc, env};
};

} // namespace toolstest
