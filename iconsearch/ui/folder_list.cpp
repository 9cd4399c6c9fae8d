/*
 * Fills the list with one row per folder on the path from the root, then one row per sub-folder of
 * the open folder. Each row keeps its full folder under FolderRole, and a double-click re-roots
 * the list there through setPath.
 */
#include "folder_list.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace seekra {

namespace {

constexpr int FolderRole = Qt::UserRole + 1;

} // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const QString folder = item->data(FolderRole).toString();
        // Double-clicking the row of the open folder does nothing. pathChanged is emitted only
        // when setPath succeeds.
        if (folder != path_ && setPath(folder)) emit pathChanged(path_);
    });
}

bool FolderList::setPath(const QString& path) {
    const QFileInfo info(path);
    // Both checks come before clear(), so a bad path leaves the rows and path_ untouched.
    if (path.isEmpty() || !info.isDir()) return false;
    // The path is stored absolute and cleaned: "/home/u/../u/" becomes "/home/u".
    path_ = QDir::cleanPath(info.absoluteFilePath());
    clear();
    const QIcon open = QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    // For "/home/u" the parts are {home, u}. The rows are "/", "  home" and "    u", and the
    // sub-folders follow indented by six spaces.
    QStringList parts = path_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString walked = QStringLiteral("/");
    auto* root = new QListWidgetItem(open, QStringLiteral("/"), this);
    root->setData(FolderRole, walked);
    int depth = 1;
    for (const QString& part : parts) {
        // cleanPath removes the double slash that "/" + "/" + part would give for the first part.
        walked = QDir::cleanPath(walked + QLatin1Char('/') + part);
        auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + part, this);
        item->setData(FolderRole, walked);
        ++depth;
    }
    QStringList subFolders =
        QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subFolders) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(FolderRole, QDir::cleanPath(path_ + QLatin1Char('/') + name));
    }
    // The root is row 0, so row parts.size() is the open folder's own row. For "/" this is row 0.
    setCurrentRow(int(parts.size()));
    return true;
}

QString FolderList::folderAt(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(FolderRole).toString() : QString();
}

} // namespace seekra
