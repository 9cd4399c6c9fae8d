#pragma once
// What lumisk does before any window: the display check, the standard palettes, the paths of
// the system library and the temporary icon, the file association; then the main window.

#include "editor/shell/frm_editor.h"

#include <memory>

namespace lumisk {

// The display check: on a display of 8 bits per pixel or less the user is told why the editor
// cannot run, and false comes back.
bool DisplayCheck(int bitsPerPixel);

// Shell32Path and TempIconPath as this system provides them.
// Shell32Path: the layer prefix's shell32.dll, else the layer's installed one, else the
// Shell32.dll the suite builds beside its programs.
QString Shell32PathOnThisSystem();
// Where an installed compatibility layer keeps its own Windows libraries.
QStringList LayerLibraryFolders();
QString TempIconPathOnThisSystem();

// Writes the .ico association: the registry values and the desktop entry of this program.
void RegisterAssociation();

// The whole routine; null when the display check ends the program. The window has run its
// load handler and shows.
std::unique_ptr<FrmEditor> EntryRoutine(EditorDocument& doc, ModPalette& palettes,
                                        FrmEditorOptions options);

} // namespace lumisk
