#include "platform/atomic_file.h"

#include "platform/posix/new_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, Durability durability) {
    if (path.isEmpty()) return false;
    if (durability == Durability::NewFilesUnsynced) {
        // Where that cannot be done here, the synced way below.
        const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
        const NewFileWrite written =
            writeNewFileUnsynced(name.constData(), bytes.constData(), size_t(bytes.size()));
        if (written != NewFileWrite::NotHere) return written == NewFileWrite::Written;
    }
    QSaveFile file(path);
    // Renaming over the old file is the point; never fall back to writing it in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // write() only fills Qt's buffer; a full disk or a size limit shows up at the flush, and
    // commit() would still rename the cut-short file over the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    return file.commit();
}

} // namespace platform
