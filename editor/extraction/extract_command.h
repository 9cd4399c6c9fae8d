#pragma once
// "提取图标(&E)": the icon browser picks a file and an icon; the icon becomes a new 32 x 32
// document without a file name. The window answers the questions through ExtractEnvironment;
// tests and lumisk-cli answer them without windows.

#include "editor/canvas/reset.h"
#include "editor/document/editor_document.h"
#include "platform/icons/icon_resources.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace lumisk {

// What FrmIcons hands back besides DialogCancelled.
struct ModPixmoorExtract {
    QString ChosenIconPath;
    std::int16_t ChosenIconIndex = 0;
};

class ExtractEnvironment : public ResetEnvironment {
public:
    // FrmIcons, modal: sets doc.DialogCancelled, and on OK the chosen path and index.
    virtual void ShowIconsDialog(EditorDocument& doc, ModPixmoorExtract& choice) = 0;
    // The document's surfaces changed: show them.
    virtual void RefreshViews() {}
};

// The icon the command takes from a file: the large icon with that index, or for an animated
// cursor (by its name) the first icon drawn at that animation step.
std::optional<platform::IconPlanes> ExtractedIcon(const QString& path, int index,
                                                  QString* error = nullptr);

// The icon as the document's two planes (32 x 32 surfaces): DI_MASK and DI_IMAGE draws, then
// the normalisation of inverted-white pixels. An icon that cannot be had leaves the blank planes.
void DrawExtractedPlanes(const platform::IconPlanes* icon, platform::Surface& mask,
                         platform::Surface& image);

void MnuExtract(EditorDocument& doc, ModPixmoorExtract& choice, ExtractEnvironment& env);

} // namespace lumisk
