#pragma once
// A folder list (dirMain): the open folder's path from the root down, then its sub-folders. A
// double-click opens a folder; the list then shows that folder's path and sub-folders.

#include <QListWidget>

namespace seekra {

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // False, leaving the list as it was, when path is no folder.
    bool setPath(const QString& path);
    void refresh() { setPath(path_); }
    // The folder an entry stands for.
    QString folderAt(int row) const;

signals:
    void pathChanged(const QString& path);

private:
    QString path_;
};

} // namespace seekra
