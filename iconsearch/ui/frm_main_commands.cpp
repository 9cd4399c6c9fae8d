// The main window's commands: saving and copying, the selection and view, the folder chooser
// and the input checks of the three fields.

#include "frm_dir.h"
#include "frm_main.h"
#include "iconsearch/icon_saving.h"
#include "platform/clipboard.h"
#include "platform/prompter.h"
#include "spin_buttons.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace seekra {

namespace {

// An information box through the platform prompter, used by the three input checks.
void inform(QWidget* owner, const QString& text, const QString& title) {
    platform::MessageRequest request;
    request.text = text;
    request.title = title;
    request.icon = platform::MessageIcon::Information;
    platform::prompter().message(owner, request);
}

// A save that failed must not pass for done; the old files are still whole.
void tellNotSaved(QWidget* owner, const QString& text) {
    platform::MessageRequest request;
    request.text = text;
    request.title = QStringLiteral("保存图标");
    request.icon = platform::MessageIcon::Warning;
    platform::prompter().message(owner, request);
}

// IsNumeric: a number, perhaps signed, with a fraction or exponent, spaces around allowed.
bool isNumeric(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

// A cancelled dialog or an empty path gives an empty text; a name without a suffix gets ".ico", so
// "logo" becomes "logo.ico" while "logo.png" is kept.
QString AskIconFile(QWidget* owner) {
    platform::FileRequest request;
    request.kind = platform::FileRequest::Kind::Save;
    request.title = QStringLiteral("保存图标");
    request.filter = QStringLiteral("图标文件|*.ico");
    request.defaultExtension = QStringLiteral("ico");
    request.pathMustExist = true;
    request.overwritePrompt = true;
    request.hideReadOnly = true;
    const platform::FileAnswer answer = platform::prompter().file(owner, request);
    if (!answer.accepted || answer.path.isEmpty()) return {};
    return QFileInfo(answer.path).suffix().isEmpty() ? answer.path + QStringLiteral(".ico")
                                                     : answer.path;
}

void SaveIconAs(QWidget* owner, const QImage& picture) {
    const QString path = AskIconFile(owner);
    // An empty path means the dialog was cancelled, so nothing is told.
    if (path.isEmpty() || WriteIconFile(picture, path)) return;
    tellNotSaved(owner, QStringLiteral("无法保存图标 ") + path);
}

void frmMain::SaveAllIcons() {
    std::vector<int> numbers;
    // Item numbers are 1-based, from 1 to count.
    for (int i = 1; i <= lvIcons->count(); ++i)
        numbers.push_back(i);
    saveNumbered(numbers);
}

void frmMain::SaveSelectedIcons() {
    saveNumbered(lvIcons->selectedItems());
}

// Nothing is written when the chooser is cancelled. The status text is restored once the save
// ends, and the failures are the requested count less the saved one: 10 requested and 8 saved
// reports 2.
void frmMain::saveNumbered(const std::vector<int>& numbers) {
    QString folder = frmDir::ShowDir(this, QStringLiteral("Store To Directory.."));
    if (folder.isEmpty()) return;
    const QString remembered = statusText();
    setStatusText(QStringLiteral("Saving.."));
    // A file that fails does not stop the others; the failures are told once at the end.
    const int failed = int(numbers.size()) - SaveNumberedIcons(imgLarge_, numbers, folder);
    setStatusText(remembered);
    if (failed > 0)
        tellNotSaved(this, QStringLiteral("%1 个图标无法保存到 %2").arg(failed).arg(folder));
}

void frmMain::SaveAs() {
    const int item = lvIcons->selectedItem();
    // A value below 1 means no item is selected; imageNumber maps the list item to its index in
    // imgLarge_.
    if (item < 1) return;
    SaveIconAs(this, imgLarge_.image(lvIcons->imageNumber(item)).picture);
}

void frmMain::CopyIcon() {
    const int item = lvIcons->selectedItem();
    // Cleared first, so with no item selected the clipboard is left empty.
    platform::clipboard::clear();
    if (item >= 1)
        platform::clipboard::setBitmap(imgLarge_.image(lvIcons->imageNumber(item)).picture);
}

void frmMain::InvertSelection() {
    lvIcons->invertSelection();
}

void frmMain::SetView(int view) {
    lvIcons->setView(view);
}

// A cancelled chooser returns an empty text; setFolderOfList then refuses it and the field falls
// back to the last folder that was accepted.
void frmMain::ChooseFolder() {
    txtFolder->setText(frmDir::ShowDir(this, QStringLiteral("选择文件夹")));
    setFolderOfList(txtFolder->text());
    if (txtFolder->text().trimmed().isEmpty()) txtFolder->setText(dirList_);
}

bool frmMain::setFolderOfList(const QString& text) {
    if (text.trimmed().isEmpty()) return false;
    const QFileInfo folder(text);
    if (!folder.isDir()) return false;
    // Kept as an absolute, cleaned path, so "a/../b" is stored as the current folder's "b".
    dirList_ = QDir::cleanPath(folder.absoluteFilePath());
    return true;
}

bool frmMain::setPattern(const QString& text) {
    if (!FilePatterns::parse(text)) return false;
    patternText_ = text;
    return true;
}

bool frmMain::ValidateFolder() {
    if (setFolderOfList(txtFolder->text())) return true;
    inform(this, QStringLiteral("文件夹错误.请输入一个正确的文件夹,或者进行浏览选择"),
           QStringLiteral("文件夹错误"));
    // After a refused folder the search falls back to the working folder, and the field shows it.
    setFolderOfList(QDir::currentPath());
    txtFolder->setText(dirList_);
    return false;
}

bool frmMain::ValidateLook() {
    if (setPattern(txtLook->text())) return true;
    inform(this,
           QStringLiteral("文件输入错误\n\n例如:\n"
                          "   1) *.exe       - Searches in all EXE files\n"
                          "   2) *.exe;*.dll - Searches in all EXE files and DLL files"),
           QStringLiteral("文件类型错误"));
    // Only the pattern in use is reset; the field keeps the rejected text.
    patternText_ = QStringLiteral("*.exe");
    return false;
}

bool frmMain::ValidateMax() {
    if (isNumeric(txtMax->text())) return true;
    inform(this,
           QStringLiteral("The value you entered for maximum icons is invalid. Please enter a "
                          "valid value"),
           QStringLiteral("Invalid Entry"));
    // The field is refilled from the spin buttons' value.
    txtMax->setText(QString::number(udMain->value()));
    return false;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field) return QMainWindow::eventFilter(watched, event);
    // txtMax is left out, so focusing it does not select its text.
    if (event->type() == QEvent::FocusIn && field != txtMax) {
        QTimer::singleShot(0, field, &QLineEdit::selectAll); // after the click places the caret
    } else if (event->type() == QEvent::FocusOut && !validating_) {
        // Checked when the focus moves to another control of the window, not when the window
        // itself loses it or a menu opens.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
            reason == Qt::OtherFocusReason) {
            // validating_ stops a second check while this one runs, since the message box takes
            // the focus and sends the field another FocusOut.
            validating_ = true;
            const bool ok = field == txtFolder ? ValidateFolder()
                            : field == txtLook ? ValidateLook()
                                               : ValidateMax();
            validating_ = false;
            // A refused folder or maximum takes the focus back once the message is gone; the
            // pattern field does not.
            if (!ok && field != txtLook)
                QTimer::singleShot(0, field, [field] { field->setFocus(); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace seekra
