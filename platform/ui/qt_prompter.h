#pragma once
// The prompter the programs use on a desktop: Qt's own message box and dialogs.

#include "platform/prompter.h"

namespace platform {

class QtPrompter : public Prompter {
public:
    Answer message(QWidget* owner, const MessageRequest& request) override;
    FileAnswer file(QWidget* owner, const FileRequest& request) override;
    ColourAnswer colour(QWidget* owner, const ColourRequest& request) override;
    QStringList fontFamilies() override;
    InputAnswer input(QWidget* owner, const InputRequest& request) override; // qt_input_box.cpp
};

} // namespace platform
