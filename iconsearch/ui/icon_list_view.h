#pragma once
// The list of found icons (lvIcons): one model shown as large icons, as a list or in columns
// ("图标", "文件夹"), with one selection shared by all three modes. Items are numbered from 1;
// each holds its image number.

#include <QImage>
#include <QStackedWidget>
#include <vector>

class QListView;
class QModelIndex;
class QStandardItemModel;
class QTreeView;

namespace seekra {

class IconListView : public QStackedWidget {
    Q_OBJECT
public:
    enum View { LargeIcons = 0, List = 2, Report = 3 };

    explicit IconListView(QWidget* parent = nullptr);

    void clear();
    void addItem(const QString& text, const QImage& picture, int imageNumber,
                 const QString& folder);
    int count() const;
    QString text(int item) const;
    void setText(int item, const QString& text);
    int imageNumber(int item) const;
    QString folder(int item) const;

    bool isSelected(int item) const;
    void setSelected(int item, bool selected);
    std::vector<int> selectedItems() const; // in list order
    // The item with the focus, else the first selected one; 0 when none.
    int selectedItem() const;
    void invertSelection();

    void setView(int view);
    int view() const { return view_; }
    QListView* listView() const { return list_; }
    QTreeView* reportView() const { return report_; }

signals:
    void itemClicked(int item);
    void itemDoubleClicked(int item);

private:
    int itemOf(const QModelIndex& index) const;

    QStandardItemModel* model_;
    QListView* list_;
    QTreeView* report_;
    int view_ = LargeIcons;
};

} // namespace seekra
