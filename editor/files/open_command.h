#pragma once
// Opening an icon file into the document: MnuOpen with the file check, the image count, the
// single-image and multi-image loads and the size rule. Every refusal shows the editor's message
// and leaves the document as it was.

#include "editor/document/editor_document.h"
#include "file_environment.h"
#include "file_state.h"
#include "ico_reader.h"

namespace lumisk {

// "打开图标(&O)": with OpenWithoutDialog the file is OpenPath/OpenName as set, else the open
// dialog asks for it. Sets OpenSucceeded after a load, and after a cancelled image choice.
void MnuOpen(EditorDocument& doc, ModPixmoorFileIO& fileIO, FileCommandEnvironment& env);

// The decoded planes become the document: the reset for their size (LoadingDocument set around
// it), the planes, the preview, the normalisation of inverted-white pixels and the canvas.
// False when the planes have a size the editor cannot hold.
bool InstallLoadedImage(EditorDocument& doc, const icofile::IconPlanes& planes,
                        FileCommandEnvironment& env);

} // namespace lumisk
