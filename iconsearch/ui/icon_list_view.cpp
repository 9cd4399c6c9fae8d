/*
 * Shows one two-column QStandardItemModel through two views stacked in a QStackedWidget: a
 * QListView for large icons and list mode, and a QTreeView for the report. The tree view shares
 * the list view's selection model, so switching views keeps the selection, and every selection
 * query reads that one model. Callers use item numbers from 1; item n is model row n−1, whose
 * column 0 holds the caption, the icon and the image number, and whose column 1 holds the folder.
 * Clicks in either view are turned into these numbers, with 0 for a click on no item.
 */
#include "icon_list_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTreeView>

namespace seekra {

namespace {

// A role above Qt::UserRole, so the image number does not collide with the text or icon roles.
constexpr int ImageRole = Qt::UserRole + 1;

} // namespace

IconListView::IconListView(QWidget* parent)
    : QStackedWidget(parent), model_(new QStandardItemModel(0, 2, this)),
      list_(new QListView(this)), report_(new QTreeView(this)) {
    // The list view shows only column 0; the folder column is seen only in the report view.
    model_->setHorizontalHeaderLabels({QStringLiteral("图标"), QStringLiteral("文件夹")});
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(list_), static_cast<QAbstractItemView*>(report_)}) {
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setIconSize(QSize(32, 32));
        connect(view, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& index) { emit itemClicked(itemOf(index)); });
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex& index) { emit itemDoubleClicked(itemOf(index)); });
    }
    list_->setModel(model_);
    report_->setModel(model_);
    // This must come after both setModel calls, because setModel gives a view a new selection
    // model of its own.
    report_->setSelectionModel(list_->selectionModel());
    report_->setRootIsDecorated(false);
    report_->setSelectionBehavior(QAbstractItemView::SelectRows);
    report_->header()->setStretchLastSection(true);
    report_->setColumnWidth(0, 160);
    addWidget(list_);
    addWidget(report_);
    setView(LargeIcons);
}

int IconListView::itemOf(const QModelIndex& index) const {
    // A click on empty space gives an invalid index and so item 0.
    return index.isValid() ? index.row() + 1 : 0;
}

void IconListView::clear() {
    // removeRows keeps the header labels, which clearing the model would drop.
    model_->removeRows(0, model_->rowCount());
}

void IconListView::addItem(const QString& text, const QImage& picture, int imageNumber,
                           const QString& folder) {
    auto* item = new QStandardItem(QIcon(QPixmap::fromImage(picture)), text);
    item->setData(imageNumber, ImageRole);
    // The model owns both items from here on.
    model_->appendRow({item, new QStandardItem(folder)});
}

int IconListView::count() const {
    return model_->rowCount();
}

QString IconListView::text(int item) const {
    // item must be in 1..count(); row item−1 is read as is, as in the accessors below.
    return model_->item(item - 1, 0)->text();
}

void IconListView::setText(int item, const QString& text) {
    model_->item(item - 1, 0)->setText(text);
}

int IconListView::imageNumber(int item) const {
    return model_->item(item - 1, 0)->data(ImageRole).toInt();
}

QString IconListView::folder(int item) const {
    return model_->item(item - 1, 1)->text();
}

bool IconListView::isSelected(int item) const {
    return list_->selectionModel()->isRowSelected(item - 1, QModelIndex());
}

void IconListView::setSelected(int item, bool selected) {
    const QModelIndex index = model_->index(item - 1, 0);
    list_->selectionModel()->select(
        index, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                   QItemSelectionModel::Rows);
}

std::vector<int> IconListView::selectedItems() const {
    std::vector<int> items;
    // Scans every row, so the result is in list order.
    for (int item = 1; item <= count(); ++item)
        if (isSelected(item)) items.push_back(item);
    return items;
}

int IconListView::selectedItem() const {
    const QModelIndex current = list_->selectionModel()->currentIndex();
    // The focused item may have been deselected (for example with Ctrl-click), hence the check
    // before using it.
    if (current.isValid() && isSelected(current.row() + 1)) return current.row() + 1;
    const std::vector<int> items = selectedItems();
    return items.empty() ? 0 : items.front();
}

void IconListView::invertSelection() {
    if (count() == 0) return;
    // The range spans both columns so that whole report rows flip; Toggle inverts each cell on its
    // own.
    const QItemSelection all(model_->index(0, 0), model_->index(count() - 1, 1));
    list_->selectionModel()->select(all, QItemSelectionModel::Toggle);
}

void IconListView::setView(int view) {
    view_ = view;
    switch (view) {
    case List:
        list_->setViewMode(QListView::ListMode);
        list_->setFlow(QListView::TopToBottom);
        list_->setWrapping(true);
        // An empty grid size cancels the 96×64 cells set for large icons.
        list_->setGridSize(QSize());
        setCurrentWidget(list_);
        break;
    case Report:
        // The report view only becomes visible; list_ keeps its last settings.
        setCurrentWidget(report_);
        break;
    default:
        // Any value other than List or Report, such as 1, becomes LargeIcons, and view() then
        // reports 0.
        view_ = LargeIcons;
        list_->setViewMode(QListView::IconMode);
        list_->setFlow(QListView::LeftToRight);
        list_->setWrapping(true);
        list_->setResizeMode(QListView::Adjust);
        list_->setMovement(QListView::Static);
        list_->setGridSize(QSize(96, 64));
        list_->setWordWrap(true);
        setCurrentWidget(list_);
        break;
    }
}

} // namespace seekra
