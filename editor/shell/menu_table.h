#pragma once
// The menus of FrmEditor as data, in the manner of a menu editor: one row per item, its depth
// giving the menu it belongs to. The window builds its menu bar from these rows and wires every
// item to the command named after it.

#include <QString>
#include <span>

namespace lumisk {

struct MenuRow {
    int level;            // 0: a menu of the bar; 1: its item; 2 and 3: items of submenus
    const char* name;     // control name; "Name(i)" for an item of a control array
    const char* caption;  // "-" for a separator; '&' marks the access key
    const char* shortcut; // portable key text ("Ctrl+O", "F1", "Del"), empty for none
    bool visible = true;
    bool inBar = true; // false: a menu that only pops up elsewhere (the tray's)
};

std::span<const MenuRow> EditorMenuRows();

// The caption MnuExit takes at load.
QString ExitCaption();

// "MnuIconSize(2)" -> "MnuIconSize" and 2; a plain name gives index -1.
struct ControlName {
    QString base;
    int index = -1;
};
ControlName ParseControlName(const QString& name);

} // namespace lumisk
