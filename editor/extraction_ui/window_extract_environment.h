/*
 * Adapts the main window to the extract command's environment. Each reset service passes straight
 * to the wrapped ResetEnvironment, while the icon browser and the refresh use the owner widget,
 * filter index and callback given at construction.
 */
#pragma once
// The main window's side of the extract command: its reset services, FrmIcons as the browser and
// its redraw.

#include "editor/extraction/extract_command.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace lumisk {

class WindowExtractEnvironment : public ExtractEnvironment {
public:
    WindowExtractEnvironment(ResetEnvironment& window, QWidget* owner,
                             std::int16_t& extractFilterIndex, std::function<void()> refresh)
        : window_(window), owner_(owner), filterIndex_(extractFilterIndex),
          refresh_(std::move(refresh)) {}

    void CommitSelection() override { window_.CommitSelection(); }
    bool SaveChangesPrompt() override { return window_.SaveChangesPrompt(); }
    void SetCaption(const QString& caption) override { window_.SetCaption(caption); }
    void PressPencilButton() override { window_.PressPencilButton(); }
    void ProcessPendingEvents() override { window_.ProcessPendingEvents(); }
    void ClearHistory() override { window_.ClearHistory(); }
    void PushSnapshot() override { window_.PushSnapshot(); }
    void ShowIconsDialog(EditorDocument& doc, ModPixmoorExtract& choice) override;
    // An empty refresh callback makes this do nothing.
    void RefreshViews() override {
        if (refresh_) refresh_();
    }

private:
    ResetEnvironment& window_;
    QWidget* owner_;
    // Held by reference, so a filter picked through the browser lands in the caller's variable,
    // which must outlive this object.
    std::int16_t& filterIndex_;
    std::function<void()> refresh_;
};

} // namespace lumisk
