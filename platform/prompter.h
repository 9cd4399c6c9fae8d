#pragma once
// Every question a program asks its user goes through a Prompter: message boxes, file dialogs,
// the colour dialog and the font list. Windows use the Qt one; tests install a scripted one.

#include "colour.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Question, Warning, Critical };

// The buttons of a message box and the answer it returns, in the Windows manner.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    Buttons buttons = Buttons::Ok;
    int defaultButton = 0; // index of the default button among the box's buttons
};

struct FileRequest {
    enum class Kind { Open, Save } kind = Kind::Open;
    QString title;
    // Windows filter pairs, "Description|*.ico;*.cur|All|*.*", as the programs write them.
    QString filter;
    int filterIndex = 1;      // 1-based, as in the Windows dialogs
    QString defaultExtension; // without the dot
    QString initialFolder;
    QString fileName; // proposed name
    bool overwritePrompt = false;
    bool fileMustExist = false;
    bool pathMustExist = false;
    bool hideReadOnly = false;
};

struct FileAnswer {
    bool accepted = false;
    QString path;
    int filterIndex = 1;
};

// An input box: a prompt, a title and the text the box starts with.
struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

struct InputAnswer {
    bool accepted = false;
    QString text; // empty when cancelled, as the Windows input box answers
};

struct ColourRequest {
    Colour initial = Black;
    std::array<Colour, 16> custom{};
    bool fullOpen = false;
};

struct ColourAnswer {
    bool accepted = false;
    Colour colour = Black;
    std::array<Colour, 16> custom{};
};

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual Answer message(QWidget* owner, const MessageRequest& request) = 0;
    virtual FileAnswer file(QWidget* owner, const FileRequest& request) = 0;
    virtual ColourAnswer colour(QWidget* owner, const ColourRequest& request) = 0;
    virtual QStringList fontFamilies() = 0;
    // Prompters that offer no input box answer as a cancelled one.
    virtual InputAnswer input(QWidget* owner, const InputRequest& request) {
        (void)owner;
        (void)request;
        return {};
    }
};

// The prompter the programs use; the Qt one unless a test installed another with a
// PrompterOverride, whose destruction brings the previous one back. Both are defined in
// platform_ui (platform/ui/qt_prompter.cpp): whatever asks questions links that library.
Prompter& prompter();
class PrompterOverride {
public:
    explicit PrompterOverride(Prompter& replacement);
    ~PrompterOverride();
    PrompterOverride(const PrompterOverride&) = delete;
    PrompterOverride& operator=(const PrompterOverride&) = delete;

private:
    Prompter* previous_;
};

} // namespace platform
