#pragma once
// The four save commands of the File menu: save, save as, save as bitmap and save as cursor.
// Each merges a selection first, classifies the colour plane into the smallest colour class and
// writes through the writers; a failure shows the editor's message and leaves the document's
// state as it was.

#include "editor/document/editor_document.h"
#include "editor/document/palette.h"
#include "file_environment.h"
#include "file_state.h"

namespace lumisk {

// "图标保存(&S)": to DocPath (save as when there is none); a document taken from a multi-image
// file rewrites that file keeping its other images.
void MnuSave(EditorDocument& doc, ModPalette& palettes, ModPixmoorFileIO& fileIO,
             FileCommandEnvironment& env);
// "图标另存为(&A)": asks for a path; the document takes it as its own.
void MnuSaveAs(EditorDocument& doc, ModPalette& palettes, ModPixmoorFileIO& fileIO,
               FileCommandEnvironment& env);
// A bitmap of the icon over white; the document keeps its path and state.
void MnuSaveAsBitmap(EditorDocument& doc, ModPalette& palettes, ModPixmoorFileIO& fileIO,
                     FileCommandEnvironment& env);
// A cursor with the hot spot chosen in FrmHotSpot; the document keeps its path and state.
void MnuSaveAsCursor(EditorDocument& doc, ModPalette& palettes, ModPixmoorFileIO& fileIO,
                     FileCommandEnvironment& env);

} // namespace lumisk
