/*
 * A dialog that asks for a folder name, opened as a child of the folder chooser. create joins the
 * name onto the chooser's folder, accepts only a single plain name, makes the folder, points the
 * chooser's list at it and closes. On any failure it shows a message and stays open, so another
 * name can be tried. The event filter selects the whole name each time the field takes focus, so
 * typing replaces the default text.
 */
#include "frm_dir_create.h"

#include "common/twips.h"
#include "folder_list.h"
#include "frm_dir.h"
#include "platform/prompter.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace seekra {

frmDirCreate::frmDirCreate(frmDir& chooser, const QString& folder)
    : QDialog(&chooser, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      chooser_(chooser), folder_(folder) {
    setObjectName(QStringLiteral("frmDirCreate"));
    const QSize client = common::clientOfFixedDialog(4470, 1425);
    setFixedSize(client);
    picture = new QLabel(this);
    picture->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DirIcon).pixmap(32, 32));
    picture->setGeometry(8, 8, 32, 32);
    name = new QLabel(QStringLiteral("名字 :"), this);
    name->setGeometry(48, 12, 44, 20);
    txt = new QLineEdit(QStringLiteral("新建文件夹"), this);
    txt->setGeometry(94, 10, client.width() - 102, 24);
    txt->installEventFilter(this);
    cmdOK = new QPushButton(QStringLiteral("创建"), this);
    cmdOK->setGeometry(client.width() - 176, client.height() - 32, 80, 26);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setGeometry(client.width() - 88, client.height() - 32, 80, 26);
    setWindowTitle(QStringLiteral("创建在") + folder);
    connect(cmdOK, &QPushButton::clicked, this, &frmDirCreate::create);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// chooser is dereferenced, so it must not be null; after exec returns, the chooser's own handler
// refreshes its list and label.
void frmDirCreate::CreateDir(frmDir* chooser, const QString& folder) {
    frmDirCreate dialog(*chooser, folder);
    dialog.exec();
}

void frmDirCreate::create() {
    // Exactly one slash joins folder and name: "/a" with "x" gives "/a/x", and "/" with "x" gives
    // "/x".
    const QString base = folder_.endsWith(QLatin1Char('/')) ? folder_ : folder_ + QLatin1Char('/');
    const QString path = base + txt->text();
    // One new folder inside this one: a name that climbs out or goes deeper is no folder name.
    const QString name = txt->text();
    // "  ", "a/b", "." and ".." are refused here before anything reaches the file system.
    const bool plainName = !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) &&
                           name != QLatin1String(".") && name != QLatin1String("..");
    // mkdir also fails when the folder already exists or the parent is missing; both cases end in
    // the message below.
    if (plainName && QDir().mkdir(path)) {
        chooser_.dirMain->setPath(path);
        accept();
        return;
    }
    platform::MessageRequest request;
    request.text = QStringLiteral("无法建立文件夹. 请检查您的文件夹名称是否正确");
    request.title = QStringLiteral("错误创建文件夹");
    request.icon = platform::MessageIcon::Information;
    platform::prompter().message(this, request);
}

bool frmDirCreate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txt, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

} // namespace seekra
