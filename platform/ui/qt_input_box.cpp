/*
 * Asks for one line of text with Qt's input dialog: a cancelled dialog gives a default-constructed
 * answer, an accepted one gives true and the typed text.
 */
#include "platform/ui/qt_prompter.h"

#include <QInputDialog>

namespace platform {

InputAnswer QtPrompter::input(QWidget* owner, const InputRequest& request) {
    bool accepted = false;
    const QString text = QInputDialog::getText(owner, request.title, request.prompt,
                                               QLineEdit::Normal, request.defaultText, &accepted);
    if (!accepted) return {};
    return {true, text};
}

} // namespace platform
