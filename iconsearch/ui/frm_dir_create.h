#pragma once
// Making a new folder inside the chooser's folder (frmDirCreate).

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace seekra {

class frmDir;

class frmDirCreate : public QDialog {
    Q_OBJECT
public:
    frmDirCreate(frmDir& chooser, const QString& folder);

    // Asks for a name and makes the folder inside folder; the chooser then shows it.
    static void CreateDir(frmDir* chooser, const QString& folder);

    QLabel* picture = nullptr;
    QLabel* name = nullptr;
    QLineEdit* txt = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void create();

    frmDir& chooser_;
    QString folder_;
};

} // namespace seekra
