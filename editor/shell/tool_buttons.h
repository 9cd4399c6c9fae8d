#pragma once
// The twelve tool buttons OptTool(0..11) beside the canvas: their pictures and tooltips, and the
// hook that keeps the keyboard focus away from them.

#include "editor/tools/tool_table.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <array>

class QAbstractButton;

namespace lumisk {

inline constexpr int ToolCount = ToolTotal;

QString ToolTooltip(int index);
// The tool's picture on its button.
QIcon ToolButtonIcon(int index);
// The markers of the read-outs: the pointer position (ImgXY) and the dragged size (ImgToXY).
QPixmap PositionMarkerPicture();
QPixmap SizeMarkerPicture();
// The editor's own icon: the window's and the tray's.
QIcon EditorIcon();

// A clicked tool button must not take the focus from the window (the keyboard shortcuts and the
// canvas keep it). Unhook puts back what each button had.
class ToolButtonHook {
public:
    void HookToolButtons(const std::array<QAbstractButton*, ToolCount>& buttons);
    void UnhookToolButtons();
    bool hooked() const { return hooked_; }

private:
    std::array<QAbstractButton*, ToolCount> buttons_{};
    std::array<int, ToolCount> previous_{};
    bool hooked_ = false;
};

} // namespace lumisk
