#pragma once
// Reading folders for the walk, by their real bytes. Names beginning with "." are neither listed
// nor walked; both lists come sorted by name ignoring case (Linux lists in no order).
//
// A walk on Linux meets what a Windows tree lacks: symbolic links that loop, folders it may not
// read, FIFOs, sockets and devices, and the kernel's own trees. FolderGuard admits each real
// folder once and keeps out proc, sysfs, devtmpfs and the other kernel file systems; the file
// list holds only regular files (or links to them), so nothing else is ever opened.

#include "file_patterns.h"

#include <QByteArray>
#include <functional>
#include <set>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace seekra {

class FolderGuard {
public:
    // The kernel file systems as the mount table names them now.
    FolderGuard();

    // True, once per real folder, when folder is a readable folder the walk may enter.
    bool enter(const QByteArray& folder);
    // The number of folders admitted so far.
    std::size_t admitted() const { return visited_.size(); }

private:
    std::set<dev_t> kernelDevices_;
    std::set<std::pair<dev_t, ino_t>> visited_;
};

// Called now and then while a long folder is read, so the window can answer meanwhile.
using ListingPulse = std::function<void()>;

// The sub-folders of folder (links to folders included), names only. Empty when it cannot be read.
std::vector<QByteArray> ListSubFolders(const QByteArray& folder, const ListingPulse& pulse = {});
// The regular files of folder whose names match, names only.
std::vector<QByteArray> ListMatchingFiles(const QByteArray& folder, const FilePatterns& patterns,
                                          const ListingPulse& pulse = {});

} // namespace seekra
