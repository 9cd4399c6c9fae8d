#pragma once
// Writing a file that does not exist yet, whole or not at all, without waiting for the disk: the
// bytes go to an unnamed file in the destination's folder, which is linked under its name once
// complete. A crash or a failed write never leaves a part-written file under the name.

#include <cstddef>

namespace platform {

enum class NewFileWrite {
    Written,
    Failed,  // the write failed (a full disk, a size limit); nothing was named
    NotHere, // not done: the name exists, or the file system or /proc cannot do it
};

NewFileWrite writeNewFileUnsynced(const char* path, const void* bytes, std::size_t size);

} // namespace platform
