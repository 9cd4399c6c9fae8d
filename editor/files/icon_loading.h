#pragma once
// The reading half of the open command, without a document or canvas: the file check, the image
// count, the image choice for a multi-image file, the size rule and the decode. The open command
// puts what it gives into the document; lumisk-cli converts it straight away.

#include "file_environment.h"
#include "file_state.h"
#include "ico_reader.h"

#include <QString>

namespace lumisk {

enum class IconLoad { Loaded, Cancelled, Failed };

struct LoadedIcon {
    icofile::IconPlanes planes;
    // Taken from a file of several images: `choice` says which, as the listing showed it.
    bool multiImage = false;
    MultiIconChoice choice;
};

// Every refusal shows the editor's message (naming the file as `name`) through the environment;
// a cancelled image choice shows nothing.
IconLoad LoadIconFile(const QString& path, const QString& name, FileCommandEnvironment& env,
                      LoadedIcon& loaded);

// The editor's warning box for a file command's refusal.
void WarnOfFile(FileCommandEnvironment& env, const QString& text);

} // namespace lumisk
