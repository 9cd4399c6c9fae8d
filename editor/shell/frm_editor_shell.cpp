// FrmEditor's shell commands: the recent files and the working folder, the menu language files,
// the multi-image builder, and the mail and web items.

#include "editor/builder_ui/frm_mir.h"
#include "editor/files/file_messages.h"
#include "editor/languages/language_file.h"
#include "editor/recent/recent_files.h"
#include "editor/shell/frm_editor.h"
#include "platform/prompter.h"
#include "platform/shell.h"

#include <QFileInfo>
#include <QUrl>
#include <algorithm>

namespace lumisk {

namespace {

// The suite's own pages and support address.
const QString HomePage = QStringLiteral("https://vantorel.example/");
const QString FrameworkPage = QStringLiteral("https://vantorel.example/framework/");
const QString SupportAddress = QStringLiteral("support@vantorel.example");
const QString SupportSubject = QStringLiteral("Vantorel图标工作室技术支持");

void warn(QWidget* owner, const QString& text) {
    platform::MessageRequest request;
    request.text = text;
    request.title = ErrorTitle;
    request.icon = platform::MessageIcon::Warning;
    request.buttons = platform::Buttons::Ok;
    platform::prompter().message(owner, request);
}

} // namespace

// Recent files and the working folder.

void FrmEditor::LoadRecentFiles() {
    recent_ = lumisk::LoadRecentFiles();
    ShowRecentFiles();
}

void FrmEditor::RestoreWorkingFolder() {
    lumisk::RestoreWorkingFolder(platform::applicationFolder());
}

void FrmEditor::SaveRecentFiles() {
    lumisk::SaveRecentFiles(recent_);
}

void FrmEditor::SaveWorkingFolder() {
    lumisk::SaveWorkingFolder();
}

void FrmEditor::AddRecentFile(const QString& path) {
    recent_.add(path);
    ShowRecentFiles();
}

void FrmEditor::ShowRecentFiles() {
    for (int k = 1; k <= RecentCount; ++k) {
        const QString& tag = recent_.tags[k - 1];
        MnuRecent[k]->setData(tag);
        MnuRecent[k]->setText(tag.isEmpty() ? QString() : recent_.caption(k));
        MnuRecent[k]->setVisible(!tag.isEmpty());
    }
    MnuRecent[0]->setVisible(recent_.separatorShown());
}

void FrmEditor::MnuRecent_Click(int index) {
    if (index < 1 || index > RecentCount || recent_.tags[index - 1].isEmpty()) return;
    if (doc.SelectionPlaced || doc.SelectionFloating) CommitSelection();
    if (doc.Modified && !SaveChangesPrompt()) return;
    const QString path = recent_.tags[index - 1];
    doc.OpenPath = path;
    doc.OpenName = FileName(path);
    if (QFileInfo(path).isFile()) {
        doc.OpenSucceeded = false;
        doc.OpenWithoutDialog = true;
        MnuOpen_Click();
        doc.OpenWithoutDialog = false;
        RefreshViews();
        if (doc.OpenSucceeded) return;
    } else {
        warn(this, QStringLiteral("无法定位文件") + doc.OpenName);
    }
    // The open moved a good file to the top; a failed one is still where it was.
    const auto at = std::find(recent_.tags.begin(), recent_.tags.end(), path);
    if (at != recent_.tags.end()) recent_.remove(int(at - recent_.tags.begin()) + 1);
    ShowRecentFiles();
}

// Menu language files. The three shipped ones live beside the program, whatever folder the
// file dialogs have moved to.

void FrmEditor::ApplyLanguageFile(const QString& path) {
    const LanguageRead read = ReadLanguageFile(path);
    if (!read.captions) {
        warn(this, read.error);
        return;
    }
    const auto items = LanguageLineItems();
    for (int line = 0; line < LanguageLines; ++line) {
        if (!items[line]) continue;
        if (QAction* item = MenuItem(QString::fromLatin1(items[line])))
            item->setText((*read.captions)[line]);
    }
}

void FrmEditor::englan_Click() {
    ApplyLanguageFile(platform::suiteDataFile(EnglishLanguageFile));
}

void FrmEditor::simplan_Click() {
    ApplyLanguageFile(platform::suiteDataFile(SimplifiedLanguageFile));
}

void FrmEditor::tralan_Click() {
    ApplyLanguageFile(platform::suiteDataFile(TraditionalLanguageFile));
}

void FrmEditor::more_Click() {
    platform::FileRequest request;
    request.kind = platform::FileRequest::Kind::Open;
    request.fileMustExist = true;
    const platform::FileAnswer answer = platform::prompter().file(this, request);
    // A cancelled dialog changes nothing and needs no word.
    if (!answer.accepted || answer.path.isEmpty()) return;
    ApplyLanguageFile(answer.path);
}

// The multi-image builder.

void FrmEditor::MnuCreateResource_Click() {
    FrmMir::ShowModal(this);
}

// Help and web items.

void FrmEditor::menhelpa_Click() {
    // The help file is installed with the programs, not in the working folder.
    platform::shellExecute(QStringLiteral("/help.chm"));
}

void FrmEditor::mail_Click() {
    platform::shellExecute(QStringLiteral("mailto:") + SupportAddress +
                           QStringLiteral("?subject=") +
                           QString::fromLatin1(QUrl::toPercentEncoding(SupportSubject)));
}

void FrmEditor::onlinehelp_Click() {
    platform::shellExecute(HomePage);
}

void FrmEditor::compurl_Click() {
    platform::shellExecute(HomePage);
}

void FrmEditor::framework_Click() {
    platform::shellExecute(FrameworkPage);
}

} // namespace lumisk
