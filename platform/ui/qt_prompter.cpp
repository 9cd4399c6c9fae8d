#include "platform/ui/qt_prompter.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>

namespace platform {

Answer QtPrompter::message(QWidget* owner, const MessageRequest& request) {
    QMessageBox box(owner);
    box.setText(request.text);
    box.setWindowTitle(request.title);
    box.exec();
    return Answer::Ok;
}

FileAnswer QtPrompter::file(QWidget* owner, const FileRequest& request) {
    (void)owner;
    (void)request;
    return {};
}

ColourAnswer QtPrompter::colour(QWidget* owner, const ColourRequest& request) {
    (void)owner;
    (void)request;
    return {};
}

QStringList QtPrompter::fontFamilies() { return QFontDatabase::families(); }

namespace {
Prompter* current = nullptr;
} // namespace

Prompter& prompter() {
    if (current) return *current;
    static QtPrompter qt;
    return qt;
}

PrompterOverride::PrompterOverride(Prompter& replacement) : previous_(current) {
    current = &replacement;
}

PrompterOverride::~PrompterOverride() { current = previous_; }

} // namespace platform
