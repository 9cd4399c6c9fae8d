#pragma once
// The folder chooser (frmDir): a drive list and a folder list; OK hands back the open folder,
// Cancel an empty text. New folders are made with frmDirCreate.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace seekra {

class FolderList;

class frmDir : public QDialog {
    Q_OBJECT
public:
    explicit frmDir(QWidget* owner = nullptr);

    // Shows the chooser modally under caption; the chosen folder, or empty when cancelled.
    static QString ShowDir(QWidget* owner, const QString& caption);

    QString TheDir;

    QLabel* Label1 = nullptr;
    QLabel* lblDir = nullptr;
    QComboBox* drvMain = nullptr;
    FolderList* dirMain = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCreate = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void reject() override;

private:
    void folderChanged();
};

} // namespace seekra
