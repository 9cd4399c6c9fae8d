#pragma once
// What the selection and the tools need from outside the document: the undo history, the tool
// buttons and FrmPaste. The main window implements it; tests record the calls. Nothing else of
// the window is reachable from the editing code.

#include <cstdint>

namespace lumisk {

// FrmPaste's outcome, a module variable: -1 cancelled, 0 shrink to the icon size, 1 shrink
// keeping the picture's shape.
struct ModPaste {
    std::int16_t PasteChoice = -1;
};
inline constexpr int PasteCancelled = -1;
inline constexpr int PasteShrink = 0;
inline constexpr int PasteKeepShape = 1;

class SelectionEnvironment {
public:
    virtual ~SelectionEnvironment() = default;
    // The undo history (ClearRedo empties the redo side; PushSnapshot records both planes).
    virtual void ClearRedo() = 0;
    virtual void PushSnapshot() = 0;
    // Presses OptTool(index) as setting its value does: its Click handler runs unless the
    // button is pressed already.
    virtual void PressToolButton(int index) = 0;
    // Shows FrmPaste modally; it leaves the user's choice in paste.PasteChoice.
    virtual void ShowFrmPaste(ModPaste& paste) = 0;
};

} // namespace lumisk
