#pragma once
// The only way to a new document: a blank icon of size index 0, 1 or 2 (16, 32, 48 pixels).
// New-icon commands run it as it is; loaders set LoadingDocument around it and draw the loaded
// image afterwards.

#include "editor/document/editor_document.h"

#include <QString>

namespace lumisk {

inline const QString NewIconCaption =
    QStringLiteral("Vantorel图标工作室 2004 Build 0910 多国语言专业版 - 新建图标");

// What the reset needs from outside the document: the selection, the prompt, the window and the
// history. The window implements it; tests record the calls.
class ResetEnvironment {
public:
    virtual ~ResetEnvironment() = default;
    // Merges a placed or floating selection into the planes.
    virtual void CommitSelection() = 0;
    // The save-changes prompt: true to go on, false to stop.
    virtual bool SaveChangesPrompt() = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // OptTool(1) pressed and the canvas showing the pencil's pointer.
    virtual void PressPencilButton() = 0;
    // Lets pending window events run once.
    virtual void ProcessPendingEvents();
    virtual void ClearHistory() = 0;
    virtual void PushSnapshot() = 0;
};

// A reset nobody watches: no selection, no prompt, no window, no history. For lumisk-cli,
// benchmarks and tests that need a blank document and nothing else. Environments that extend
// ResetEnvironment take the same quiet answers by deriving from QuietReset<TheirBase>.
template <typename Environment = ResetEnvironment> class QuietReset : public Environment {
public:
    void CommitSelection() override {}
    bool SaveChangesPrompt() override { return true; }
    void SetCaption(const QString&) override {}
    void PressPencilButton() override {}
    void ProcessPendingEvents() override {}
    void ClearHistory() override {}
    void PushSnapshot() override {}
};
using QuietResetEnvironment = QuietReset<>;

// Returns false when the save-changes prompt stopped it; nothing has changed then.
// A size index outside 0..2 changes nothing and returns false as well.
bool ResetToBlankDocument(EditorDocument& doc, int sizeIndex, ResetEnvironment& env);

} // namespace lumisk
