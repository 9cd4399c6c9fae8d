#pragma once
// The collected icons (imgLarge): 32 x 32 pictures captured over white, each under its key.
// Numbers are 1-based, as the list's items are.

#include <QByteArray>
#include <QImage>
#include <QSet>
#include <QString>
#include <vector>

namespace seekra {

struct ImageEntry {
    QString key;    // shown path + "(" index ")"
    QImage picture; // 32 x 32, Format_RGB32
};

class ImageList {
public:
    // False when identity (the real path bytes and the index) is already present.
    bool add(const QString& key, const QByteArray& identity, QImage picture);
    int count() const { return int(entries_.size()); }
    const ImageEntry& image(int number) const { return entries_[std::size_t(number - 1)]; }
    void clear();

private:
    std::vector<ImageEntry> entries_;
    QSet<QByteArray> identities_;
};

} // namespace seekra
