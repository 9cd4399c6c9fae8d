/*
 * A folder chooser: the constructor builds the fixed-size dialog, opens it on the working folder
 * and selects the drive entry that holds that folder. Choosing a drive or a folder runs
 * folderChanged, which copies the list's path into TheDir and the label. OK reads the list's path
 * once more before accepting, while reject clears TheDir, so ShowDir returns either the open
 * folder or an empty string. The new-folder button runs frmDirCreate on the open folder and then
 * refreshes the list.
 */
#include "frm_dir.h"

#include "common/twips.h"
#include "folder_list.h"
#include "frm_dir_create.h"
#include "iconsearch/drive_list.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace seekra {

frmDir::frmDir(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmDir"));
    // The dialog cannot be resized, so every geometry below is taken once from this client size.
    const QSize client = common::clientOfFixedDialog(4470, 5280);
    setFixedSize(client);
    const int width = client.width() - 16;
    Label1 = new QLabel(QStringLiteral("请选择您要保存的文件夹"), this);
    Label1->setGeometry(8, 8, width, 18);
    lblDir = new QLabel(QStringLiteral("Selected Directory  :"), this);
    lblDir->setGeometry(8, 28, width, 18);
    drvMain = new QComboBox(this);
    drvMain->setGeometry(8, 50, width, 24);
    dirMain = new FolderList(this);
    dirMain->setGeometry(8, 80, width, client.height() - 80 - 44);
    // Three buttons share the width less two 8-pixel gaps; a width of 280 gives (280 - 16) / 3 =
    // 88 each, placed at 8, 104 and 200.
    const int buttonWidth = (width - 16) / 3;
    const int top = client.height() - 36;
    cmdOK = new QPushButton(QStringLiteral("确定"), this);
    cmdOK->setGeometry(8, top, buttonWidth, 28);
    cmdOK->setDefault(true);
    cmdCreate = new QPushButton(QStringLiteral("新建文件夹"), this);
    cmdCreate->setGeometry(16 + buttonWidth, top, buttonWidth, 28);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setGeometry(24 + 2 * buttonWidth, top, buttonWidth, 28);

    // Load: the working folder, on the drive that holds it.
    const QString working = QDir::currentPath();
    dirMain->setPath(working);
    TheDir = dirMain->path();
    lblDir->setText(TheDir);
    const QStringList drives = DriveList();
    drvMain->addItems(drives);
    // Keeps the longest entry that equals the working folder or is followed by '/' in it; "/data"
    // matches "/data/x" but "/dat" does not. Index 0 stays selected when no entry matches.
    int best = 0;
    for (int i = 0; i < drives.size(); ++i)
        if ((working == drives[i] || working.startsWith(drives[i] + QLatin1Char('/'))) &&
            drives[i].size() > drives[best].size())
            best = i;
    drvMain->setCurrentIndex(best);

    // activated fires only on a user's choice, not on the setCurrentIndex above, and the label
    // changes only when the list accepts the drive's path.
    connect(drvMain, &QComboBox::activated, this, [this](int index) {
        if (dirMain->setPath(drvMain->itemText(index))) folderChanged();
    });
    connect(dirMain, &FolderList::pathChanged, this, &frmDir::folderChanged);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        TheDir = dirMain->path();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &frmDir::reject);
    connect(cmdCreate, &QPushButton::clicked, this, [this] {
        frmDirCreate::CreateDir(this, dirMain->path());
        dirMain->refresh();
        folderChanged();
    });
}

void frmDir::folderChanged() {
    TheDir = dirMain->path();
    lblDir->setText(TheDir);
}

void frmDir::reject() {
    // Cancel, Esc and the close box all hand back nothing.
    TheDir.clear();
    QDialog::reject();
}

// The dialog lives on the stack; exec blocks until OK or reject, and TheDir is read after it
// returns.
QString frmDir::ShowDir(QWidget* owner, const QString& caption) {
    frmDir dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.exec();
    return dialog.TheDir;
}

} // namespace seekra
