/*
 * A prompter that answers from a queue of replies of four kinds, filled by the answer and cancel
 * calls in the order the questions will come. Each question method first records its request in a
 * public list, then takes the front reply through next, which checks that it is of the asked kind.
 * Building the object hands it to its PrompterOverride member, and destroying it fails the test if
 * replies are left.
 */
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace testsupport {

using namespace platform;

// install_ gets this object, so it answers from its construction on.
ScriptedPrompter::ScriptedPrompter() : install_(*this) {}

ScriptedPrompter::~ScriptedPrompter() {
    EXPECT_TRUE(replies_.empty()) << replies_.size() << " scripted answer(s) never asked for";
}

ScriptedPrompter& ScriptedPrompter::answer(Answer answer) {
    replies_.emplace_back(answer);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerFile(const QString& path, int filterIndex) {
    // A cancelled file answer is the value-initialised FileAnswer, as in cancelFile.
    replies_.emplace_back(FileAnswer{true, path, filterIndex});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::cancelFile() {
    replies_.emplace_back(FileAnswer{});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerColour(Colour colour) {
    ColourAnswer reply;
    reply.accepted = true;
    reply.colour = colour;
    replies_.emplace_back(reply);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::cancelColour() {
    replies_.emplace_back(ColourAnswer{});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerInput(const QString& text) {
    replies_.emplace_back(InputAnswer{true, text});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::cancelInput() {
    replies_.emplace_back(InputAnswer{});
    return *this;
}

namespace {
// Takes the next reply if it is of the asked kind; otherwise fails the test and gives a
// cancelling default.
template <typename T>
T next(std::deque<ScriptedPrompter::Reply>& replies, const QString& what, T fallback) {
    // A reply of the wrong kind is not popped, so it stays queued and the destructor also reports
    // it.
    if (replies.empty() || !std::holds_alternative<T>(replies.front())) {
        ADD_FAILURE() << "unexpected question: " << what.toStdString();
        return fallback;
    }
    T reply = std::get<T>(replies.front());
    replies.pop_front();
    return reply;
}
} // namespace

Answer ScriptedPrompter::message(QWidget*, const MessageRequest& request) {
    messages.append(request);
    // An unexpected message box is answered Cancel.
    return next<Answer>(replies_, request.title + QStringLiteral(": ") + request.text,
                        Answer::Cancel);
}

FileAnswer ScriptedPrompter::file(QWidget*, const FileRequest& request) {
    files.append(request);
    return next<FileAnswer>(replies_, QStringLiteral("file dialog ") + request.title, {});
}

ColourAnswer ScriptedPrompter::colour(QWidget*, const ColourRequest& request) {
    colours.append(request);
    ColourAnswer reply = next<ColourAnswer>(replies_, QStringLiteral("colour dialog"), {});
    reply.custom = request.custom; // the script's user never edits the custom colours
    return reply;
}

InputAnswer ScriptedPrompter::input(QWidget*, const InputRequest& request) {
    inputs.append(request);
    return next<InputAnswer>(replies_, QStringLiteral("input box ") + request.title, {});
}

} // namespace testsupport
