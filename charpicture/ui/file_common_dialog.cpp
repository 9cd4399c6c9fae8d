/*
 * Wraps the platform file prompt. The filter is stored NUL-separated and turned back into
 * pipe-separated pairs for each request, and AskFileName wraps either dialog in the steps every
 * caller shares.
 */
#include "file_common_dialog.h"

#include "platform/prompter.h"

#include <QDir>
#include <QWidget>

namespace charvo {

void FileCommonDialog::setFilter(const QString& pairs) {
    filter_ = pairs;
    filter_.replace(u'|', QChar(0));
    filter_.append(QChar(0));
}

QString FileCommonDialog::show(bool save) {
    platform::FileRequest request;
    request.kind = save ? platform::FileRequest::Kind::Save : platform::FileRequest::Kind::Open;
    request.title = WindowTitle;
    QString pairs = filter_;
    // The trailing NUL from setFilter goes first, so no trailing '|' appears; "A\0*.a\0" becomes
    // "A|*.a".
    if (pairs.endsWith(QChar(0))) pairs.chop(1);
    request.filter = pairs.replace(QChar(0), u'|');
    request.defaultExtension = DefaultExtension;
    request.initialFolder = InitialDirectory;
    request.hideReadOnly = true;
    // The program asks its own overwrite question.
    request.overwritePrompt = false;
    const platform::FileAnswer answer = platform::prompter().file(ObjectOwner, request);
    return answer.accepted ? answer.path : QString();
}

// The multiselect flag is ignored; one name comes back.
QString FileCommonDialog::GetFileOpenName(bool) {
    return show(false);
}

QString FileCommonDialog::GetFileSaveName() {
    return show(true);
}

QString AskFileName(FileCommonDialog& dialog, QWidget* window, bool save) {
    // The program's own folder is no place for documents once it is installed.
    if (dialog.InitialDirectory.isEmpty()) dialog.InitialDirectory = QDir::homePath();
    dialog.ObjectOwner = window;
    // The owner is disabled only while the dialog runs and re-enabled before the name is cleaned
    // up.
    if (window) window->setEnabled(false);
    QString name = save ? dialog.GetFileSaveName() : dialog.GetFileOpenName(false);
    if (window) window->setEnabled(true);
    name.remove(QChar(0));
    // A name of nothing but spaces counts as cancelled; otherwise only trailing spaces are cut,
    // and leading ones stay.
    if (QString(name).remove(u' ').isEmpty()) return {};
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

} // namespace charvo
