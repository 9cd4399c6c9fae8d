#pragma once
// WMF2BMP: a small file browser that previews metafiles and bitmaps at their own size and
// saves the previewed picture as a bitmap under a name asked for in an input box.

#include <QDialog>
#include <QImage>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace lumisk {

class WMF2BMP : public QDialog {
    Q_OBJECT
public:
    // programFolder: where proposed names go; startFolder: the folder listed first.
    WMF2BMP(const QString& programFolder, const QString& startFolder, QWidget* owner = nullptr);

    // Shows the window modally, owned by `owner`.
    static void ShowConverter(const QString& programFolder, const QString& startFolder,
                              QWidget* owner);

    QLineEdit* Text1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QLabel* Picture1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // The loaded picture at its own size (Picture2): the source of the saved bitmap.
    const QImage& Picture2() const { return picture_; }
    QString Folder() const { return folder_; }
    QString Pattern() const { return pattern_; }

public slots:
    void Drive1_Change(int index);
    void Dir1_Change(const QString& folder);
    void File1_Click(QListWidgetItem* item);
    void Option_Click(const QString& pattern);
    void Command1_Click();
    void Command2_Click();

private:
    void ListFolders();
    void ListFiles();
    void ListDrives();
    void ShowPicture();

    QString programFolder_;
    QString folder_;
    QString drive_;
    QString pattern_;
    QImage picture_;
};

} // namespace lumisk
