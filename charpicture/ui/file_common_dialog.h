#pragma once
// The program's wrapper of the open and save dialogs: the caller sets the extension, the filter
// ("description|pattern" pairs), the title and the starting folder, and gets the name back as
// the dialog left it (empty when cancelled).

#include <QString>

class QWidget;

namespace charvo {

class FileCommonDialog {
public:
    QString DefaultExtension;
    QString WindowTitle;
    QString InitialDirectory;
    QWidget* ObjectOwner = nullptr; // the dialogs' owner window

    // Kept as the system dialog wants it: every "|" a NUL, one more NUL at the end.
    void setFilter(const QString& pairs);
    const QString& Filter() const { return filter_; }

    QString GetFileOpenName(bool multiselect = false);
    QString GetFileSaveName();

private:
    QString show(bool save);

    QString filter_;
};

// The pattern every file command follows: the starting folder defaults to the user's home, the
// window is disabled while the dialog shows, and the answer loses its NULs and trailing spaces.
// Empty when the user cancelled.
QString AskFileName(FileCommonDialog& dialog, QWidget* window, bool save);

} // namespace charvo
