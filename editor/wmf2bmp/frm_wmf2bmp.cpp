/*
 * A modal dialog that browses drives and folders, lists the picture files that match the chosen
 * pattern, previews a clicked file and saves the last loaded picture as a bitmap. Its state is
 * folder_, drive_, pattern_ and picture_. Every folder change goes through Dir1_Change, which
 * rebuilds both lists, and Drive1_Change checks a drive choice before doing the same. ListFolders
 * reads drive_ to know where to stop climbing, so ListDrives must run before it.
 */
#include "frm_wmf2bmp.h"

#include "platform/fonts.h"
#include "platform/prompter.h"
#include "wmf2bmp_engine.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace lumisk {

namespace {

constexpr QRgb BackColour = qRgb(0xFF, 0xC0, 0x80); // 0x0080C0FF

// Joins without doubling the slash when the folder is the root: ("/", "a") gives "/a" and
// ("/home", "a") gives "/home/a".
QString withSlash(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The drive a folder lies on: the longest drive path it starts with.
QString driveOf(const QString& folder, const QStringList& drives) {
    QString best = QStringLiteral("/");
    // Starting from "/" gives "/" to a folder under no longer listed drive. Matching against d
    // plus a slash keeps "/media/usb" from claiming "/media/usb2/pics". For "/media/usb/pics" with
    // drives "/" and "/media/usb" the result is "/media/usb".
    for (const QString& d : drives)
        if ((folder == d || folder.startsWith(withSlash(d, {}))) && d.size() > best.size())
            best = d;
    return best;
}

} // namespace

WMF2BMP::WMF2BMP(const QString& programFolder, const QString& startFolder, QWidget* owner)
    : QDialog(owner), programFolder_(programFolder), pattern_(wmf2bmp::StartPattern) {
    setObjectName(QStringLiteral("WMF2BMP"));
    setWindowTitle(QStringLiteral("WMF TO BMP 转换"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(470, 362);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(BackColour));
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(platform::mapFaceName(QStringLiteral("Arial")));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setGeometry(8, 8, 454, 22);
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(8, 36, 192, 120);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(8, 160, 192, 110);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(8, 276, 192, 22);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setGeometry(212, 36, 249, 305);
    Option1 = new QRadioButton(QStringLiteral("WMF"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(8, 304, 56, 20);
    Option2 = new QRadioButton(QStringLiteral("BMP"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(64, 304, 56, 20);
    Option3 = new QRadioButton(QStringLiteral("WMF && BMP"), this);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option3->setGeometry(120, 304, 90, 20);
    Option3->setChecked(true);
    Command1 = new QPushButton(QStringLiteral("保存为BMP"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(8, 330, 94, 26);
    Command2 = new QPushButton(QStringLiteral("返回主界面"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(106, 330, 94, 26);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);

    connect(Drive1, &QComboBox::activated, this, &WMF2BMP::Drive1_Change);
    // Each folder item keeps its full path in UserRole, set by ListFolders, because its text is
    // indented and shortened.
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Dir1_Change(item->data(Qt::UserRole).toString()); });
    connect(File1, &QListWidget::itemClicked, this, &WMF2BMP::File1_Click);
    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(wmf2bmp::WmfPattern); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(wmf2bmp::BmpPattern); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option_Click(wmf2bmp::AllPattern); });
    connect(Command1, &QPushButton::clicked, this, &WMF2BMP::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &WMF2BMP::Command2_Click);
    connect(escape, &QShortcut::activated, this, &WMF2BMP::Command2_Click);

    // A start folder that does not exist falls back to the filesystem root.
    folder_ = QDir(startFolder).exists() ? QDir(startFolder).absolutePath() : QDir::rootPath();
    // Drives come first, because ListDrives sets drive_, where ListFolders stops climbing.
    ListDrives();
    ListFolders();
    ListFiles();
}

void WMF2BMP::ShowConverter(const QString& programFolder, const QString& startFolder,
                            QWidget* owner) {
    // The dialog lives on the stack: exec blocks until it is closed, and the dialog is destroyed
    // when this returns.
    WMF2BMP window(programFolder, startFolder, owner);
    window.exec();
}

void WMF2BMP::ListDrives() {
    const QStringList drives = wmf2bmp::DriveList(wmf2bmp::MountedVolumes());
    Drive1->clear();
    Drive1->addItems(drives);
    drive_ = driveOf(folder_, drives);
    // The current folder's drive becomes the selected item, and if indexOf does not find it, the
    // first item is chosen.
    Drive1->setCurrentIndex(std::max(0, int(drives.indexOf(drive_))));
}

// As a folder list shows it: the drive, every folder on the way down to the current one (the
// current one selected), then its sub-folders, each level indented; activating one lists it.
void WMF2BMP::ListFolders() {
    Dir1->clear();
    auto add = [this](const QString& text, const QString& path, int depth) {
        auto* item = new QListWidgetItem(QString(2 * depth, u' ') + text, Dir1);
        item->setData(Qt::UserRole, path);
        return item;
    };
    QStringList chain; // from the current folder up to the drive
    // Climbs from folder_ one parent at a time, and the break at drive_ or at a root ends the
    // climb. For folder_ "/media/usb/pics/old" on drive "/media/usb" the chain is "/media/usb",
    // "/media/usb/pics", "/media/usb/pics/old" at depths 0 to 2, with the sub-folders at depth 3.
    for (QString at = folder_;; at = QFileInfo(at).absolutePath()) {
        chain.prepend(at);
        if (at == drive_ || QDir(at).isRoot()) break;
    }
    int depth = 0;
    QListWidgetItem* current = nullptr;
    for (const QString& path : chain) {
        // The drive line shows its full path and lower levels only their own name; the last item
        // added, folder_ itself, becomes current.
        current = add(depth == 0 ? path : QFileInfo(path).fileName(), path, depth);
        ++depth;
    }
    Dir1->setCurrentItem(current);
    const QDir dir(folder_);
    // Hidden folders are listed too, sorted by name ignoring case.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                             QDir::Name | QDir::IgnoreCase))
        add(name, withSlash(folder_, name), depth);
}

void WMF2BMP::ListFiles() {
    File1->clear();
    File1->addItems(wmf2bmp::MatchingFiles(folder_, pattern_));
}

void WMF2BMP::Drive1_Change(int index) {
    const QString drive = Drive1->itemText(index);
    const QDir dir(drive);
    // For an unreadable drive a message is shown, and ListDrives rebuilds the list and reselects
    // the current folder's drive, undoing the choice in the combo box.
    if (!dir.exists() || !dir.isReadable()) {
        platform::prompter().message(
            this, {QStringLiteral("[") + drive.toUpper() + QStringLiteral("] Drive is not ready."),
                   QStringLiteral("Device Error"), platform::MessageIcon::Critical});
        ListDrives();
        return;
    }
    // drive_ is set before Dir1_Change so that ListFolders stops climbing at the new drive.
    drive_ = drive;
    Dir1_Change(dir.absolutePath());
}

void WMF2BMP::Dir1_Change(const QString& folder) {
    // An empty or vanished path leaves folder_ and both lists as they were.
    if (folder.isEmpty() || !QDir(folder).exists()) return;
    folder_ = QDir(folder).absolutePath();
    ListFolders();
    ListFiles();
}

void WMF2BMP::Option_Click(const QString& pattern) {
    // ListFiles reads pattern_, so a pattern change only rebuilds the file list.
    pattern_ = pattern;
    ListFiles();
}

void WMF2BMP::File1_Click(QListWidgetItem* item) {
    if (!item) return;
    // Text1 shows the clicked path before loading, so it changes even when the load fails.
    const QString path = withSlash(folder_, item->text());
    Text1->setText(path);
    const QImage picture = wmf2bmp::LoadPicture(path);
    if (picture.isNull()) return; // both pictures stay as they were, without a message
    picture_ = picture;
    ShowPicture();
}

void WMF2BMP::ShowPicture() {
    // The picture at its own size from the top-left corner, clipped by the frame.
    const int frame = Picture1->frameWidth();
    // The buffer is the label's inside, with its frame taken off each side, and a larger picture
    // is cut at the buffer's edges. Filling it with the window colour first puts a smaller picture
    // on the dialog's background.
    QImage shown(Picture1->size() - QSize(2 * frame, 2 * frame), QImage::Format_RGB32);
    shown.fill(palette().color(QPalette::Window));
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture_);
    // The painter ends before the image becomes a pixmap, so all drawing on it is finished.
    painter.end();
    Picture1->setPixmap(QPixmap::fromImage(shown));
}

void WMF2BMP::Command1_Click() {
    QListWidgetItem* item = File1->currentItem();
    if (!item) return;
    const QString source = withSlash(folder_, item->text());
    // The input box shows the source path as its prompt and proposes the file's name, renamed by
    // ProposedPath, in the program folder.
    const platform::InputAnswer answer =
        platform::prompter().input(this, {source, QStringLiteral("保存为BMP位图"),
                                          wmf2bmp::ProposedPath(programFolder_, item->text())});
    // A cancelled box is passed over in silence; a failed write is not, or it would pass for
    // done (the old file, if any, is still whole).
    if (!answer.accepted || answer.text.isEmpty()) return;
    // picture_, the last picture File1_Click loaded, is what gets written.
    if (wmf2bmp::SaveBitmap(picture_, answer.text)) return;
    platform::prompter().message(this,
                                 {QStringLiteral("无法保存位图 ") + answer.text,
                                  QStringLiteral("保存为BMP位图"), platform::MessageIcon::Warning});
}

void WMF2BMP::Command2_Click() {
    // Escape comes here too, and closing ends the exec in ShowConverter.
    close();
}

} // namespace lumisk
