/*
 * Implements the desktop prompter on top of Qt's message box, file dialog, colour dialog and font
 * database. Each call turns the platform's request struct into dialog settings and turns the
 * dialog's result back into an answer struct. The message, file and colour calls first install
 * Qt's Chinese translations, so the dialogs' own labels match the programs. prompter() returns
 * whichever Prompter the latest live PrompterOverride set, or else one QtPrompter built on first
 * use. Overrides chain through a file-local pointer, and each one restores the previous pointer
 * when it ends.
 */
#include "platform/ui/qt_prompter.h"

#include "platform/ui/translations.h"
#include "platform/ui/windows_filter.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace platform {

namespace {

// Maps the platform icon onto Qt's icon. MessageIcon::None, and any value outside the listed
// cases, gives no icon.
QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Pairs a Qt standard button with the platform answer it stands for, so the clicked button can be
// turned back into an Answer by its position.
struct ButtonChoice {
    QMessageBox::StandardButton button;
    Answer answer;
};

// Lists the buttons in the order they are added to the box. The position in this list is also what
// MessageRequest::defaultButton counts.
std::vector<ButtonChoice> buttonsOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {{QMessageBox::Ok, Answer::Ok}};
    case Buttons::OkCancel:
        return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case Buttons::YesNoCancel:
        return {{QMessageBox::Yes, Answer::Yes},
                {QMessageBox::No, Answer::No},
                {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::RetryCancel:
        return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
    }
    // A value outside the switch falls back to a lone OK button.
    return {{QMessageBox::Ok, Answer::Ok}};
}

// What closing the box without a button means: Cancel where there is one, else the box's only
// way out (OK, or No for a Yes/No question, which cannot be closed on Windows either).
Answer dismissal(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

} // namespace

Answer QtPrompter::message(QWidget* owner, const MessageRequest& request) {
    InstallQtChineseTranslations();
    QMessageBox box(owner);
    box.setIcon(qtIcon(request.icon));
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);

    const std::vector<ButtonChoice> choices = buttonsOf(request.buttons);
    std::vector<QAbstractButton*> made;
    for (const ButtonChoice& choice : choices)
        made.push_back(box.addButton(choice.button));
    // The default button index is checked against the buttons actually made, and an out-of-range
    // value falls back to the first one. For example, defaultButton 5 with Yes/No gives index 0,
    // which is Yes.
    const int index = request.defaultButton >= 0 && request.defaultButton < int(made.size())
                          ? request.defaultButton
                          : 0;
    box.setDefaultButton(static_cast<QPushButton*>(made[size_t(index)]));
    // Escape is bound to the Cancel button where there is one, and to the only button of an OK
    // box. A Yes/No box gets no escape button, so closing it is resolved by dismissal().
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].answer == Answer::Cancel || request.buttons == Buttons::Ok)
            box.setEscapeButton(made[i]);

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // The clicked button is matched by pointer against the buttons this call made. If it matches
    // none of them, for example because the box was closed, the answer comes from dismissal().
    for (size_t i = 0; i < made.size(); ++i)
        if (made[i] == clicked) return choices[i].answer;
    return dismissal(request.buttons);
}

FileAnswer QtPrompter::file(QWidget* owner, const FileRequest& request) {
    InstallQtChineseTranslations();
    QFileDialog dialog(owner, request.title, request.initialFolder);
    // Qt's own dialog everywhere, so the behaviour the programs rely on (default extension,
    // overwrite question, filter index) is the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.kind == FileRequest::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save dialog always accepts names that do not exist yet; an open dialog demands an existing
    // file only when the request asks for one.
    dialog.setFileMode(save || !request.fileMustExist ? QFileDialog::AnyFile
                                                      : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);

    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1, as in Windows filters. It is clamped to the filters that
        // exist: with two filters, 0 selects the first and 7 selects the second.
        const int index = qBound(1, request.filterIndex, int(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    dialog.setDefaultSuffix(plainExtension(request.defaultExtension));
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);

    FileAnswer answer;
    // A cancelled dialog hands back the requested filter index unchanged.
    answer.filterIndex = request.filterIndex;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return answer;
    answer.accepted = true;
    answer.path = dialog.selectedFiles().constFirst();
    // The chosen filter is converted back to a 1-based index. If the selected name filter is not
    // among those set, the request's index stays.
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0) answer.filterIndex = int(chosen) + 1;
    return answer;
}

ColourAnswer QtPrompter::colour(QWidget* owner, const ColourRequest& request) {
    // The buttons and labels of Qt's dialogs speak the programs' language.
    InstallQtChineseTranslations();
    // Qt keeps the custom colours globally; they travel in and out with each request, and come
    // back edited even when the user cancels, as they do from the Windows dialog.
    for (int i = 0; i < int(request.custom.size()) && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor::fromRgb(toQRgb(request.custom[size_t(i)])));

    QColorDialog dialog(QColor::fromRgb(toQRgb(request.initial)), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    ColourAnswer answer;
    answer.colour = request.initial;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Custom colours are copied back before the acceptance check, so a cancelled answer carries
    // them too. Both custom-colour loops stop at the shorter of the array and Qt's custom-colour
    // count.
    for (int i = 0; i < int(answer.custom.size()) && i < QColorDialog::customCount(); ++i)
        answer.custom[size_t(i)] = fromQRgb(QColorDialog::customColor(i).rgb());
    // On cancel the answer keeps the initial colour that was set above.
    if (!accepted) return answer;
    answer.accepted = true;
    answer.colour = fromQRgb(dialog.selectedColor().rgb());
    return answer;
}

QStringList QtPrompter::fontFamilies() {
    return QFontDatabase::families();
}

namespace {
// The replacement set by the innermost live PrompterOverride, or null when none is active.
Prompter* current = nullptr;
} // namespace

// Returns the active override if there is one; otherwise it returns a single QtPrompter, created
// on the first call that needs it.
Prompter& prompter() {
    if (current) return *current;
    static QtPrompter qt;
    return qt;
}

// Overrides nest: each remembers the pointer it displaced and puts it back in its destructor. They
// therefore need to end in the reverse order of their creation.
PrompterOverride::PrompterOverride(Prompter& replacement) : previous_(current) {
    current = &replacement;
}

PrompterOverride::~PrompterOverride() {
    current = previous_;
}

} // namespace platform
