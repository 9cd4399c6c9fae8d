#pragma once
// A prompter for tests: every question is recorded, answered from a script in order, and a
// question the script did not expect fails the test.

#include "platform/prompter.h"

#include <QList>
#include <deque>
#include <variant>

namespace testsupport {

class ScriptedPrompter : public platform::Prompter {
public:
    using Reply = std::variant<platform::Answer, platform::FileAnswer, platform::ColourAnswer,
                               platform::InputAnswer>;

    ScriptedPrompter();
    ~ScriptedPrompter() override;

    // Queue the answer of the next question.
    ScriptedPrompter& answer(platform::Answer answer);
    ScriptedPrompter& answerFile(const QString& path, int filterIndex = 1);
    ScriptedPrompter& cancelFile();
    ScriptedPrompter& answerColour(platform::Colour colour);
    ScriptedPrompter& cancelColour();
    ScriptedPrompter& answerInput(const QString& text);
    ScriptedPrompter& cancelInput();
    QStringList families = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Mono")};

    platform::Answer message(QWidget* owner, const platform::MessageRequest& request) override;
    platform::FileAnswer file(QWidget* owner, const platform::FileRequest& request) override;
    platform::ColourAnswer colour(QWidget* owner, const platform::ColourRequest& request) override;
    QStringList fontFamilies() override { return families; }
    platform::InputAnswer input(QWidget* owner, const platform::InputRequest& request) override;

    // What was asked, in order.
    QList<platform::MessageRequest> messages;
    QList<platform::FileRequest> files;
    QList<platform::ColourRequest> colours;
    QList<platform::InputRequest> inputs;
    // Answers queued but never asked for.
    size_t unusedReplies() const { return replies_.size(); }

private:
    std::deque<Reply> replies_;
    platform::PrompterOverride install_;
};

} // namespace testsupport
