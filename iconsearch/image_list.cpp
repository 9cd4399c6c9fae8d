/*
 * Keeps captured icons in the order they were added, with a set of identities that rejects a
 * second add of the same file bytes and index.
 */
#include "image_list.h"

namespace seekra {

bool ImageList::add(const QString& key, const QByteArray& identity, QImage picture) {
    if (identities_.contains(identity)) return false;
    identities_.insert(identity);
    entries_.push_back({key, std::move(picture)});
    return true;
}

void ImageList::clear() {
    entries_.clear();
    identities_.clear();
}

} // namespace seekra
